# The test support in the browser: each test program a page of its own, run
# in a browser engine (tests/web/ejecuta.py, the build's emulator).
target_sources(apoyo PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ApoyoWeb.cpp)

function(apoyo_propiedades var grupo)
    # How long a page may say nothing before its runner calls it hung: a
    # block of the model-based test is one test, silent while its 250
    # sequences run (up to a minute on two cores of a loaded machine).
    if(grupo STREQUAL "model")
        set(${var} ENVIRONMENT_MODIFICATION CONVERSOR_SILENCIO=set:240 PARENT_SCOPE)
    else()
        set(${var} "" PARENT_SCOPE)
    endif()
endfunction()

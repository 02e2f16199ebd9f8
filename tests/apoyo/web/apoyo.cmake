# The test support in the browser: each test program a page of its own, run
# in headless Chromium (tests/web/ejecuta.py, the build's emulator).
target_sources(apoyo PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ApoyoWeb.cpp)

function(apoyo_propiedades var grupo)
    set(${var} "" PARENT_SCOPE)
endfunction()

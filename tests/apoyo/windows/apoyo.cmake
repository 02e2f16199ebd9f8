# The test support on Windows: the system's own controls, under Wine when
# cross-built.
target_sources(apoyo PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ApoyoWindows.cpp ${CMAKE_CURRENT_LIST_DIR}/ApoyoWindows.h)
target_include_directories(apoyo PUBLIC ${CMAKE_CURRENT_LIST_DIR})

function(apoyo_propiedades var grupo)
    # Under Wine one window is active at a time on the display: the tests
    # that show windows and follow the keyboard focus take turns (the
    # model's windows are never shown).
    if(grupo STREQUAL "model")
        set(${var} "" PARENT_SCOPE)
    else()
        set(${var} RESOURCE_LOCK ventana_activa PARENT_SCOPE)
    endif()
endfunction()
# What a screen reader finds in the window (PartesLeidas): oleacc, with COM.
target_link_libraries(apoyo PUBLIC oleacc ole32 oleaut32)

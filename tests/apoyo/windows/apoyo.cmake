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

# The icon set the native build drew, on Wine's drive Z:.
function(apoyo_iconos_de_la_compilacion objetivo)
    if(CONVERSOR_NATIVO)
        target_compile_definitions(${objetivo} PRIVATE CONVERSOR_ICONOS_DIR="Z:${CONVERSOR_NATIVO}/icons")
    endif()
endfunction()

# Wine takes the density from its prefix's registry, which every program
# started meanwhile would read: those run alone.
function(apoyo_prueba_de_densidad nombre dpi)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COMMAND;PROPERTIES")
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        return()
    endif()
    list(GET arg_COMMAND 0 programa)
    list(SUBLIST arg_COMMAND 1 -1 argumentos)
    add_test(NAME ${nombre}
        COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/densidad.sh ${dpi} ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:${programa}> ${argumentos})
    set_tests_properties(${nombre} PROPERTIES ${arg_PROPERTIES} RUN_SERIAL TRUE)
endfunction()

# Window tests. The same test files run on both builds; what they do to the
# window and see of it comes from the test support (apoyo/), one part per
# backend: on Qt headless on the offscreen platform, in the classic style
# with its own palette, so every machine paints the same; on Windows on the
# system's own controls (under Wine when cross-built).
if(WIN32)
    set(apoyo_backend apoyo/windows/ApoyoWindows.cpp apoyo/windows/main.cpp)
else()
    set(apoyo_backend apoyo/qt/ApoyoQt.cpp apoyo/qt/main.cpp)
endif()
add_library(apoyo STATIC apoyo/Apoyo.cpp apoyo/Apoyo.h ${apoyo_backend})
if(CONVERSOR_SANITIZE)
    target_sources(apoyo PRIVATE apoyo/OpcionesSanitizer.cpp)
endif()
target_include_directories(apoyo PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/apoyo)
target_link_libraries(apoyo PUBLIC window platform_nativo escritor_ico GTest::gtest)
if(NOT WIN32)
    target_link_libraries(apoyo PUBLIC Qt6::Widgets Qt6::Test)
endif()

function(conversor_widget_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE apoyo)
    conversor_discover_tests(${name} SHARDS ${arg_SHARDS})
endfunction()

conversor_widget_test(test_ventana test_ventana.cpp)
conversor_widget_test(test_imagenes test_imagenes.cpp)
conversor_widget_test(test_aplicacion test_aplicacion.cpp)
conversor_widget_test(test_leccion test_leccion.cpp)
conversor_widget_test(test_modelo test_modelo.cpp SHARDS 2)
if(WIN32)
    conversor_widget_test(test_cuadros_windows test_cuadros_windows.cpp)

    # The program itself: what it imports, and, under Wine on an X server,
    # a lesson driven from outside and checked by screenshots against the
    # native build's window.
    add_test(NAME importaciones
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/importaciones.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:conversor>)
    if(CONVERSOR_ZIP)
        add_test(NAME leccion_bajo_wine
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/leccion.sh ${CONVERSOR_ZIP} ${CONVERSOR_NATIVO})
        set_tests_properties(leccion_bajo_wine PROPERTIES TIMEOUT 600)
    endif()
    return()
endif()

conversor_widget_test(test_cuadros_qt test_cuadros_qt.cpp)
conversor_widget_test(test_accesibilidad test_accesibilidad.cpp)

# The README's pictures of the lesson (scripts/capturas).
add_executable(capturas capturas/capturas.cpp)
target_link_libraries(capturas PRIVATE window platform_nativo)
add_dependencies(capturas iconos)

# Judges screenshots of the Windows program against this window's pictures.
add_executable(pantalla windows/pantalla.cpp)
target_link_libraries(pantalla PRIVATE Qt6::Gui)

# The same window on a screen of double density.
add_executable(test_altadensidad test_altadensidad.cpp)
target_link_libraries(test_altadensidad PRIVATE apoyo)
target_compile_definitions(test_altadensidad PRIVATE CONVERSOR_ICONOS_DIR="${CONVERSOR_ICONOS_DIR}")
add_dependencies(test_altadensidad iconos)
gtest_discover_tests(test_altadensidad DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_SCALE_FACTOR=2 TIMEOUT 900)

# What `cmake --install` puts in place, checked as a desktop would.
add_test(NAME instalacion
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/instalacion.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:capturas>)

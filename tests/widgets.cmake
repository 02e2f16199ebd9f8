# Window tests: headless on Qt's offscreen platform, in the classic style
# with its own palette, so every machine paints the same.
add_library(apoyo STATIC apoyo/Apoyo.cpp apoyo/Apoyo.h apoyo/main.cpp)
if(CONVERSOR_SANITIZE)
    target_sources(apoyo PRIVATE apoyo/OpcionesSanitizer.cpp)
endif()
target_include_directories(apoyo PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/apoyo)
target_link_libraries(apoyo PUBLIC window Qt6::Widgets Qt6::Test GTest::gtest)

function(conversor_widget_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE apoyo escritor_ico)
    # The test main picks Qt's offscreen platform.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 900)
endfunction()

conversor_widget_test(test_ventana test_ventana.cpp)
conversor_widget_test(test_imagenes test_imagenes.cpp)
conversor_widget_test(test_aplicacion test_aplicacion.cpp)
conversor_widget_test(test_leccion test_leccion.cpp)
conversor_widget_test(test_modelo test_modelo.cpp)
conversor_widget_test(test_accesibilidad test_accesibilidad.cpp)

# The README's pictures of the lesson (scripts/capturas).
add_executable(capturas capturas/capturas.cpp)
target_link_libraries(capturas PRIVATE window Qt6::Widgets)
add_dependencies(capturas iconos)

# The same window on a screen of double density.
add_executable(test_altadensidad test_altadensidad.cpp)
target_link_libraries(test_altadensidad PRIVATE apoyo escritor_ico)
target_compile_definitions(test_altadensidad PRIVATE CONVERSOR_ICONOS_DIR="${CONVERSOR_ICONOS_DIR}")
add_dependencies(test_altadensidad iconos)
gtest_discover_tests(test_altadensidad DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_SCALE_FACTOR=2 TIMEOUT 900)

# What `cmake --install` puts in place, and the Debian package made from
# this build (not from a sanitized one), checked as a desktop would.
add_test(NAME instalacion
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/instalacion.sh cmake ${CMAKE_BINARY_DIR} $<TARGET_FILE:capturas>)
if(NOT CONVERSOR_SANITIZE)
    add_test(NAME paquete
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/instalacion.sh deb ${CMAKE_BINARY_DIR} $<TARGET_FILE:capturas>)
endif()

# The real program with no screen to open.
add_test(NAME sin_pantalla COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sin_pantalla.sh $<TARGET_FILE:conversor>)

# Started as on a desktop that has a Qt platform theme: none is loaded, and
# the window looks as with no desktop named (a real window on a virtual X server).
add_test(NAME tema_escritorio
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tema_escritorio.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
set_tests_properties(tema_escritorio PROPERTIES TIMEOUT 120)

# The real program on a virtual X server, driven by the keyboard alone and
# heard through AT-SPI as a screen reader hears it (tests/lector).
add_test(NAME lector_de_pantalla
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/lector/lector.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
set_tests_properties(lector_de_pantalla PROPERTIES LABELS accesibilidad TIMEOUT 300)

# Start-up on a virtual display without a session bus (needs Xvfb).
add_test(NAME sin_bus
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sin_bus.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})

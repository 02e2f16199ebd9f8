# The Qt build's own tests: what only Qt does its own way, what a speech
# voice and a screen reader make of the window, the installed program and
# the Debian package, and the program started on virtual X servers. Its
# tools draw the native window's pictures that the other builds' tests
# judge theirs by (capturas, pantalla).
if(NOT CONVERSOR_VENTANA)
    return()
endif()


conversor_widget_test(test_qt window ${CMAKE_CURRENT_LIST_DIR}/test_qt.cpp)
# The runtime folder's variables, unset and naming missing folders, left as given.
set(entorno_sin_variables "XDG_RUNTIME_DIR=unset:;TMPDIR=unset:")
set(entorno_carpetas_que_faltan
    "XDG_RUNTIME_DIR=set:${CMAKE_CURRENT_BINARY_DIR}/falta/runtime;TMPDIR=set:${CMAKE_CURRENT_BINARY_DIR}/falta")
foreach(caso sin_variables carpetas_que_faltan)
    add_test(NAME Entorno.${caso} COMMAND test_qt --gtest_filter=Entorno.*)
    set_tests_properties(Entorno.${caso} PROPERTIES ${grupo_window} ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ENVIRONMENT_MODIFICATION "${entorno_${caso}}")
endforeach()
conversor_widget_test(test_accesibilidad window ${CMAKE_CURRENT_LIST_DIR}/test_accesibilidad.cpp)

# What a speech voice makes of the window's texts (espeak-ng, which scripts/test installs).
add_executable(test_voz ${CMAKE_CURRENT_LIST_DIR}/test_voz.cpp)
target_link_libraries(test_voz PRIVATE window GTest::gtest_main)
conversor_discover_tests(test_voz PROPERTIES ${grupo_window})

# The same window on a screen of double density, with the icons the build draws.
conversor_widget_test(test_altadensidad window ${CMAKE_CURRENT_LIST_DIR}/test_altadensidad.cpp
    PROPERTIES ENVIRONMENT_MODIFICATION QT_SCALE_FACTOR=set:2)
apoyo_iconos_de_la_compilacion(test_altadensidad)

# The README's pictures of the lesson (scripts/capturas).
add_executable(capturas ${CMAKE_CURRENT_LIST_DIR}/capturas.cpp)
target_link_libraries(capturas PRIVATE window platform_nativo)
add_dependencies(capturas iconos)

# Judges screenshots of the Windows program against this window's pictures.
add_executable(pantalla ${CMAKE_CURRENT_LIST_DIR}/pantalla.cpp)
target_link_libraries(pantalla PRIVATE Qt6::Gui)

# What `cmake --install` puts in place, and the Debian package made from
# this build (not from a sanitized one), checked as a desktop would.
add_test(NAME instalacion
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/instalacion.sh cmake ${CMAKE_BINARY_DIR} $<TARGET_FILE:capturas>)
if(NOT CONVERSOR_SANITIZE)
    add_test(NAME paquete
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/instalacion.sh deb ${CMAKE_BINARY_DIR} $<TARGET_FILE:capturas>)
    set_tests_properties(paquete PROPERTIES ${grupo_install})
endif()
set_tests_properties(instalacion PROPERTIES ${grupo_install})

# The real program with no screen to open.
add_test(NAME sin_pantalla COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sin_pantalla.sh $<TARGET_FILE:conversor>)
set_tests_properties(sin_pantalla PROPERTIES ${grupo_window})

# Started as on a desktop that has a Qt platform theme: none is loaded, and
# the window looks as with no desktop named (a real window on a virtual X server).
add_test(NAME tema_escritorio
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tema_escritorio.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_escritorio window 120)
set_tests_properties(tema_escritorio PROPERTIES ${grupo_escritorio})

# The real program on a virtual X server, driven by the keyboard alone and
# heard through AT-SPI as a screen reader hears it (tests/lector).
add_test(NAME lector_de_pantalla
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/lector/lector.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_lector window 300)
set_tests_properties(lector_de_pantalla PROPERTIES ${grupo_lector})
set_property(TEST lector_de_pantalla APPEND PROPERTY LABELS accesibilidad)
# The same scenes with the Orca screen reader listening: what it speaks
# (once, not again in the sanitized build: the program says the same).
if(NOT CONVERSOR_SANITIZE)
    add_test(NAME orca
        COMMAND env CONVERSOR_ORCA=${CMAKE_CURRENT_BINARY_DIR}/orca.log
            bash ${PROJECT_SOURCE_DIR}/tests/lector/lector.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
    set_tests_properties(orca PROPERTIES ${grupo_lector})
    set_property(TEST orca APPEND PROPERTY LABELS accesibilidad)
endif()

# Sizes the window does not show yet, checked on their own and expected to
# fail (test_disposicion.cpp): a check that starts passing fails here, and
# then its size joins the layout test and its lines here go.
foreach(pendiente LabelsSizedToTheirTextTakeTheWidthOfTheirText)
    add_test(NAME Disposicion.Pendiente.${pendiente}
        COMMAND test_ventana --gtest_also_run_disabled_tests --gtest_filter=Disposicion.DISABLED_${pendiente})
    set_tests_properties(Disposicion.Pendiente.${pendiente} PROPERTIES
        WILL_FAIL TRUE ${grupo_window} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()

# Start-up on a virtual display without a session bus (needs Xvfb).
add_test(NAME sin_bus
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sin_bus.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_sin_bus window 60)
set_tests_properties(sin_bus PROPERTIES ${grupo_sin_bus})

# Start-up on a virtual display with no runtime folder (needs Xvfb).
add_test(NAME sin_carpeta_de_ejecucion
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sin_carpeta_de_ejecucion.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_sin_carpeta window 60)
set_tests_properties(sin_carpeta_de_ejecucion PROPERTIES ${grupo_sin_carpeta})

# Window tests. The same test files run on every build; what they do to the
# window and see of it comes from the test support (apoyo/), one part per
# backend, whose apoyo.cmake adds its sources and defines
# apoyo_propiedades(VAR GROUP), the test properties every window test of a
# group takes on it.
add_library(apoyo STATIC apoyo/Apoyo.cpp apoyo/Apoyo.h apoyo/main.cpp)
target_include_directories(apoyo PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/apoyo)
target_link_libraries(apoyo PUBLIC window platform_nativo escritor_ico GTest::gtest)
include(apoyo/${CONVERSOR_PLATAFORMA}/apoyo.cmake)

# conversor_widget_test(NAME GROUP SOURCES… [SHARDS n] [PROPERTIES more test properties…])
function(conversor_widget_test name grupo)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SHARDS" "PROPERTIES")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE apoyo)
    conversor_pagina_de_prueba(${name})
    apoyo_propiedades(propias ${grupo})
    conversor_discover_tests(${name} SHARDS ${arg_SHARDS} PROPERTIES ${grupo_${grupo}} ${propias} ${arg_PROPERTIES})
endfunction()

conversor_widget_test(test_ventana window test_ventana.cpp test_disposicion.cpp test_dibujo.cpp test_narracion.cpp
    test_dibujos_densos.cpp test_partes.cpp)
# The window's layout and pictures on denser screens: the same tests at 120,
# 144 and 192 dots per inch (at 96 they run with the others; at 120 places
# fall at quarters of a pixel, where rounding to the nearest shows). Wine takes the
# density from its prefix's registry, which every program started meanwhile
# would read: those run alone.
foreach(dpi 120 144 192)
    if(CONVERSOR_PLATAFORMA STREQUAL "web")
        # The page at that many device pixels per CSS pixel (ejecuta.py).
        # WebKitGTK takes its density from GDK_SCALE, a whole number: it has
        # no 120 or 144 dots per inch to be tested at.
        set(motores ${conversor_motores})
        math(EXPR resto "${dpi} % 96")
        if(NOT resto EQUAL 0)
            list(REMOVE_ITEM motores webkit)
        endif()
        conversor_prueba_web(densidad_${dpi} ENGINES ${motores}
            COMMAND test_ventana --gtest_filter=Disposicion.OnTheScreen*:Densidad.*
            ENVIRONMENT CONVERSOR_DPI=${dpi} PROPERTIES ${grupo_window})
    elseif(CMAKE_CROSSCOMPILING_EMULATOR)
        add_test(NAME densidad_${dpi}
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/densidad.sh ${dpi} ${CMAKE_CROSSCOMPILING_EMULATOR}
                $<TARGET_FILE:test_ventana> --gtest_filter=Disposicion.OnTheScreen*:Densidad.*)
        set_tests_properties(densidad_${dpi} PROPERTIES ${grupo_window} RUN_SERIAL TRUE)
    elseif(NOT WIN32)
        math(EXPR escala_por_mil "${dpi} * 1000 / 96")
        add_test(NAME densidad_${dpi} COMMAND test_ventana --gtest_filter=Disposicion.OnTheScreen*:Densidad.*)
        set_tests_properties(densidad_${dpi} PROPERTIES ${grupo_window} ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${escala_por_mil}e-3;CONVERSOR_DPI=${dpi}")
    endif()
endforeach()
conversor_widget_test(test_imagenes window test_imagenes.cpp)
# The icon set the build draws, read as the program reads it (under Wine, the
# native build's folder on Wine's drive Z:).
if(CONVERSOR_PLATAFORMA STREQUAL "web")
    # In the page's own files, as the program's pictures are.
    target_compile_definitions(test_imagenes PRIVATE CONVERSOR_ICONOS_DIR="/iconos")
    foreach(n ${CONVERSOR_ICONOS})
        target_link_options(test_imagenes PRIVATE "SHELL:--embed-file ${CONVERSOR_NATIVO}/icons/${n}.ico@/iconos/${n}.ico")
        set_property(TARGET test_imagenes APPEND PROPERTY LINK_DEPENDS ${CONVERSOR_NATIVO}/icons/${n}.ico)
    endforeach()
elseif(NOT WIN32)
    target_compile_definitions(test_imagenes PRIVATE CONVERSOR_ICONOS_DIR="${CONVERSOR_ICONOS_DIR}")
    add_dependencies(test_imagenes iconos)
elseif(CONVERSOR_NATIVO)
    target_compile_definitions(test_imagenes PRIVATE CONVERSOR_ICONOS_DIR="Z:${CONVERSOR_NATIVO}/icons")
endif()
# Under Wine the entry field takes seconds to hold each of the long entries
# there (a loaded machine, tens): in two shards, each with twice a window
# test's time.
math(EXPR limite_de_entradas_largas "120 * ${conversor_lentitud}")
conversor_widget_test(test_aplicacion window test_aplicacion.cpp SHARDS 2 PROPERTIES TIMEOUT ${limite_de_entradas_largas})
conversor_widget_test(test_leccion window test_leccion.cpp)
conversor_widget_test(test_cuadros window test_cuadros.cpp)
# Input at random moments against the same steps played calmly. In
# WebKitGTK its page process crashes now and then on a busy machine
# (MiniBrowser: "WebProcess CRASHED"), a few seconds in: not there yet.
set(conversor_motores_test_destiempo chromium firefox)
conversor_widget_test(test_destiempo window test_destiempo.cpp)
# In the browser the model's sequences run in Chromium alone: what an
# engine does of its own (drawing, fonts, keys, boxes) the other window
# tests ask in every engine, and the model would cost Firefox four minutes
# of the run on 2 cores. In WebKitGTK, besides, its page process crashes
# or is taken for hung now and then in the middle of the sequences
# ("session deleted because of page crash or hang"). Its eight blocks take
# minutes under Wine and in the browser: there four shards of two blocks,
# each well inside its time limit on two busy cores.
set(conversor_motores_test_modelo chromium)
conversor_widget_test(test_modelo model test_modelo.cpp SHARDS 4)

# The backends' own tests.
if(CONVERSOR_PLATAFORMA STREQUAL "windows")
    conversor_widget_test(test_cuadros_windows window test_cuadros_windows.cpp)
    conversor_widget_test(test_densidad_windows window test_densidad_windows.cpp)
    # The painted controls as MSAA gives them to a screen reader.
    conversor_widget_test(test_accesible_windows window test_accesible_windows.cpp)
    # The program's icon, read from conversor.exe itself (on Wine's drive Z:).
    conversor_widget_test(test_recursos_windows window test_recursos_windows.cpp)
    target_compile_definitions(test_recursos_windows PRIVATE CONVERSOR_PROGRAMA=L"Z:$<TARGET_FILE:conversor>")
    add_dependencies(test_recursos_windows conversor)

    # The program itself: what it imports, and, under Wine on an X server,
    # lessons driven from outside and checked by screenshots against the
    # native build's window.
    add_test(NAME importaciones
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/importaciones.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:conversor>)
    set_tests_properties(importaciones PROPERTIES ${grupo_install})
    # A screen reader's ear (MSAA) and the scenes of tests/lector/escenas.txt
    # heard through it, with the program driven from outside by the keyboard.
    add_executable(oyente windows/oyente.cpp)
    target_link_libraries(oyente PRIVATE oleacc ole32 oleaut32 user32)
    add_test(NAME lector_de_pantalla_windows
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/lector.sh $<TARGET_FILE:conversor> $<TARGET_FILE:oyente>
            ${CONVERSOR_NATIVO}/icons)
    # Alone on the display: the keys go to the window that has the keyboard.
    set_tests_properties(lector_de_pantalla_windows PROPERTIES ${grupo_install} RUN_SERIAL TRUE)
    set_property(TEST lector_de_pantalla_windows APPEND PROPERTY LABELS accesibilidad)
    if(CONVERSOR_ZIP)
        add_test(NAME leccion_bajo_wine
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/leccion.sh ${CONVERSOR_ZIP} ${CONVERSOR_NATIVO})
        # Alone on the display: the other tests' windows open at the same corner.
        set_tests_properties(leccion_bajo_wine PROPERTIES ${grupo_install} RUN_SERIAL TRUE)
        # The same at 192 dots per inch, against the native window at device pixel ratio 2.
        add_test(NAME leccion_bajo_wine_192
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/densidad.sh 192
                bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/leccion.sh ${CONVERSOR_ZIP} ${CONVERSOR_NATIVO})
        set_tests_properties(leccion_bajo_wine_192 PROPERTIES ${grupo_install} RUN_SERIAL TRUE)
    endif()
endif()
if(CONVERSOR_PLATAFORMA STREQUAL "web")
    # The real page, opened from file:// in each engine and driven from
    # outside, its moments held to the native window's pictures (the native
    # build's capturas and pantalla programs).
    conversor_prueba_web(leccion_en_el_navegador
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/leccion.py ${CMAKE_BINARY_DIR}/conversor.html
            ${CONVERSOR_NATIVO}
        PROPERTIES ${grupo_install})
    # The same as on a screen of 192 dots per inch, against the native window
    # at device pixel ratio 2.
    conversor_prueba_web(leccion_en_el_navegador_192
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/leccion.py ${CMAKE_BINARY_DIR}/conversor.html
            ${CONVERSOR_NATIVO} 2
        PROPERTIES ${grupo_install})
    # The page wherever a classroom opens it: another zoom or screen in the
    # middle of a lesson, the teacher's fill, phones, forced colours, a
    # school platform's frame and its Content-Security-Policy, a box that
    # keeps Tab, printing and a link carrying the number (each engine what
    # its protocol can do).
    conversor_prueba_web(pagina_en_el_aula
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/pantallas.py ${CMAKE_BINARY_DIR}/conversor.html
        PROPERTIES ${grupo_install})
    # The screen-reader scenes of tests/lector/escenas.txt played against the
    # page, heard over AT-SPI from a private session bus.
    add_test(NAME lector_de_pantalla_en_el_navegador
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/lector.sh ${CMAKE_BINARY_DIR}/conversor.html)
    set_tests_properties(lector_de_pantalla_en_el_navegador PROPERTIES ${grupo_install})
    set_property(TEST lector_de_pantalla_en_el_navegador APPEND PROPERTY LABELS accesibilidad)
    # Firefox and Orca are slow to start on a busy machine.
    conversor_grupo(grupo_orca install 400)
    # The same scenes in Firefox, on a virtual X server, the keys given by
    # the keyboard.
    add_test(NAME lector_de_pantalla_en_firefox
        COMMAND env CONVERSOR_PAGINA=firefox
            bash ${CMAKE_CURRENT_SOURCE_DIR}/lector/lector.sh ${CMAKE_BINARY_DIR}/conversor.html -)
    set_tests_properties(lector_de_pantalla_en_firefox PROPERTIES ${grupo_orca})
    set_property(TEST lector_de_pantalla_en_firefox APPEND PROPERTY LABELS accesibilidad)
    # The same scenes with the Orca screen reader listening: what it speaks
    # (./scripts/orca runs them too). Not in the test run yet: on a machine
    # as busy as several test runs at once make it, Orca now and then falls
    # behind the page (a box opened right after a step, a caption told just
    # before the step) about once in six runs.
    option(CONVERSOR_ORCA_EN_LA_PAGINA "Orca's scenes against the page among the tests" OFF)
    if(CONVERSOR_ORCA_EN_LA_PAGINA)
        add_test(NAME orca_en_el_navegador
            COMMAND env CONVERSOR_ORCA=${CMAKE_CURRENT_BINARY_DIR}/orca_en_el_navegador.log
                bash ${CMAKE_CURRENT_SOURCE_DIR}/web/lector.sh ${CMAKE_BINARY_DIR}/conversor.html)
        set_tests_properties(orca_en_el_navegador PROPERTIES ${grupo_orca})
        set_property(TEST orca_en_el_navegador APPEND PROPERTY LABELS accesibilidad)
        add_test(NAME orca_en_firefox
            COMMAND env CONVERSOR_ORCA=${CMAKE_CURRENT_BINARY_DIR}/orca_en_firefox.log CONVERSOR_PAGINA=firefox
                bash ${CMAKE_CURRENT_SOURCE_DIR}/lector/lector.sh ${CMAKE_BINARY_DIR}/conversor.html -)
        set_tests_properties(orca_en_firefox PROPERTIES ${grupo_orca})
        set_property(TEST orca_en_firefox APPEND PROPERTY LABELS accesibilidad)
    endif()
endif()
if(NOT CONVERSOR_PLATAFORMA STREQUAL "qt")
    return()
endif()

conversor_widget_test(test_qt window test_qt.cpp)
# The runtime folder's variables, unset and naming missing folders, left as given.
set(entorno_sin_variables "XDG_RUNTIME_DIR=unset:;TMPDIR=unset:")
set(entorno_carpetas_que_faltan
    "XDG_RUNTIME_DIR=set:${CMAKE_CURRENT_BINARY_DIR}/falta/runtime;TMPDIR=set:${CMAKE_CURRENT_BINARY_DIR}/falta")
foreach(caso sin_variables carpetas_que_faltan)
    add_test(NAME Entorno.${caso} COMMAND test_qt --gtest_filter=Entorno.*)
    set_tests_properties(Entorno.${caso} PROPERTIES ${grupo_window} ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ENVIRONMENT_MODIFICATION "${entorno_${caso}}")
endforeach()
conversor_widget_test(test_accesibilidad window test_accesibilidad.cpp)

# What a speech voice makes of the window's texts (espeak-ng, which scripts/test installs).
add_executable(test_voz test_voz.cpp)
target_link_libraries(test_voz PRIVATE window GTest::gtest_main)
conversor_discover_tests(test_voz PROPERTIES ${grupo_window})

# The same window on a screen of double density, with the icons the build draws.
conversor_widget_test(test_altadensidad window test_altadensidad.cpp
    PROPERTIES ENVIRONMENT_MODIFICATION QT_SCALE_FACTOR=set:2)
target_compile_definitions(test_altadensidad PRIVATE CONVERSOR_ICONOS_DIR="${CONVERSOR_ICONOS_DIR}")
add_dependencies(test_altadensidad iconos)

# The README's pictures of the lesson (scripts/capturas).
add_executable(capturas capturas/capturas.cpp)
target_link_libraries(capturas PRIVATE window platform_nativo)
add_dependencies(capturas iconos)

# Judges screenshots of the Windows program against this window's pictures.
add_executable(pantalla windows/pantalla.cpp)
target_link_libraries(pantalla PRIVATE Qt6::Gui)

# What `cmake --install` puts in place, and the Debian package made from
# this build (not from a sanitized one), checked as a desktop would.
add_test(NAME instalacion
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/instalacion.sh cmake ${CMAKE_BINARY_DIR} $<TARGET_FILE:capturas>)
if(NOT CONVERSOR_SANITIZE)
    add_test(NAME paquete
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/instalacion.sh deb ${CMAKE_BINARY_DIR} $<TARGET_FILE:capturas>)
    set_tests_properties(paquete PROPERTIES ${grupo_install})
endif()
set_tests_properties(instalacion PROPERTIES ${grupo_install})

# The real program with no screen to open.
add_test(NAME sin_pantalla COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sin_pantalla.sh $<TARGET_FILE:conversor>)
set_tests_properties(sin_pantalla PROPERTIES ${grupo_window})

# Started as on a desktop that has a Qt platform theme: none is loaded, and
# the window looks as with no desktop named (a real window on a virtual X server).
add_test(NAME tema_escritorio
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tema_escritorio.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_escritorio window 120)
set_tests_properties(tema_escritorio PROPERTIES ${grupo_escritorio})

# The real program on a virtual X server, driven by the keyboard alone and
# heard through AT-SPI as a screen reader hears it (tests/lector).
add_test(NAME lector_de_pantalla
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/lector/lector.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_lector window 300)
set_tests_properties(lector_de_pantalla PROPERTIES ${grupo_lector})
set_property(TEST lector_de_pantalla APPEND PROPERTY LABELS accesibilidad)
# The same scenes with the Orca screen reader listening: what it speaks
# (once, not again in the sanitized build: the program says the same).
if(NOT CONVERSOR_SANITIZE)
    add_test(NAME orca
        COMMAND env CONVERSOR_ORCA=${CMAKE_CURRENT_BINARY_DIR}/orca.log
            bash ${CMAKE_CURRENT_SOURCE_DIR}/lector/lector.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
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
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sin_bus.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_sin_bus window 60)
set_tests_properties(sin_bus PROPERTIES ${grupo_sin_bus})

# Start-up on a virtual display with no runtime folder (needs Xvfb).
add_test(NAME sin_carpeta_de_ejecucion
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sin_carpeta_de_ejecucion.sh $<TARGET_FILE:conversor> ${CONVERSOR_ICONOS_DIR})
conversor_grupo(grupo_sin_carpeta window 60)
set_tests_properties(sin_carpeta_de_ejecucion PROPERTIES ${grupo_sin_carpeta})

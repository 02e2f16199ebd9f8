# The test support in the browser: each test program a page of its own, run
# in a browser engine (tests/apoyo/web/ejecuta.py, the build's emulator).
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

# conversor_prueba_web(NAME [ENGINES engine…] COMMAND command… [ENVIRONMENT
# VAR=value…] [PROPERTIES test properties…]): in the browser a test runs in
# each engine the page is tested in (navegador.py: Chromium,
# Firefox, WebKitGTK; ENGINES, when one of them cannot be asked what the test
# asks), as a test of its own: Chromium's keeps the name, the others' end in
# the engine's (NAME_firefox, NAME_webkit); each carries its engine's label
# (ctest -L firefox).
set(conversor_motores chromium firefox webkit)
function(conversor_prueba_web nombre)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENGINES;COMMAND;ENVIRONMENT;PROPERTIES")
    if(NOT arg_ENGINES)
        set(arg_ENGINES ${conversor_motores})
    endif()
    foreach(motor ${arg_ENGINES})
        set(n ${nombre})
        if(NOT motor STREQUAL "chromium")
            set(n ${nombre}_${motor})
        endif()
        set(entorno ${arg_ENVIRONMENT} CONVERSOR_MOTOR=${motor})
        add_test(NAME ${n} COMMAND ${arg_COMMAND})
        set_tests_properties(${n} PROPERTIES ${arg_PROPERTIES} ENVIRONMENT "${entorno}")
        set_property(TEST ${n} APPEND PROPERTY LABELS ${motor})
    endforeach()
endfunction()

# A test program's tests in each engine, or in those its
# conversor_motores_PROGRAM names.
# The model's sequences (test_modelo) run in Chromium alone: what an
# engine does of its own (drawing, fonts, keys, boxes) the other window
# tests ask in every engine, and the model would cost Firefox four minutes
# of the run on 2 cores. In WebKitGTK, besides, its page process crashes
# or is taken for hung now and then in the middle of the sequences
# ("session deleted because of page crash or hang").
set(conversor_motores_test_modelo chromium)
# Input at random moments against the same steps played calmly
# (test_destiempo): in WebKitGTK its page process crashes now and then on a
# busy machine (MiniBrowser: "WebProcess CRASHED"), a few seconds in: not
# there yet.
set(conversor_motores_test_destiempo chromium firefox)
function(apoyo_prueba nombre)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;ENVIRONMENT;PROPERTIES")
    list(GET arg_COMMAND 0 programa)
    set(motores ${conversor_motores})
    if(DEFINED conversor_motores_${programa})
        set(motores ${conversor_motores_${programa}})
    endif()
    conversor_prueba_web(${nombre} ENGINES ${motores} COMMAND ${arg_COMMAND} PROPERTIES ${arg_PROPERTIES}
        ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()

# A test program is a page of its own, NAME.html beside NAME.js, which the
# emulator (ejecuta.py) opens in a browser engine: the page's script and the
# test page's (prueba.js). A test suspends the program inside its own
# deep calls while the browser runs (a box, a picture decoded), which needs a
# larger stack of saved calls than the program's.
set(conversor_prueba_js ${CMAKE_CURRENT_LIST_DIR}/prueba.js)
# Linked at -O2, not the release's -O3: the optimiser's -O3 passes over a
# test's whole program take half as long again, for 0.6 % of its size.
function(apoyo_programa_de_prueba nombre)
    conversor_pagina(${nombre} ${CMAKE_CURRENT_BINARY_DIR} SCRIPT ${conversor_prueba_js}
        -sASYNCIFY_STACK_SIZE=1048576 -sEXIT_RUNTIME=0 -O2 ${ARGN})
endfunction()

# The icon set in the page's own files, as the program's pictures are.
function(apoyo_iconos_de_la_compilacion objetivo)
    # In the page's own copies, as the program's pictures are stored there.
    target_compile_definitions(${objetivo} PRIVATE CONVERSOR_ICONOS_DIR="/iconos")
    conversor_embebe_iconos(${objetivo} /iconos)
endfunction()

# The page at that many device pixels per CSS pixel (ejecuta.py). WebKitGTK
# takes its density from GDK_SCALE, a whole number: it has no 120 or 144
# dots per inch to be tested at.
function(apoyo_prueba_de_densidad nombre dpi)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COMMAND;PROPERTIES")
    set(motores ${conversor_motores})
    math(EXPR resto "${dpi} % 96")
    if(NOT resto EQUAL 0)
        list(REMOVE_ITEM motores webkit)
    endif()
    conversor_prueba_web(${nombre} ENGINES ${motores} COMMAND ${arg_COMMAND}
        ENVIRONMENT CONVERSOR_DPI=${dpi} PROPERTIES ${arg_PROPERTIES})
endfunction()

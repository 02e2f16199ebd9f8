# The browser build's own tests: a crashing page, and the real page driven
# from outside in each engine, and heard as a screen reader hears it.
# In the browser, a test page that crashes, aborts or hangs fails at once
# with a line that says so.
add_executable(choque ${CMAKE_CURRENT_LIST_DIR}/choque.cpp)
target_link_libraries(choque PRIVATE GTest::gtest_main)
apoyo_programa_de_prueba(choque)
conversor_grupo(grupo_choque core 150)
conversor_prueba_web(choque_en_el_navegador
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/choque.py $<TARGET_FILE:choque>
    PROPERTIES ${grupo_choque})
# The real page, opened from file:// in each engine and driven from
# outside, its moments held to the native window's pictures (the native
# build's capturas and pantalla programs).
conversor_prueba_web(leccion_en_el_navegador
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/leccion.py ${CMAKE_BINARY_DIR}/conversor.html
        ${CONVERSOR_NATIVO}
    PROPERTIES ${grupo_install})
# The same as on a screen of 192 dots per inch, against the native window
# at device pixel ratio 2.
conversor_prueba_web(leccion_en_el_navegador_192
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/leccion.py ${CMAKE_BINARY_DIR}/conversor.html
        ${CONVERSOR_NATIVO} 2
    PROPERTIES ${grupo_install})
# The page wherever a classroom opens it: another zoom or screen in the
# middle of a lesson, the teacher's fill, phones, forced colours, a
# school platform's frame and its Content-Security-Policy, a box that
# keeps Tab, printing and a link carrying the number (each engine what
# its protocol can do).
conversor_prueba_web(pagina_en_el_aula
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/pantallas.py ${CMAKE_BINARY_DIR}/conversor.html
    PROPERTIES ${grupo_install})
# The screen-reader scenes of tests/lector/escenas.txt played against the
# page, heard over AT-SPI from a private session bus.
add_test(NAME lector_de_pantalla_en_el_navegador
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lector.sh ${CMAKE_BINARY_DIR}/conversor.html)
set_tests_properties(lector_de_pantalla_en_el_navegador PROPERTIES ${grupo_install})
set_property(TEST lector_de_pantalla_en_el_navegador APPEND PROPERTY LABELS accesibilidad)
# Firefox and Orca are slow to start on a busy machine.
conversor_grupo(grupo_orca install 400)
# The same scenes in Firefox, on a virtual X server, the keys given by
# the keyboard.
add_test(NAME lector_de_pantalla_en_firefox
    COMMAND env CONVERSOR_PAGINA=firefox
        bash ${PROJECT_SOURCE_DIR}/tests/lector/lector.sh ${CMAKE_BINARY_DIR}/conversor.html -)
set_tests_properties(lector_de_pantalla_en_firefox PROPERTIES ${grupo_orca})
set_property(TEST lector_de_pantalla_en_firefox APPEND PROPERTY LABELS accesibilidad)
# The same scenes with the Orca screen reader listening: what it speaks
# (./scripts/orca runs them too); in Firefox, besides, the page read in
# Orca's browse mode.
add_test(NAME orca_en_el_navegador
    COMMAND env CONVERSOR_ORCA=${CMAKE_CURRENT_BINARY_DIR}/orca_en_el_navegador.log
        bash ${CMAKE_CURRENT_LIST_DIR}/lector.sh ${CMAKE_BINARY_DIR}/conversor.html)
set_tests_properties(orca_en_el_navegador PROPERTIES ${grupo_orca})
set_property(TEST orca_en_el_navegador APPEND PROPERTY LABELS accesibilidad)
add_test(NAME orca_en_firefox
    COMMAND env CONVERSOR_ORCA=${CMAKE_CURRENT_BINARY_DIR}/orca_en_firefox.log CONVERSOR_PAGINA=firefox
        bash ${PROJECT_SOURCE_DIR}/tests/lector/lector.sh ${CMAKE_BINARY_DIR}/conversor.html -)
set_tests_properties(orca_en_firefox PROPERTIES ${grupo_orca})
set_property(TEST orca_en_firefox APPEND PROPERTY LABELS accesibilidad)
# The longest, started first (their seconds on two cores), so that no core
# waits alone for them at the end.
set_tests_properties(orca_en_firefox PROPERTIES COST 60)
set_tests_properties(lector_de_pantalla_en_firefox PROPERTIES COST 50)
set_tests_properties(pagina_en_el_aula_firefox PROPERTIES COST 45)
set_tests_properties(choque_en_el_navegador_firefox PROPERTIES COST 40)

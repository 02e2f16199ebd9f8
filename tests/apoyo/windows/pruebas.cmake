# The Windows build's own tests: what the system's controls, boxes and
# resources are under Wine, and the program itself and its installer.

# Under Wine, a test program that crashes fails at once, alone, and the tests
# after it still run. The crashing program runs in this test only.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    add_executable(choque ${CMAKE_CURRENT_LIST_DIR}/choque.cpp)
    target_link_libraries(choque PRIVATE GTest::gtest_main)
    add_test(NAME choque_bajo_wine
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/choque.sh
            ${CMAKE_CTEST_COMMAND} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:choque>)
    conversor_grupo(grupo_choque core 60)
    set_tests_properties(choque_bajo_wine PROPERTIES ${grupo_choque})
endif()
conversor_widget_test(test_cuadros_windows window ${CMAKE_CURRENT_LIST_DIR}/test_cuadros_windows.cpp)
conversor_widget_test(test_densidad_windows window ${CMAKE_CURRENT_LIST_DIR}/test_densidad_windows.cpp)
# The painted controls as MSAA gives them to a screen reader.
conversor_widget_test(test_accesible_windows window ${CMAKE_CURRENT_LIST_DIR}/test_accesible_windows.cpp)
# The program's icon, read from conversor.exe itself (on Wine's drive Z:).
conversor_widget_test(test_recursos_windows window ${CMAKE_CURRENT_LIST_DIR}/test_recursos_windows.cpp)
target_compile_definitions(test_recursos_windows PRIVATE CONVERSOR_PROGRAMA=L"Z:$<TARGET_FILE:conversor>")
add_dependencies(test_recursos_windows conversor)

# The program itself: what it imports, and, under Wine on an X server,
# lessons driven from outside and checked by screenshots against the
# native build's window.
add_test(NAME importaciones
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/importaciones.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:conversor>)
set_tests_properties(importaciones PROPERTIES ${grupo_install})
# A screen reader's ear (MSAA) and the scenes of tests/lector/escenas.txt
# heard through it, with the program driven from outside by the keyboard.
add_executable(oyente ${CMAKE_CURRENT_LIST_DIR}/oyente.cpp)
target_link_libraries(oyente PRIVATE oleacc ole32 oleaut32 user32)
add_test(NAME lector_de_pantalla_windows
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lector.sh $<TARGET_FILE:conversor> $<TARGET_FILE:oyente>
        ${CONVERSOR_NATIVO}/icons)
# Alone on the display: the keys go to the window that has the keyboard.
set_tests_properties(lector_de_pantalla_windows PROPERTIES ${grupo_install} RUN_SERIAL TRUE)
set_property(TEST lector_de_pantalla_windows APPEND PROPERTY LABELS accesibilidad)
if(CONVERSOR_ZIP)
    add_test(NAME leccion_bajo_wine
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/leccion.sh ${CONVERSOR_ZIP} ${CONVERSOR_NATIVO})
    # Alone on the display: the other tests' windows open at the same corner.
    set_tests_properties(leccion_bajo_wine PROPERTIES ${grupo_install} RUN_SERIAL TRUE)
    # The same at 192 dots per inch, against the native window at device pixel ratio 2.
    add_test(NAME leccion_bajo_wine_192
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/densidad.sh 192
            bash ${CMAKE_CURRENT_LIST_DIR}/leccion.sh ${CONVERSOR_ZIP} ${CONVERSOR_NATIVO})
    set_tests_properties(leccion_bajo_wine_192 PROPERTIES ${grupo_install} RUN_SERIAL TRUE)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/instalador.cmake)

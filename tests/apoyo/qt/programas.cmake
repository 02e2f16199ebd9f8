# Checks over every program of the Qt build (tests/programas.cmake includes
# this once every folder has made its targets, conversor_archivos their files).
# No program looks for libraries in the current folder, or in any folder
# named relative to it (the installed ones are checked by instalacion.sh).
add_test(NAME rutas_de_bibliotecas
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/rutas_de_bibliotecas.sh ${CMAKE_READELF} ${conversor_archivos})
set_tests_properties(rutas_de_bibliotecas PROPERTIES LABELS install TIMEOUT 60)


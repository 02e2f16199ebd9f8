# Window tests. The same test files run on every build; what they do to the
# window and see of it comes from the test support (apoyo/), one part per
# backend, whose apoyo.cmake adds its sources and defines
# apoyo_propiedades(VAR GROUP), the test properties every window test of a
# group takes on it.

# conversor_widget_test(NAME GROUP SOURCES… [SHARDS n] [PROPERTIES more test properties…])
function(conversor_widget_test name grupo)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SHARDS" "PROPERTIES")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE apoyo)
    apoyo_programa_de_prueba(${name})
    apoyo_propiedades(propias ${grupo})
    conversor_discover_tests(${name} SHARDS ${arg_SHARDS} PROPERTIES ${grupo_${grupo}} ${propias} ${arg_PROPERTIES})
endfunction()

conversor_widget_test(test_ventana window test_ventana.cpp test_disposicion.cpp test_dibujo.cpp test_narracion.cpp
    test_dibujos_densos.cpp test_partes.cpp)
# The window's layout and pictures on denser screens: the same tests at 120,
# 144 and 192 dots per inch (at 96 they run with the others; at 120 places
# fall at quarters of a pixel, where rounding to the nearest shows), each
# backend giving the test its density in its own way.
foreach(dpi 120 144 192)
    apoyo_prueba_de_densidad(densidad_${dpi} ${dpi}
        COMMAND test_ventana --gtest_filter=Disposicion.OnTheScreen*:Densidad.* PROPERTIES ${grupo_window})
endforeach()
conversor_widget_test(test_imagenes window test_imagenes.cpp)
# The icon set the build draws, read as the program reads it (under Wine, the
# native build's folder on Wine's drive Z:).
apoyo_iconos_de_la_compilacion(test_imagenes)
# Under Wine the entry field takes seconds to hold each of the long entries
# there (a loaded machine, tens): in two shards, each with twice a window
# test's time.
math(EXPR limite_de_entradas_largas "120 * ${conversor_lentitud}")
conversor_widget_test(test_aplicacion window test_aplicacion.cpp SHARDS 2 PROPERTIES TIMEOUT ${limite_de_entradas_largas})
conversor_widget_test(test_leccion window test_leccion.cpp)
conversor_widget_test(test_cuadros window test_cuadros.cpp)
# Input at random moments against the same steps played calmly.
conversor_widget_test(test_destiempo window test_destiempo.cpp)
# Its eight blocks take minutes under Wine and in the browser: there a shard
# for each, started before the shorter tests (about its seconds on two
# cores) so that both cores stay busy to the end.
conversor_widget_test(test_modelo model test_modelo.cpp SHARDS 8 PROPERTIES COST 30)


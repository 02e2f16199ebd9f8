# The test support on Qt: headless on the offscreen platform, set for every
# test here (the test main falls back to it only so that the tests can be
# listed and run by hand), in the classic style with its own palette, so
# every machine paints the same.
if(NOT CONVERSOR_VENTANA)
    return()
endif()
target_sources(apoyo PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ApoyoQt.cpp)
target_link_libraries(apoyo PUBLIC Qt6::Widgets Qt6::Test)

function(apoyo_propiedades var grupo)
    set(${var} ENVIRONMENT QT_QPA_PLATFORM=offscreen PARENT_SCOPE)
endfunction()

# The icon set this build draws.
function(apoyo_iconos_de_la_compilacion objetivo)
    target_compile_definitions(${objetivo} PRIVATE CONVERSOR_ICONOS_DIR="${CONVERSOR_ICONOS_DIR}")
    add_dependencies(${objetivo} iconos)
endfunction()

# Qt scales the offscreen screen by QT_SCALE_FACTOR.
function(apoyo_prueba_de_densidad nombre dpi)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COMMAND;PROPERTIES")
    math(EXPR escala_por_mil "${dpi} * 1000 / 96")
    add_test(NAME ${nombre} COMMAND ${arg_COMMAND})
    set_tests_properties(${nombre} PROPERTIES ${arg_PROPERTIES} ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${escala_por_mil}e-3;CONVERSOR_DPI=${dpi}")
endfunction()

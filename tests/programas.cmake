# Checks over every program the build makes, in whatever folder: included by
# the top folder's CMakeLists.txt once every folder has made its targets.

# conversor_programas(VAR DIR): the executables made in DIR and below it.
function(conversor_programas var dir)
    set(lista "")
    get_property(objetivos DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${objetivos})
        get_target_property(tipo ${t} TYPE)
        if(tipo STREQUAL "EXECUTABLE")
            list(APPEND lista ${t})
        endif()
    endforeach()
    get_property(subcarpetas DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subcarpetas})
        conversor_programas(de_sub ${sub})
        list(APPEND lista ${de_sub})
    endforeach()
    set(${var} ${lista} PARENT_SCOPE)
endfunction()

conversor_programas(conversor_todos ${PROJECT_SOURCE_DIR})
set(conversor_archivos "")
foreach(t ${conversor_todos})
    list(APPEND conversor_archivos $<TARGET_FILE:${t}>)
endforeach()

# The backend's own checks over them (apoyo/<backend>/programas.cmake), where it has any.
include(${CMAKE_CURRENT_LIST_DIR}/apoyo/${CONVERSOR_PLATAFORMA}/programas.cmake OPTIONAL)

# The sanitizer settings go into every program (the program itself, which
# the tests start on X servers, the test programs and the tools the tests
# run). Each program gets them as a source of its own: in a static library
# nothing would refer to them and the linker would drop them. A test checks
# that every program kept them.
if(CONVERSOR_SANITIZE)
    foreach(t ${conversor_todos})
        target_sources(${t} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/apoyo/OpcionesSanitizer.cpp)
    endforeach()
    add_test(NAME opciones_sanitizer
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/opciones_sanitizer.sh ${CMAKE_NM} ${conversor_archivos})
    set_tests_properties(opciones_sanitizer PROPERTIES LABELS sanitizer TIMEOUT 60)
endif()

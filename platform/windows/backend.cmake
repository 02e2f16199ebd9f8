# The Windows API backend: nothing to find, the system is the toolkit
# (./scripts/windows cross-builds it with mingw-w64).
set(CONVERSOR_VENTANA ON)
# Its tests (tests/apoyo/windows/) run under Wine when cross-built; the
# Windows Installer package is made from what the zip holds.
set(CONVERSOR_OFRECE pruebas)
set(CONVERSOR_CARPETAS instalador)

set(CONVERSOR_NATIVO "" CACHE PATH "A native build's folder (build/), whose generator drew the icons")
# A release optimised at -O2, not at CMake's -O3: -O3's further inlining and
# unrolling would take 12 KB more of the program's 350.
foreach(lengua C CXX)
    string(REPLACE "-O3" "-O2" CMAKE_${lengua}_FLAGS_RELEASE "${CMAKE_${lengua}_FLAGS_RELEASE}")
endforeach()

# conversor_programa(NAME SOURCES…): a windowed program (no console), with
# its icon and version information as resources, and the zip a teacher
# downloads: one folder with the program and its pictures. Its icon and the
# icon set beside it are drawn by the generator of a native build
# (CONVERSOR_NATIVO, which ./scripts/windows passes): the generator draws with Qt.
function(conversor_programa nombre)
    enable_language(RC)
    set(iconos_nativos ${CONVERSOR_NATIVO}/icons)
    if(CONVERSOR_NATIVO)
        set(CONVERSOR_RC_ICONO "1 ICON \"${iconos_nativos}/aplicacion/conversor.ico\"")
    endif()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/conversor.rc.in conversor.rc @ONLY)
    if(CONVERSOR_NATIVO)
        # The resource compiler reads the icon: a new icon builds the program again.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/conversor.rc PROPERTIES
            OBJECT_DEPENDS ${iconos_nativos}/aplicacion/conversor.ico)
    endif()
    add_executable(${nombre} WIN32 ${ARGN} ${CMAKE_CURRENT_BINARY_DIR}/conversor.rc)
    target_link_libraries(${nombre} PRIVATE window)
    if(NOT CONVERSOR_NATIVO)
        return()
    endif()

    set(carpeta ${nombre}-${PROJECT_VERSION}-windows)
    set(CONVERSOR_ZIP ${CMAKE_BINARY_DIR}/${carpeta}.zip CACHE INTERNAL "")
    set(iconos "")
    foreach(n ${CONVERSOR_ICONOS})
        list(APPEND iconos ${iconos_nativos}/${n}.ico)
    endforeach()
    add_custom_command(OUTPUT ${CONVERSOR_ZIP}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/${carpeta}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${carpeta}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${nombre}> ${iconos} ${CMAKE_BINARY_DIR}/${carpeta}
        COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
                ${CMAKE_COMMAND} -E tar cf ${CONVERSOR_ZIP} --format=zip ${carpeta}
        DEPENDS ${nombre} ${iconos}
        COMMENT "Packing ${carpeta}.zip")
    add_custom_target(zip_windows ALL DEPENDS ${CONVERSOR_ZIP})
endfunction()

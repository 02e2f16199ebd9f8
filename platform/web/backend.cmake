# The browser backend, compiled with emscripten (./scripts/web): the
# browser is the toolkit. The program throws C++ exceptions, and a box
# waits for its OK as on the desktop, which the page can only do by
# suspending the program while the browser runs (Asyncify).
set(CONVERSOR_VENTANA ON)
# Its tests (tests/apoyo/web/) are pages, run in each browser engine.
set(CONVERSOR_OFRECE pruebas)
add_compile_options(-fexceptions)
# Asyncify makes every function that may be running while the program is
# suspended able to stop and go on, which makes it larger and slower: by
# default every one that calls through a pointer. The allocator, the
# strings, the formatting and the exceptions' own run-time call only each
# other through theirs, never a function that waits (nunca_esperan.json).
add_link_options(-fexceptions -sASYNCIFY -sALLOW_MEMORY_GROWTH=1
    "SHELL:-s ASYNCIFY_REMOVE=@${CMAKE_CURRENT_LIST_DIR}/nunca_esperan.json")

set(CONVERSOR_NATIVO "" CACHE PATH "A native build's folder (build/), whose generator drew the icons")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The page's copies of the 21 pictures drawn by the generator of a native
# build (CONVERSOR_NATIVO): the same pixels, every image as PNG
# (iconos_pagina.py), in CONVERSOR_ICONOS_PAGINA.
set(CONVERSOR_ICONOS_PAGINA ${CMAKE_BINARY_DIR}/iconos_pagina)
set(iconos_nativos "")
set(iconos_pagina "")
foreach(n ${CONVERSOR_ICONOS})
    list(APPEND iconos_nativos ${CONVERSOR_NATIVO}/icons/${n}.ico)
    list(APPEND iconos_pagina ${CONVERSOR_ICONOS_PAGINA}/${n}.ico)
endforeach()
add_custom_command(OUTPUT ${iconos_pagina}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/iconos_pagina.py ${CONVERSOR_ICONOS_PAGINA} ${iconos_nativos}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/iconos_pagina.py ${iconos_nativos}
    COMMENT "Storing the page's pictures as PNG")
add_custom_target(iconos_pagina DEPENDS ${iconos_pagina})

# conversor_embebe_iconos(TARGET FOLDER): the page's pictures in TARGET's
# own files, in FOLDER ("" for its root).
function(conversor_embebe_iconos nombre carpeta)
    foreach(n ${CONVERSOR_ICONOS})
        target_link_options(${nombre} PRIVATE "SHELL:--embed-file ${CONVERSOR_ICONOS_PAGINA}/${n}.ico@${carpeta}/${n}.ico")
        set_property(TARGET ${nombre} APPEND PROPERTY LINK_DEPENDS ${CONVERSOR_ICONOS_PAGINA}/${n}.ico)
    endforeach()
    add_dependencies(${nombre} iconos_pagina)
endfunction()

# conversor_programa(NAME SOURCES…): NAME.html, one page holding the
# program, the 21 pictures it reads from its folder (files the page carries
# itself, so the program needs no file system of emscripten's) and the
# Tahoma faces it draws its text in.
function(conversor_programa nombre)
    add_executable(${nombre} ${ARGN})
    target_link_libraries(${nombre} PRIVATE window)
    add_dependencies(${nombre} iconos_pagina)
    conversor_pagina(${nombre} ${CMAKE_BINARY_DIR} -sFILESYSTEM=0 ARCHIVOS ${iconos_pagina})
endfunction()

# conversor_pagina(TARGET FOLDER [SCRIPT MORE.js] [ARCHIVOS FILE…]
# LINK-OPTIONS…): the target, built to TARGET.js, and its page
# FOLDER/TARGET.html, with everything inside (MORE.js after the page's own
# script; the FILEs as the files the page carries).
set(CONVERSOR_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CONVERSOR_FUENTES /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf)
# The page's script, a file for each of its jobs (pagina/), joined in
# hace_pagina.py's order.
file(GLOB CONVERSOR_GUION_PAGINA CONFIGURE_DEPENDS ${CONVERSOR_WEB_DIR}/pagina/*.js)
function(conversor_pagina nombre carpeta)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SCRIPT" "ARCHIVOS")
    set_target_properties(${nombre} PROPERTIES SUFFIX .js)
    set_property(TARGET ${nombre} APPEND PROPERTY LINK_DEPENDS ${CONVERSOR_WEB_DIR}/nunca_esperan.json)
    target_link_options(${nombre} PRIVATE -sSINGLE_FILE=1 -sINVOKE_RUN=0 -sENVIRONMENT=web
        ${arg_UNPARSED_ARGUMENTS})
    # A page without files of its own has emscripten's, and its tests reach them.
    set(archivos ${arg_ARCHIVOS})
    if(NOT arg_ARCHIVOS)
        target_link_options(${nombre} PRIVATE "SHELL:-s EXPORTED_RUNTIME_METHODS=[callMain,FS]")
    else()
        target_link_options(${nombre} PRIVATE "SHELL:-s EXPORTED_RUNTIME_METHODS=[callMain]")
        set(arg_ARCHIVOS --archivos ${arg_ARCHIVOS})
    endif()
    set(pagina ${carpeta}/${nombre}.html)
    add_custom_command(OUTPUT ${pagina}
        COMMAND ${Python3_EXECUTABLE} ${CONVERSOR_WEB_DIR}/hace_pagina.py ${pagina}
                $<TARGET_FILE:${nombre}> ${CONVERSOR_WEB_DIR}/pagina.html ${CONVERSOR_WEB_DIR}/pagina
                ${CONVERSOR_FUENTES} ${arg_SCRIPT} ${arg_ARCHIVOS}
        DEPENDS ${nombre} ${CONVERSOR_WEB_DIR}/hace_pagina.py ${CONVERSOR_WEB_DIR}/pagina.html
                ${CONVERSOR_GUION_PAGINA} ${CONVERSOR_FUENTES} ${arg_SCRIPT} ${archivos}
        COMMENT "Making ${nombre}.html")
    add_custom_target(${nombre}_pagina ALL DEPENDS ${pagina})
endfunction()

# Test programs are pages too (conversor_pagina_de_prueba, tests/), each run
# by CTest in each browser engine through tests/apoyo/web/ejecuta.py.
set(CONVERSOR_GTEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the browser")
set(CMAKE_CROSSCOMPILING_EMULATOR ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/apoyo/web/ejecuta.py)

# The Qt 6 backend. It runs on Linux: besides Qt it calls glibc and POSIX
# (the program's name, the files' reading, the session bus). Qt found here, at the top, serves the build's
# tools as well (the icon generator, the tests' helpers, the benchmarks).
# Its tests (tests/apoyo/qt/) run headless on Qt's offscreen platform.
set(CONVERSOR_OFRECE pruebas)
find_package(Qt6 6.2 COMPONENTS Widgets Test)
if(Qt6_FOUND)
    qt_standard_project_setup()
    # Every library the program needs is the system's, so no program of
    # the build carries a library search path of its own. Qt's setup asks
    # for $ORIGIN and $ORIGIN/../lib once installed, and CMake pads the
    # build's path with empty entries to that length, each one meaning
    # the current folder: the folder of the pictures, where the program runs.
    set(CMAKE_INSTALL_RPATH "")
    # No class of ours declares Q_OBJECT (Qt's signals are connected to
    # lambdas), so moc has nothing to generate; left on, it would add a scan
    # of every target's sources to each build, the Qt-free core's included.
    # A class that needs its own signals or slots must turn it on for its target.
    set(CMAKE_AUTOMOC OFF)
    set(CONVERSOR_VENTANA ON)
    # Qt draws the icon set; the fuzzers read icon files as the window does,
    # and the benchmarks time the window on Qt's offscreen platform; data/
    # makes the program one of a Linux desktop's once installed.
    list(APPEND CONVERSOR_OFRECE iconos fuzzers benchmarks)
    set(CONVERSOR_CARPETAS data)
else()
    message(STATUS "Qt 6 not found: building only the conversion core and its tests")
endif()

# conversor_programa(NAME SOURCES…): the program, from its sources and the
# window's library, with the icon set it reads drawn beside the build.
# Installed off PATH: the launcher in bin/ (data/) starts it in its
# pictures' folder.
function(conversor_programa nombre)
    add_executable(${nombre} ${ARGN})
    target_link_libraries(${nombre} PRIVATE window)
    add_dependencies(${nombre} iconos)
    install(TARGETS ${nombre} RUNTIME DESTINATION ${CONVERSOR_PROGRAMA_DIR})
endfunction()

# The Windows build's part of scripts/lib (common.sh sources it): the
# cross build in build-windows/, its packages, and its stage of the test
# run, under Wine (wine.sh).
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

WINDOWS=${CONVERSOR_BUILD_WINDOWS:-$ROOT/build-windows}

# The Windows build, cross-compiled (GoogleTest is built from its sources),
# and its Windows Installer package, compiled by wixl and read back by
# msiinfo; and what runs it: Wine on a virtual X server, driven and watched
# from outside.
PAQUETES_WINDOWS=(g++-mingw-w64-x86-64-posix googletest wixl msitools)
PAQUETES_WINE=(wine wine64 xvfb xdotool imagemagick)

# A Windows build configured before Wine was there to run its tests
# (./scripts/windows alone installs no Wine), or before wixl was there to
# make the MSI, is configured again.
configurada_windows() {
    ! { grep -q '^CONVERSOR_WINE:FILEPATH=.*NOTFOUND$' "$1/CMakeCache.txt" &&
        { command -v wine64 || [ -x /usr/lib/wine/wine64 ]; } >/dev/null; } &&
        ! { grep -q '^CONVERSOR_WIXL:FILEPATH=.*NOTFOUND$' "$1/CMakeCache.txt" && command -v wixl >/dev/null; }
}

# compila_windows: the Windows build in build-windows/, with the pictures and
# the program's icon drawn by the native build's generator (Qt draws them).
compila_windows() {
    compila "$BUILD" iconos
    compila "$WINDOWS" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCONVERSOR_NATIVO="$BUILD"
}

# The same tests, the real program and its MSI, under Wine.
prueba_windows() {
    compila_windows
    con_wine ctest --test-dir "$WINDOWS" --output-on-failure -j "$JOBS"
}
etapa_de_prueba 20 "Windows bajo Wine (build-windows/)" \
    "Windows bajo Wine (build-windows/): el programa de Windows, sus pruebas, \
el programa del zip y el MSI bajo Wine." \
    prueba_windows
paquetes_de_etapa 20 "${PAQUETES_WINDOWS[@]}" "${PAQUETES_WINE[@]}"

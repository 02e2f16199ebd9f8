# Sourced by the scripts in scripts/ and bench/; does nothing by itself. It
# sets ROOT, BUILD (build/, or $CONVERSOR_BUILD), JOBS and PAQUETES_BASE, and
# defines the helpers they share: answering --help and refusing arguments a
# script does not take, installing the Debian packages that are missing
# (necesita_paquetes), and configuring and building a folder (compila).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=${CONVERSOR_BUILD:-$ROOT/build}
JOBS=$(nproc 2>/dev/null || echo 2)
ORDEN="$(basename "$(dirname "$0")")/$(basename "$0")"

WINDOWS=${CONVERSOR_BUILD_WINDOWS:-$ROOT/build-windows}
WEB=${CONVERSOR_BUILD_WEB:-$ROOT/build-web}

# What building the program and its pictures needs on Debian 12 (the icon
# generator draws the digits in Tahoma, or DejaVu where Tahoma is missing;
# Qt's CMake files look for xkbcommon's), and what building its tests and
# benchmarks needs besides: any build folder is configured with its tests.
PAQUETES_PROGRAMA=(g++ make cmake qt6-base-dev libxkbcommon-dev fonts-wine fonts-dejavu-core)
PAQUETES_BASE=("${PAQUETES_PROGRAMA[@]}" libgtest-dev libbenchmark-dev)
# The Windows build, cross-compiled (GoogleTest is built from its sources),
# and its Windows Installer package, compiled by wixl and read back by
# msiinfo; and what runs it: Wine on a virtual X server, driven and watched
# from outside.
PAQUETES_WINDOWS=(g++-mingw-w64-x86-64-posix googletest wixl msitools)
# The browser build (GoogleTest is built from its sources for its tests),
# and the three engines its tests run in: Chromium, with the accessibility
# bus that a screen reader hears the page on; Firefox ESR (over its own
# WebDriver BiDi); WebKitGTK's MiniBrowser through WebKitWebDriver, on a
# virtual X server whose focus xdotool gives it.
PAQUETES_WEB=(emscripten python3 python3-fonttools python3-brotli googletest)
PAQUETES_NAVEGADOR=(chromium dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 firefox-esr webkit2gtk-driver
                    xvfb xdotool)
PAQUETES_WINE=(wine wine64 xvfb xdotool imagemagick)
# The Orca screen reader, heard in the screen-reader scenes: it speaks
# through speech-dispatcher, with espeak-ng's voice into a null audio output.
PAQUETES_ORCA=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins xvfb xdotool)

# ayuda TEXT "$@": with -h or --help among the arguments, prints the usage
# line and TEXT, and ends.
ayuda() {
    local texto=$1 a
    shift
    for a; do
        case $a in
        -h | --help)
            printf '%s\n' "$texto" | fmt -w 78
            exit 0 ;;
        esac
    done
}

# rechaza ARGUMENT: ends with a line saying the argument is not taken.
rechaza() {
    echo "$ORDEN: no entiendo el argumento «$1»; $ORDEN --help explica el uso." >&2
    exit 2
}

# sin_argumentos TEXT "$@": for a script that takes no argument.
sin_argumentos() {
    ayuda "$@"
    [ $# -le 1 ] || rechaza "$2"
}

necesita_paquetes() {
    local faltan=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
    done
    [ ${#faltan[@]} -eq 0 ] && return 0
    local como=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            {
                echo "$ORDEN: faltan estos paquetes de Debian: ${faltan[*]}."
                echo "No hay sudo para instalarlos; instálelos como root con esta orden y vuelva a lanzar $ORDEN:"
                echo "  su -c 'apt-get install --no-install-recommends ${faltan[*]}'"
            } >&2
            exit 1
        fi
        como=(sudo)
    fi
    echo "Instalando paquetes de Debian: ${faltan[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -q)
    "${como[@]}" "${apt[@]}" update </dev/null
    "${como[@]}" "${apt[@]}" install -y --no-install-recommends "${faltan[@]}" </dev/null
}

# Whether DIR holds a build system made with the packages now installed: a
# folder configured before Qt was there, or whose configuring failed, does
# not; nor a Windows build configured before Wine was there to run its tests
# (./scripts/windows alone installs no Wine), or before wixl was there to
# make the MSI.
configurada() {
    [ -f "$1/CMakeCache.txt" ] && { [ -f "$1/Makefile" ] || [ -f "$1/build.ninja" ]; } &&
        ! grep -q '^Qt6_DIR:PATH=.*NOTFOUND$\|^benchmark_DIR:PATH=.*NOTFOUND$' "$1/CMakeCache.txt" &&
        ! { grep -q '^CONVERSOR_WINE:FILEPATH=.*NOTFOUND$' "$1/CMakeCache.txt" &&
            { command -v wine64 || [ -x /usr/lib/wine/wine64 ]; } >/dev/null; } &&
        ! { grep -q '^CONVERSOR_WIXL:FILEPATH=.*NOTFOUND$' "$1/CMakeCache.txt" && command -v wixl >/dev/null; }
}

# compila DIR [-DOPTION…] [TARGET…]: configures DIR with the options unless
# it is configured well already, then builds the targets named, or all.
compila() {
    local dir=$1 opciones=() objetivos=() a
    shift
    for a; do
        case $a in
        -D*) opciones+=("$a") ;;
        *) objetivos+=("$a") ;;
        esac
    done
    if ! configurada "$dir"; then
        [ -f "$dir/CMakeCache.txt" ] && echo "$dir se configuró antes sin lo que necesita: se configura de nuevo."
        cmake --fresh -S "$ROOT" -B "$dir" "${opciones[@]}"
    fi
    cmake --build "$dir" -j "$JOBS" ${objetivos[@]+--target "${objetivos[@]}"}
}

# compila_windows: the Windows build in build-windows/, with the pictures and
# the program's icon drawn by the native build's generator (Qt draws them).
compila_windows() {
    compila "$BUILD" iconos
    compila "$WINDOWS" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCONVERSOR_NATIVO="$BUILD"
}

# compila_web [TARGET…]: the browser build in build-web/, with the pictures
# drawn by the native build's generator; configured with its tests (each a
# page, run by CTest in headless Chromium), and built whole or the targets
# named. Two faults of Debian's emscripten 3.1.6 are worked round: its
# optimiser finds its JavaScript modules only on NODE_PATH, and its HTML
# output fails when optimised, so the page is made by
# platform/web/hace_pagina.py, with Debian's Python and its modules.
compila_web() {
    compila "$BUILD" iconos
    # A folder configured before without its tests gets them.
    if grep -q '^BUILD_TESTING:BOOL=OFF$' "$WEB/CMakeCache.txt" 2>/dev/null; then
        NODE_PATH=/usr/share/nodejs cmake -S "$ROOT" -B "$WEB" -DBUILD_TESTING=ON
    fi
    NODE_PATH=/usr/share/nodejs compila "$WEB" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DCONVERSOR_NATIVO="$BUILD" \
        -DPython3_EXECUTABLE=/usr/bin/python3 "$@"
}

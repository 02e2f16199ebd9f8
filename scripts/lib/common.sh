# Sourced by every script in scripts/ (run, test, package, capturas); does
# nothing by itself. It sets ROOT, BUILD (build/, or $CONVERSOR_BUILD), JOBS
# and PAQUETES_BASE, and defines two helpers: necesita_paquetes installs the
# Debian packages that are missing, and compila DIR configures DIR once and
# builds it.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=${CONVERSOR_BUILD:-$ROOT/build}
JOBS=$(nproc 2>/dev/null || echo 2)

WINDOWS=${CONVERSOR_BUILD_WINDOWS:-$ROOT/build-windows}

# What building and testing need on Debian 12.
PAQUETES_BASE=(g++ make cmake qt6-base-dev libgtest-dev libbenchmark-dev
               fonts-wine fonts-dejavu-core)
# The Windows build, cross-compiled (GoogleTest is built from its sources),
# and what runs it: Wine on a virtual X server, driven and watched from outside.
PAQUETES_WINDOWS=(g++-mingw-w64-x86-64-posix googletest)
PAQUETES_WINE=(wine wine64 xvfb xdotool imagemagick x11-utils)

necesita_paquetes() {
    local faltan=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
    done
    [ ${#faltan[@]} -eq 0 ] && return 0
    echo "Instalando paquetes de Debian: ${faltan[*]}"
    local como=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Faltan paquetes (${faltan[*]}) y no hay sudo: instálelos como root con apt-get." >&2
            exit 1
        fi
        como=(sudo)
    fi
    "${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
    "${como[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${faltan[@]}" </dev/null
}

# compila DIR [cmake options…]: configures once, then builds incrementally.
compila() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" "$@"
    fi
    cmake --build "$dir" -j "$JOBS"
}

# compila_windows: the Windows build in build-windows/, with the pictures and
# the program's icon drawn by the native build's generator (Qt draws them).
compila_windows() {
    if [ ! -f "$BUILD/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$BUILD"
    fi
    cmake --build "$BUILD" -j "$JOBS" --target iconos
    if [ ! -f "$WINDOWS/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$WINDOWS" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
              -DCMAKE_BUILD_TYPE=Release -DCONVERSOR_NATIVO="$BUILD"
    fi
    cmake --build "$WINDOWS" -j "$JOBS"
}

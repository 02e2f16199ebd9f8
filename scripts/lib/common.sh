# Sourced by the scripts in scripts/ and bench/; does nothing by itself. It
# sets ROOT, BUILD (build/, or $CONVERSOR_BUILD) and JOBS, and defines the
# helpers they share: answering --help and refusing arguments a script does
# not take, installing the Debian packages that are missing
# (necesita_paquetes), configuring and building a folder (compila), and the
# test run's stages (etapa_de_prueba). Then it sources each backend's part,
# scripts/lib/<backend>.sh for each folder of platform/ with a
# backend.cmake: its build folders, its packages (PAQUETES_BASE, what any
# build folder needs, is the native Qt build's), the builds it makes and
# its stages of the test run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=${CONVERSOR_BUILD:-$ROOT/build}
JOBS=$(nproc 2>/dev/null || echo 2)
ORDEN="$(basename "$(dirname "$0")")/$(basename "$0")"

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

# Whether DIR holds a build system made with the packages now installed,
# as each backend's part judges it (configurada_<backend> DIR): a folder
# whose configuring failed does not, nor one configured before a package
# it looks for was there.
configurada() {
    [ -f "$1/CMakeCache.txt" ] && { [ -f "$1/Makefile" ] || [ -f "$1/build.ninja" ]; } || return 1
    local b
    for b in "${PLATAFORMAS[@]}"; do
        ! declare -F "configurada_$b" >/dev/null || "configurada_$b" "$1" || return 1
    done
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

# prueba DIR [-DOPTION…] [TARGET…]: compila, then every test of the folder.
prueba() {
    compila "$1" "${@:2}"
    ctest --test-dir "$1" --output-on-failure -j "$JOBS"
}

# etapa_de_prueba ORDER NAME HELP COMMAND…: a stage of the test run
# (scripts/test), registered by a backend's part: the command, run as the
# stage NAME. Stages run by ORDER, the lowest first, which is the one
# CONVERSOR_RAPIDO=1 runs alone; HELP is what scripts/test --help says of
# it. paquetes_de_etapa ORDER PACKAGE…: the Debian packages the stage
# needs, installed before the run starts.
ETAPA_NOMBRE=() ETAPA_AYUDA=() ETAPA_ORDEN=() ETAPA_PAQUETES=()
etapa_de_prueba() {
    ETAPA_NOMBRE[$1]=$2
    ETAPA_AYUDA[$1]=$3
    ETAPA_ORDEN[$1]=$(printf '%q ' "${@:4}")
}
paquetes_de_etapa() {
    ETAPA_PAQUETES[$1]="${ETAPA_PAQUETES[$1]:-} ${*:2}"
}

# Each backend's part.
PLATAFORMAS=()
for parte in "$ROOT"/platform/*/backend.cmake; do
    parte=${parte%/backend.cmake}
    PLATAFORMAS+=("${parte##*/}")
    # shellcheck source=/dev/null
    [ ! -f "$ROOT/scripts/lib/${parte##*/}.sh" ] || source "$ROOT/scripts/lib/${parte##*/}.sh"
done
unset parte

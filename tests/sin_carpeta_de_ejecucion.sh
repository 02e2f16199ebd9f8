#!/usr/bin/env bash
# Starts the real window on a virtual X display with no runtime folder to
# use (XDG_RUNTIME_DIR unset, as under xvfb-run, su or ssh, or naming a
# folder that is not there): the window opens, and the program makes no
# folder (neither the one named nor $TMPDIR/runtime-USER) and writes nothing
# on standard error.
#
#   sin_carpeta_de_ejecucion.sh PROGRAM ICONS_DIR
set -euo pipefail
programa=$(realpath "$1")
iconos=$(realpath "$2")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "falta $tool (paquetes xvfb, xdotool)"; exit 1; }
done
source "$(dirname "$0")/../scripts/lib/xvfb.sh"
tmp=$(mktemp -d)
app=''
trap '[ -z "$app" ] || kill "$app" 2>/dev/null; para_xvfb; rm -rf "$tmp"' EXIT
arranca_xvfb

fallos=0
# prueba WHAT [XDG_RUNTIME_DIR=…]: the program with an empty TMPDIR of its own.
prueba() {
    local que=$1
    shift
    rm -rf "$tmp/temporal" "$tmp/casa" "$tmp/falta" && mkdir "$tmp/temporal" "$tmp/casa"
    (cd "$iconos" && exec env -i PATH=/usr/bin:/bin HOME="$tmp/casa" DISPLAY="$DISPLAY" \
        TMPDIR="$tmp/temporal" "$@" "$programa") >/dev/null 2>"$tmp/errores" &
    app=$!
    if ! timeout 30 xdotool search --sync --onlyvisible --name 'Decimal a Binaria$' >/dev/null; then
        echo "$que: the window did not come up"
        fallos=1
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=''
    local hechas
    hechas=$(find "$tmp/temporal" "$tmp/casa" "$tmp/falta" -mindepth 0 2>/dev/null |
        grep -vx "$tmp/temporal\|$tmp/casa" || true)
    if [ -n "$hechas" ]; then
        echo "$que: the program made $hechas"
        fallos=1
    fi
    if [ -s "$tmp/errores" ]; then
        echo "$que: the program wrote on standard error:"
        cat "$tmp/errores"
        fallos=1
    fi
}

prueba "XDG_RUNTIME_DIR unset"
prueba "XDG_RUNTIME_DIR naming a missing folder" XDG_RUNTIME_DIR="$tmp/falta"
prueba "XDG_RUNTIME_DIR under a missing folder" XDG_RUNTIME_DIR="$tmp/falta/runtime"
[ "$fallos" -eq 0 ] && echo "no runtime folder made, nothing written, in all three cases"
exit "$fallos"

#!/usr/bin/env bash
# Starts the real window on a virtual X display with no runtime folder to
# use (XDG_RUNTIME_DIR unset, as under xvfb-run, su or ssh, or naming a
# folder that is not there), or one Qt would not take as it is (open to
# others, or a link to a good one): the window opens, and the program makes
# no folder (neither the one named nor $TMPDIR/runtime-USER), changes
# nothing of the folder there, and writes nothing on standard error.
#
#   sin_carpeta_de_ejecucion.sh PROGRAM ICONS_DIR
set -euo pipefail
programa=$(realpath "$1")
iconos=$(realpath "$2")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "falta $tool (paquetes xvfb, xdotool)"; exit 1; }
done
source "$(dirname "$0")/../../../scripts/lib/xvfb.sh"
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
    local antes
    antes=$(stat -c '%A %N' "$tmp/abierta" "$tmp/enlace" "$tmp/buena")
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
    if [ "$(stat -c '%A %N' "$tmp/abierta" "$tmp/enlace" "$tmp/buena")" != "$antes" ] ||
        [ -n "$(find "$tmp/abierta" "$tmp/buena" -mindepth 1)" ]; then
        echo "$que: the program changed the folders there:"
        stat -c '%A %N' "$tmp/abierta" "$tmp/enlace" "$tmp/buena"
        find "$tmp/abierta" "$tmp/buena" -mindepth 1
        fallos=1
    fi
    if [ -s "$tmp/errores" ]; then
        echo "$que: the program wrote on standard error:"
        cat "$tmp/errores"
        fallos=1
    fi
}

# A folder open to others, and a link to one for the user alone.
mkdir -m 0755 "$tmp/abierta"
mkdir -m 0700 "$tmp/buena"
ln -s buena "$tmp/enlace"

prueba "XDG_RUNTIME_DIR unset"
prueba "XDG_RUNTIME_DIR naming a missing folder" XDG_RUNTIME_DIR="$tmp/falta"
prueba "XDG_RUNTIME_DIR under a missing folder" XDG_RUNTIME_DIR="$tmp/falta/runtime"
prueba "XDG_RUNTIME_DIR naming a folder open to others" XDG_RUNTIME_DIR="$tmp/abierta"
prueba "XDG_RUNTIME_DIR naming a link to a good folder" XDG_RUNTIME_DIR="$tmp/enlace"
[ "$fallos" -eq 0 ] && echo "no runtime folder made or changed, nothing written, in all five cases"
exit "$fallos"

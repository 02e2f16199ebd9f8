#!/usr/bin/env bash
# Starts the real window on a virtual X display with no D-Bus session bus
# and an empty home folder: it must open, start no bus of its own (which
# would write under the home folder and outlive it) and leave the folder
# empty.
#
#   sin_bus.sh PROGRAM ICONS_DIR
set -euo pipefail
programa=$1
iconos=$2
command -v Xvfb >/dev/null || { echo "falta Xvfb (paquete xvfb)"; exit 1; }
source "$(dirname "$0")/../../../scripts/lib/xvfb.sh"
casa=$(mktemp -d)
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; para_xvfb; rm -rf "$casa"' EXIT
arranca_xvfb

cd "$iconos"
env -i PATH=/usr/bin:/bin HOME="$casa" DISPLAY="$DISPLAY" "$programa" &
app=$!
sleep 2
kill -0 "$app" 2>/dev/null || { echo "the program did not stay open"; exit 1; }
if [ -n "$(find "$casa" -mindepth 1)" ]; then
    echo "the program wrote under its home folder:"
    find "$casa" -mindepth 1
    exit 1
fi
echo "opened without a session bus and wrote nothing"

#!/usr/bin/env bash
# lector.sh PROGRAM ICON_FOLDER: runs lector.py on a virtual X server of its
# own and a private session bus, on which the accessibility bus starts.
# With CONVERSOR_ORCA=FILE the Orca screen reader listens too, writing its
# debug log (what it speaks among it) to FILE (scripts/orca).
set -euo pipefail

for Orden in Xvfb xdotool dbus-run-session; do
    command -v "$Orden" >/dev/null || { echo "falta $Orden (paquetes xvfb, xdotool, dbus-daemon)" >&2; exit 1; }
done
# The Debian Python, whatever python3 comes first on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "falta pyatspi (paquetes python3-pyatspi, gir1.2-atspi-2.0, at-spi2-core)" >&2; exit 1; }

source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
Temporal=$(mktemp -d)
trap 'para_xvfb; rm -rf "$Temporal"' EXIT
arranca_xvfb -screen 0 1024x768x24

mkdir -m 700 "$Temporal/run"
export XDG_RUNTIME_DIR=$Temporal/run
unset DBUS_SESSION_BUS_ADDRESS
Lector=$(dirname "$0")/lector.py
if [ -z "${CONVERSOR_ORCA:-}" ]; then
    dbus-run-session -- /usr/bin/python3 "$Lector" "$1" "$2"
else
    export Lector
    dbus-run-session -- bash -c '
        orca --replace --debug-file="$CONVERSOR_ORCA" >/dev/null 2>&1 &
        Orca=$!
        for _ in $(seq 300); do grep -qs "SPEECH OUTPUT" "$CONVERSOR_ORCA" && break; sleep 0.1; done
        r=0
        /usr/bin/python3 "$Lector" "$0" "$1" || r=$?
        kill "$Orca"
        exit $r' "$1" "$2"
fi

#!/usr/bin/env bash
# lector.sh PAGE: the screen-reader scenes (tests/lector/escenas.txt) played
# against the page conversor.html, opened from file:// in headless Chromium
# (tests/lector/lector.py with CONVERSOR_PAGINA=1), inside a private session
# bus, on which the accessibility bus starts. Headless Chromium needs no X
# server to tell AT-SPI what the page tells a screen reader. With
# CONVERSOR_ORCA=FILE, the Orca screen reader listens too, and the browser
# and Orca share a virtual X server (scripts/orca, and the test run).
set -euo pipefail

command -v dbus-run-session >/dev/null || { echo "falta dbus-run-session (paquete dbus-daemon)" >&2; exit 1; }
# The Debian Python, whatever python3 comes first on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "falta pyatspi (paquetes python3-pyatspi, gir1.2-atspi-2.0, at-spi2-core)" >&2; exit 1; }
[ -f "${1:-}" ] || { echo "Uso: tests/apoyo/web/lector.sh PÁGINA (build-web/conversor.html)" >&2; exit 2; }

Temporal=$(mktemp -d)
trap 'rm -rf "$Temporal"' EXIT
mkdir -m 700 "$Temporal/run"
export XDG_RUNTIME_DIR=$Temporal/run CONVERSOR_PAGINA=1
# Chromium opens its side of AT-SPI only when the session says accessibility
# is on, as a desktop does for a screen reader (the GNOME setting, or this);
# a bare session, as on a fresh machine, does not say it.
export ACCESSIBILITY_ENABLED=1
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
if [ -n "${CONVERSOR_ORCA:-}" ]; then
    # With Orca listening (CONVERSOR_ORCA=FILE, its debug log): Orca hears
    # the browser on a virtual X server (tests/lector/lector.sh).
    bash "$(dirname "$0")/../../lector/lector.sh" "$1" -
    exit
fi
unset DISPLAY
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/../../lector/lector.py" "$1"

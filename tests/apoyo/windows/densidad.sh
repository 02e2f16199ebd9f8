#!/usr/bin/env bash
# Runs a Windows test program under Wine on a screen of DPI dots per inch,
# with CONVERSOR_DPI telling the tests so. Wine takes the screen's density
# from HKCU\Control Panel\Desktop, LogPixels, as each program starts; the
# setting is the prefix's own again at the end, whatever happens.
#
#   densidad.sh DPI WINE PROGRAM [ARGUMENT…]
# Needs DISPLAY and WINEPREFIX (scripts/lib/wine.sh sets them up).
set -euo pipefail
dpi=$1
shift
clave='HKCU\Control Panel\Desktop'
antes=$(wine reg query "$clave" /v LogPixels 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_DWORD *//p' || true)
termina() {
    if [ -n "$antes" ]; then
        wine reg add "$clave" /v LogPixels /t REG_DWORD /d "$((antes))" /f
    else
        wine reg delete "$clave" /v LogPixels /f
    fi >/dev/null 2>&1 || true
}
trap termina EXIT
wine reg add "$clave" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
CONVERSOR_DPI=$dpi "$@"

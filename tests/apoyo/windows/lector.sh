#!/usr/bin/env bash
# The screen-reader scenes of tests/lector/escenas.txt with the Windows
# program under Wine, heard by the MSAA listener (oyente.exe) as NVDA would
# be told, driven from outside by the keyboard (xdotool): tests/lector/lector.py
# with CONVERSOR_OYENTE set.
#
#   lector.sh CONVERSOR_EXE OYENTE_EXE ICON_FOLDER
# Needs DISPLAY and WINEPREFIX (scripts/lib/wine.sh sets them up).
set -euo pipefail
CONVERSOR_OYENTE=$2 exec /usr/bin/python3 "$(dirname "$0")/../../lector/lector.py" "$1" "$3"

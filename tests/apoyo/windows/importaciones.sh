#!/usr/bin/env bash
# conversor.exe runs on a bare Windows: it is a windowed program (no console)
# that imports only DLLs that come with Windows, and it carries its icon and
# version information. It has no manifest, so the system's controls keep
# their classic look (a manifest would be the way to ask for the visual
# styles), and it tells the system it lays itself out for each screen's
# density: it looks up the call that says so as it starts (Wine draws every
# program as an aware one, so no test under Wine can tell). And it stays small: under 350 KB (its largest icon
# image stored as PNG; test_recursos_windows checks how).
#
#   importaciones.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
exe=$2
cabeceras=$("$objdump" -p "$exe")

del_sistema='^(kernel32|user32|gdi32|msvcrt|advapi32|shell32|ole32|oleaut32|oleacc|comctl32|comdlg32|ws2_32|bcrypt|ntdll)\.dll$'
fallos=0
while read -r dll; do
    if ! grep -Eqi "$del_sistema" <<<"$dll"; then
        echo "imports $dll, which does not come with Windows"
        fallos=1
    fi
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$cabeceras")
grep -q 'Subsystem.*(Windows GUI)' <<<"$cabeceras" || { echo "not a windowed program"; fallos=1; }
# The resource types at the top of the resource tree: 0x0e the icon group, 0x10 the version.
tipos=$(sed -n 's/^[0-9a-f]*   Entry: ID: 0x0000\([0-9a-f]*\),.*/\1/p' <<<"$cabeceras")
grep -qx 0e <<<"$tipos" || { echo "no application icon"; fallos=1; }
grep -qx 10 <<<"$tipos" || { echo "no version information"; fallos=1; }
! grep -qx 18 <<<"$tipos" || { echo "a manifest, which could turn the visual styles on"; fallos=1; }
grep -qa SetProcessDpiAwarenessContext "$exe" || { echo "does not tell the system it is aware of dense screens"; fallos=1; }
tamano=$(stat -c %s "$exe")
[ "$tamano" -lt $((350 * 1024)) ] || { echo "conversor.exe takes $tamano bytes, over 350 KB"; fallos=1; }
exit $fallos

#!/usr/bin/env bash
# The MSI as a school's IT deploys it, under Wine's own Windows Installer
# (msiexec), silently: installed, the program's files are in Program
# Files\conversor as in the zip, its Start-menu shortcut starts it there,
# and the uninstall entry says its name, version and publisher, with its
# icon; the program started as the shortcut says shows its first moment as
# the native window does (leccion.sh). The next version installs over it as
# an upgrade: one entry, the new version, nothing of the old one left; and
# the old one does not install over the new.
# Uninstalled, nothing of it is left: no file, no shortcut, no registry
# value naming it.
#
#   msi.sh MSI NEXT_MSI ZIP SHORTCUT_READER NATIVE_BUILD
# SHORTCUT_READER is acceso_directo.exe. Needs DISPLAY and WINEPREFIX
# (scripts/lib/wine.sh sets them up), and the prefix to itself: nothing
# else may install, or start windows, meanwhile.
set -euo pipefail
msi=$1 siguiente=$2 zip=$3 lector=$4 nativo=$5
aqui=$(cd "$(dirname "$0")" && pwd)
trabajo=$(mktemp -d)
# Wine's shell would also put each shortcut made into the Linux desktop's
# menus, in the home folder (winemenubuilder): not from a test.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

propiedad() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v p="$2" '$1 == p { print $2 }'; }
nombre=$(propiedad "$msi" ProductName)
codigo=$(propiedad "$msi" ProductCode)
version=$(propiedad "$msi" ProductVersion)
codigo_siguiente=$(propiedad "$siguiente" ProductCode)
version_siguiente=$(propiedad "$siguiente" ProductVersion)
mejora=$(propiedad "$msi" UpgradeCode)
carpeta='C:\Program Files\conversor'
programa="$carpeta\\conversor.exe"
instalada=$(winepath -u "$carpeta")

# comprimido {GUID}: the GUID as Windows Installer writes it in its registry
# keys: each of its first three groups, then each of its last eight bytes,
# with its hexadecimal digits backwards.
comprimido() {
    local g=${1//[\{\}-]/} salida='' p=0 n i
    for n in 8 4 4 2 2 2 2 2 2 2 2; do
        for ((i = p + n - 1; i >= p; i--)); do salida+=${g:i:1}; done
        p=$((p + n))
    done
    echo "$salida"
}

# Whatever happens, the prefix is left without the program for the tests after this one.
termina() {
    local c
    for c in "$codigo" "$codigo_siguiente"; do
        timeout 120 wine msiexec /x "$c" /qn >/dev/null 2>&1 || true
    done
    rm -rf "$trabajo"
}
trap termina EXIT

# msiexec ARGUMENT…: Windows Installer, quiet and logged; fails with the
# end of its log when the installer does.
registro=$(winepath -w "$trabajo/msiexec.log")
msiexec() {
    local rc=0
    timeout 120 wine msiexec "$@" /qn /l*v "$registro" </dev/null >/dev/null 2>&1 || rc=$?
    [ "$rc" -ne 124 ] || { echo "msiexec $1 waited for ever: a window, under /qn?"; return 1; }
    if [ "$rc" -ne 0 ]; then
        # The status is the last byte of Windows Installer's error code
        # (102 for 1638, another version of the same product installed).
        echo "msiexec $* failed (status $rc); the end of its log:"
        iconv -f WINDOWS-1252 -t UTF-8 "$trabajo/msiexec.log" | tail -30
        return 1
    fi
}

# exporta KEY: the key and those under it as text (reg export writes
# UTF-16), nothing when the key is not there.
reg_archivo=$(winepath -w "$trabajo/clave.reg")
exporta() {
    rm -f "$trabajo/clave.reg"
    wine reg export "$1" "$reg_archivo" /y /reg:64 >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$trabajo/clave.reg" | tr -d '\r'
}
# valores: every value of the machine's and the user's software settings, a
# line each after its key, sorted.
valores() {
    { exporta 'HKLM\Software'; exporta 'HKCU\Software'; } | awk '/^\[/ { clave = $0; next } NF { print clave "\t" $0 }' |
        LC_ALL=C sort
}
# valor TEXT NAME: the string value NAME of the first key in TEXT.
valor() { sed -n "s/^\"$2\"=\"\(.*\)\"\$/\1/p" <<<"$1" | head -1; }

# The files unzipped from the zip, as a teacher would have them.
cmake -E chdir "$trabajo" cmake -E tar xf "$zip"
del_zip=$(ls -d "$trabajo"/conversor-*-windows)

# instalado VERSION CODE: installed as that version, the only one. Sets
# destino and inicio, what the shortcut starts and where.
destino= inicio=
instalado() {
    local version=$1 codigo=$2 fallos=0 entradas texto icono lineas
    # The uninstall entry.
    entradas=$(exporta 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' |
        awk -v n="\"DisplayName\"=\"$nombre\"" '/^\[/ { clave = $0 } $0 == n { print clave }')
    if [ "$entradas" != "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$codigo]" ]; then
        echo "the uninstall entries named «$nombre» are not $codigo alone:"
        echo "${entradas:-none}"
        fallos=1
    fi
    texto=$(exporta "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$codigo")
    [ "$(valor "$texto" DisplayVersion)" = "$version" ] ||
        { echo "the uninstall entry's version is «$(valor "$texto" DisplayVersion)», not $version"; fallos=1; }
    [ "$(valor "$texto" Publisher)" = "Equipo de conversor" ] ||
        { echo "the uninstall entry's publisher is «$(valor "$texto" Publisher)»"; fallos=1; }
    # Its icon, which Windows Installer keeps in a folder of its own.
    icono=$(valor "$(exporta "HKLM\\Software\\Classes\\Installer\\Products\\$(comprimido "$codigo")")" ProductIcon)
    icono=${icono//\\\\/\\}
    if [ -z "$icono" ] || ! cmp -s "$(winepath -u "$icono")" "$nativo/icons/aplicacion/conversor.ico"; then
        echo "the uninstall entry's icon («$icono») is not the program's"
        fallos=1
    fi
    # The upgrade code knows this version alone.
    texto=$(exporta "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UpgradeCodes\\$(comprimido "$mejora")")
    [ "$(grep '^"' <<<"$texto")" = "\"$(comprimido "$codigo")\"=\"\"" ] ||
        { echo "the upgrade code's products are not this version alone:"; echo "${texto:-none}"; fallos=1; }

    # The files: the zip's, and none else.
    if [ ! -d "$instalada" ]; then
        echo "no $carpeta"
        fallos=1
    elif ! diff <(ls "$del_zip") <(ls "$instalada") >"$trabajo/diferencias"; then
        echo "$carpeta does not hold the zip's files (< only in the zip, > only installed):"
        cat "$trabajo/diferencias"
        fallos=1
    else
        for f in "$del_zip"/*; do
            cmp -s "$f" "$instalada/${f##*/}" || { echo "${f##*/} is not the zip's"; fallos=1; }
        done
    fi

    # The shortcut, as the shell reads it.
    lineas=$(wine "$lector" | tr -d '\r')
    if [ "$(wc -l <<<"$lineas")" -ne 1 ] || [ -z "$lineas" ]; then
        echo "not one Start-menu shortcut «$nombre» but:"
        echo "${lineas:-none}"
        fallos=1
    else
        IFS=$'\t' read -r _ destino inicio <<<"$lineas"
        inicio=${inicio%\\}
        [ "$destino" = "$programa" ] || { echo "the shortcut starts «$destino», not $programa"; fallos=1; }
        [ "$inicio" = "$carpeta" ] || { echo "the shortcut starts it in «$inicio», not $carpeta"; fallos=1; }
    fi
    return "$fallos"
}

# nada_nuestro: nothing of the program in the prefix, as at first.
nada_nuestro() {
    local fallos=0 c
    [ ! -e "$instalada" ] || { echo "$carpeta is still there:"; ls "$instalada"; fallos=1; }
    [ -z "$(wine "$lector" | tr -d '\r')" ] || { echo "a Start-menu shortcut is still there"; fallos=1; }
    for c in "$codigo" "$codigo_siguiente"; do
        [ ! -e "$(winepath -u "C:\\windows\\Installer\\$c")" ] || { echo "Windows Installer still keeps $c's icon"; fallos=1; }
    done
    # No registry value names the program's codes, name or folder. And
    # none of those new since before it was installed (Wine's services add
    # some of their own meanwhile) names it, or is Windows Installer's (it
    # leaves the keys it made for itself, empty).
    valores >"$trabajo/valores"
    {
        grep -F -i -e "$codigo" -e "$(comprimido "$codigo")" -e "$codigo_siguiente" -e "$(comprimido "$codigo_siguiente")" \
            -e "$mejora" -e "$(comprimido "$mejora")" -e "$nombre" -e 'Program Files\\conversor' "$trabajo/valores"
        [ ! -f "$trabajo/valores_antes" ] ||
            LC_ALL=C comm -13 "$trabajo/valores_antes" "$trabajo/valores" |
            grep -F -i -e conversor -e '\Installer\' -e '\Uninstall\'
    } | LC_ALL=C sort -u >"$trabajo/restos" || true
    [ ! -s "$trabajo/restos" ] || { echo "the registry still has:"; cat "$trabajo/restos"; fallos=1; }
    # No file left either: the prefix's files as before the program was
    # installed, but for Windows Installer's own folder, made at the first
    # install, and the temporary files.
    find "$WINEPREFIX/drive_c" ! -path '*/Temp/*' ! -path '*/windows/temp/*' ! -path '*/windows/Installer' |
        sort >"$trabajo/archivos"
    if [ -f "$trabajo/archivos_antes" ] && ! diff "$trabajo/archivos_antes" "$trabajo/archivos" >"$trabajo/diferencias"; then
        echo "the prefix's files are not as before (> new):"
        cat "$trabajo/diferencias"
        fallos=1
    fi
    return "$fallos"
}

nada_nuestro || { echo "the prefix had the program before it was installed"; exit 1; }
mv "$trabajo/archivos" "$trabajo/archivos_antes"
mv "$trabajo/valores" "$trabajo/valores_antes"

msiexec /i "$(winepath -w "$msi")"
instalado "$version" "$codigo"
echo "$version installed"
# Started as the shortcut says: its target, in its folder.
bash "$aqui/leccion.sh" --acceso "$destino" "$inicio" "$nativo"

msiexec /i "$(winepath -w "$siguiente")"
instalado "$version_siguiente" "$codigo_siguiente"
# Not a file, key or value names the version before.
restos=$(exporta 'HKLM\Software' | grep -F -i -e "$codigo" -e "$(comprimido "$codigo")" || true)
[ -z "$restos" ] || { echo "the registry still names $version:"; echo "$restos"; exit 1; }
[ ! -e "$(winepath -u "C:\\windows\\Installer\\$codigo")" ] || { echo "Windows Installer still keeps $version's icon"; exit 1; }
echo "$version_siguiente installed over $version"
# The older version does not install over the newer: Windows Installer
# refuses it, 1603 (status 67), and the newer stays as it was.
rc=0
timeout 120 wine msiexec /i "$(winepath -w "$msi")" /qn </dev/null >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 67 ] || { echo "$version over $version_siguiente: msiexec ended with status $rc, not 67 (1603, refused)"; exit 1; }
instalado "$version_siguiente" "$codigo_siguiente"
echo "$version refused over $version_siguiente"

msiexec /x "$(winepath -w "$siguiente")"
nada_nuestro
echo "uninstalled: nothing of it is left"

#!/usr/bin/env bash
# The MSI read back with msiinfo, as Windows Installer will read it: its
# summary (a 64-bit package of this version), and its tables holding
# together: every file of the zip, each installed in Program
# Files\conversor with the one feature; the Start-menu shortcut a plain
# one to the program, starting it in the program's own folder; the uninstall
# entry's icon; the upgrade of any older version of the same upgrade code,
# removed before this one installs, and no install over a newer one; the
# next version, a new product code and the same upgrade code. And the build
# fails on a warning of wixl's: a source it warns about leaves no package.
# (wixl gives every package a new package code of its own, whatever the
# source says.)
#
#   paquete_msi.sh MSI NEXT_MSI ZIP WARNING_WXS BUILD_COMMAND…
# BUILD_COMMAND is the MSI's build (instalador/wixl.cmake) without its
# output and its script; it is run with WARNING_WXS as the source.
set -euo pipefail
msi=$1 siguiente=$2 zip=$3 aviso=$4
shift 4
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
fallos=0
falla() { echo "$*"; fallos=1; }

# tabla MSI TABLE: its rows, tab-separated, without the three heading lines.
tabla() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
propiedad() { tabla "$1" Property | awk -F'\t' -v p="$2" '$1 == p { print $2 }'; }
resumen() { msiinfo suminfo "$1" | sed -n "s/^$2: //p"; }
guid='^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$'

version=$(propiedad "$msi" ProductVersion)
nombre=$(propiedad "$msi" ProductName)
[ "$(resumen "$msi" Subject)" = "$nombre $version" ] || falla "the summary's subject is «$(resumen "$msi" Subject)»"
[[ $(resumen "$msi" Template) == x64\;* ]] || falla "not a 64-bit package: template «$(resumen "$msi" Template)»"
[ "$(propiedad "$msi" ALLUSERS)" = 1 ] || falla "not installed for every user of the PC (ALLUSERS)"

# The next version: another product, the same upgrade code.
mejora=$(propiedad "$msi" UpgradeCode)
grep -Eq "$guid" <<<"$mejora" || falla "no upgrade code"
[ "$(propiedad "$siguiente" UpgradeCode)" = "$mejora" ] || falla "the next version has another upgrade code"
[ "$(propiedad "$siguiente" ProductCode)" != "$(propiedad "$msi" ProductCode)" ] ||
    falla "the next version has the same product code: it would not install over this one"

# The files: the zip's, every one in the folder Program Files\conversor,
# and in the feature installed.
cmake -E chdir "$trabajo" cmake -E tar xf "$zip"
diff <(ls "$trabajo"/conversor-*-windows) <(tabla "$msi" File | cut -f3 | sort) >"$trabajo/diferencias" ||
    { falla "the package's files are not the zip's (< only in the zip, > only in the package):"; cat "$trabajo/diferencias"; }
carpeta=$(tabla "$msi" Directory | awk -F'\t' '$2 == "ProgramFiles64Folder" && $3 == "conversor" { print $1 }')
[ -n "$carpeta" ] || falla "no folder conversor in Program Files"
# And each has a GUID: Windows Installer keeps no count of a component
# without one, and never removes it.
while IFS=$'\t' read -r componente id directorio; do
    [ "$directorio" = "$carpeta" ] || falla "$componente installs into $directorio"
    tabla "$msi" FeatureComponents | cut -f2 | grep -qx "$componente" || falla "$componente is in no feature"
    grep -Eq "$guid" <<<"$id" || falla "$componente has no GUID: it would stay after an uninstall"
done < <(tabla "$msi" Component | cut -f1-3 | sed 's/\t\t/\t-\t/')
tabla "$msi" Feature | awk -F'\t' '$6 != 1 { exit 1 }' || falla "a feature that does not install by itself"

# The shortcut: a plain one (an advertised shortcut's target is a feature),
# to conversor.exe, started in the folder the program is installed in.
archivo=$(tabla "$msi" File | awk -F'\t' '$3 == "conversor.exe" { print $1 }')
componente=$(tabla "$msi" File | awk -F'\t' '$3 == "conversor.exe" { print $2 }')
directorio=$(tabla "$msi" Component | awk -F'\t' -v c="$componente" '$1 == c { print $3 }')
campo() { tabla "$msi" Shortcut | head -1 | cut -f"$1"; }
menu=$(campo 2) nombre_acceso=$(campo 3) destino=$(campo 5) inicio=$(campo 12)
[ "$menu" = ProgramMenuFolder ] || falla "the shortcut is in $menu, not the Start menu's programs"
[ "$nombre_acceso" = "$nombre" ] || falla "the shortcut is named «$nombre_acceso», not «$nombre»"
[ "$destino" = "[#$archivo]" ] || falla "the shortcut's target is «$destino», not conversor.exe ([#$archivo])"
[ "$inicio" = "$directorio" ] || falla "the shortcut starts the program in «$inicio», not in its folder ($directorio)"
[ "$(tabla "$msi" Shortcut | wc -l)" -eq 1 ] || falla "not one shortcut"

# The uninstall entry's icon is in the package.
icono=$(propiedad "$msi" ARPPRODUCTICON)
tabla "$msi" Icon | cut -f1 | grep -qx "$icono" || falla "the uninstall entry's icon «$icono» is not in the package"

# Any older version of the same upgrade code is found, and removed right
# after InstallValidate, before anything of this one is installed.
awk -F'\t' -v m="$mejora" -v v="$version" '$1 == m && $3 == v && int($5 / 2) % 2 == 0 { ok = 1 } END { exit !ok }' \
    <(tabla "$msi" Upgrade) || falla "no upgrade row that removes the older versions of $mejora"
# A newer version of it installed is found, and stops this one.
nueva=$(tabla "$msi" Upgrade | awk -F'\t' -v m="$mejora" -v v="$version" '$1 == m && $2 == v && int($5 / 2) % 2 == 1 { print $7 }')
[ -n "$nueva" ] && tabla "$msi" LaunchCondition | cut -f1 | grep -qx "NOT $nueva" ||
    falla "a newer version installed does not stop this one (no launch condition on ${nueva:-an upgrade row})"
secuencia() { tabla "$msi" InstallExecuteSequence | awk -F'\t' -v a="$1" '$1 == a { print $3 }'; }
quita=$(secuencia RemoveExistingProducts)
[ -n "$quita" ] && [ "$quita" -gt "$(secuencia InstallValidate)" ] && [ "$quita" -lt "$(secuencia InstallInitialize)" ] ||
    falla "the older version is not removed between InstallValidate and InstallInitialize (RemoveExistingProducts: ${quita:-none})"

# A source wixl warns about fails, and leaves no package.
if "$@" -DWXS="$aviso" -DSALIDA="$trabajo/aviso.msi" -P "$(dirname "$0")/../../../instalador/wixl.cmake" \
        >"$trabajo/salida" 2>&1; then
    falla "the build made a package from a source wixl warns about:"
    cat "$trabajo/salida"
elif [ -e "$trabajo/aviso.msi" ]; then
    falla "a failed build left its package"
fi
exit "$fallos"

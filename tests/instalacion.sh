#!/usr/bin/env bash
# Installs the build into a scratch folder and checks it as a desktop would:
# the menu entry and the metainfo validate, the entry's program exists, and
# the folder it starts the program in holds every picture, which the real
# window loads there without a single error.
#
#   instalacion.sh BUILD_DIR CAPTURAS_PROGRAM
set -euo pipefail
build=$1
capturas=$2
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "falta $tool (paquetes desktop-file-utils y appstream)"; exit 1; }
done
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

DESTDIR="$dest" cmake --install "$build" >/dev/null
entrada=$(find "$dest" -path '*/share/applications/es.conversor.Conversor.desktop')
metainfo=$(find "$dest" -path '*/share/metainfo/es.conversor.Conversor.metainfo.xml')
desktop-file-validate "$entrada"
appstreamcli validate --no-net "$metainfo"

programa=$(sed -n 's/^Exec=//p' "$entrada")
carpeta=$(sed -n 's/^Path=//p' "$entrada")
[ -x "$dest$programa" ] || { echo "Exec=$programa is not installed"; exit 1; }
[ "$(find "$dest$carpeta" -name '*.ico' | wc -l)" -eq 21 ] || { echo "Path=$carpeta lacks icons"; exit 1; }
find "$dest" -path '*/icons/hicolor/*/apps/es.conversor.Conversor.png' | grep -q . || { echo "no application icon"; exit 1; }

QT_QPA_PLATFORM=offscreen "$capturas" "$dest$carpeta" "$dest/capturas" >/dev/null
echo "installed layout is complete"

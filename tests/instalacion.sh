#!/usr/bin/env bash
# Installs the build into a scratch folder and checks it as a desktop would:
# the menu entry and the metainfo validate, the entry's command is the
# installed launcher, the folder the launcher starts the program in holds
# every picture, which the real window loads there without a single error,
# and the command typed in another folder opens the window with no error box.
#
# With "cmake" the tree is what `cmake --install` puts in place; with "deb"
# it is the Debian package made from the build, which lintian must accept
# with no error and no warning.
#
#   instalacion.sh cmake|deb BUILD_DIR CAPTURAS_PROGRAM
set -euo pipefail
modo=$1
build=$2
capturas=$3
source "$(dirname "$0")/../scripts/lib/xvfb.sh"

necesarios=(desktop-file-validate:desktop-file-utils appstreamcli:appstream Xvfb:xvfb xdotool:xdotool)
[ "$modo" = deb ] && necesarios+=(lintian:lintian dpkg-shlibdeps:dpkg-dev)
for n in "${necesarios[@]}"; do
    command -v "${n%%:*}" >/dev/null || { echo "falta ${n%%:*} (paquete ${n#*:})"; exit 1; }
done

tmp=$(mktemp -d)
programa=''
limpia() {
    [ -z "$programa" ] || { kill "$programa" 2>/dev/null && wait "$programa" 2>/dev/null || true; }
    para_xvfb
    rm -rf "$tmp"
}
trap limpia EXIT
raiz=$tmp/raiz

case $modo in
cmake)
    DESTDIR="$raiz" cmake --install "$build" >/dev/null ;;
deb)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >/dev/null
    paquete=$(echo "$tmp"/conversor_*.deb)
    informe=$(lintian --fail-on error,warning "$paquete" 2>&1) || { echo "$informe"; exit 1; }
    dpkg-deb -x "$paquete" "$raiz" ;;
*)
    echo "uso: instalacion.sh cmake|deb BUILD_DIR CAPTURAS_PROGRAM"; exit 2 ;;
esac

entrada=$(find "$raiz" -path '*/share/applications/es.conversor.Conversor.desktop')
metainfo=$(find "$raiz" -path '*/share/metainfo/es.conversor.Conversor.metainfo.xml')
desktop-file-validate "$entrada"
appstreamcli validate --no-net "$metainfo" >/dev/null

orden=$(find "$raiz" -path "*/bin/$(sed -n 's/^Exec=//p' "$entrada")")
carpeta=$(find "$raiz" -type d -path '*/share/conversor')
[ -x "$orden" ] || { echo "Exec= does not name the installed launcher"; exit 1; }
# The launcher hands its arguments on: --version answers without a screen.
env -u DISPLAY "$orden" --version | grep -q '^conversor .*No tiene opciones' ||
    { echo "the installed command does not answer --version"; exit 1; }
[ "$(find "$carpeta" -name '*.ico' | wc -l)" -eq 21 ] || { echo "$carpeta lacks icons"; exit 1; }
find "$raiz" -path '*/icons/hicolor/*/apps/es.conversor.Conversor.png' | grep -q . || { echo "no application icon"; exit 1; }

QT_QPA_PLATFORM=offscreen "$capturas" "$carpeta" "$tmp/capturas" >/dev/null

# The command, typed in another folder, on an X server of its own: the window
# comes up, and no error box (titled with the program's name) comes before it.
arranca_xvfb -screen 0 1024x768x24
mkdir "$tmp/otra"

# Starts the command and waits for its first window, whose name it leaves in
# ventana (empty when the program ends first).
primera_ventana() {
    (cd "$tmp/otra" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
        XDG_RUNTIME_DIR="$tmp" "$orden") >/dev/null 2>"$tmp/salida" &
    programa=$!
    ventana=''
    for _ in $(seq 300); do
        ventana=$(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null |
            grep -x -m1 'conversor\|Conversión Decimal a Binaria' || true)
        [ -n "$ventana" ] && return
        kill -0 "$programa" 2>/dev/null || return 0
        sleep 0.1
    done
}
primera_ventana
case $ventana in
"Conversión Decimal a Binaria") ;;
conversor) echo "the installed command, run in another folder, shows an error box"; exit 1 ;;
*) echo "the installed command ended before its window came up:"; cat "$tmp/salida"; exit 1 ;;
esac
echo "installed tree ($modo) is complete and starts from any folder"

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
source "$(dirname "$0")/../../../scripts/lib/xvfb.sh"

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

# The window checked above has served: the checks below look for their own.
kill "$programa" 2>/dev/null && wait "$programa" 2>/dev/null || true
programa=''

# espera_ventana PID NAME_REGEX: waits until a window so named, of the process
# PID or of a child of it, is on the screen; fails once PID has ended.
espera_ventana() {
    local p
    for _ in $(seq 300); do
        for p in "$1" $(pgrep -P "$1"); do
            xdotool search --onlyvisible --pid "$p" --name "$2" >/dev/null 2>&1 && return 0
        done
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Run as "sh -- -n" through a link named "-n" (so $0 is "-n"), in a folder
# with a pictures' folder one level up and, beside that, a program of its own
# (where a launcher that took its place from the current folder would go):
# the installed program starts, and nothing planted runs.
ataque=$tmp/ataque
mkdir -p "$ataque/bin" "$ataque/share/conversor" "$ataque/share/libexec/conversor"
printf '#!/bin/sh\ntouch "%s"\n' "$tmp/plantado" >"$ataque/share/libexec/conversor/conversor"
chmod +x "$ataque/share/libexec/conversor/conversor"
ln -s "$orden" "$ataque/bin/-n"
(cd "$ataque/bin" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    XDG_RUNTIME_DIR="$tmp" sh -- -n) >/dev/null 2>&1 &
programa=$!
if ! espera_ventana "$programa" 'Decimal a Binaria$' || [ -e "$tmp/plantado" ]; then
    [ -e "$tmp/plantado" ] && echo "the command called as -n ran a program found from the current folder" ||
        echo "the command called as -n did not start the installed program"
    exit 1
fi
kill "$programa" 2>/dev/null && wait "$programa" 2>/dev/null || true
programa=''

# Read by a shell whose $0 leads nowhere, it cannot tell where it is
# installed: it says so, and starts nothing.
estado=0
sh -c '. "$1"' /no/hay/tal "$orden" >/dev/null 2>"$tmp/salida" </dev/null || estado=$?
[ "$estado" -eq 1 ] && grep -q '^conversor: no se sabe en qué carpeta está instalado' "$tmp/salida" ||
    { echo "with \$0 leading nowhere the command ended with status $estado:"; cat "$tmp/salida"; exit 1; }

# Its pictures' folder gone: the command says so on standard error and, with
# no terminal to show that (as from the desktop's menu), in an error box
# titled "conversor"; it ends with status 1 once the box is closed.
roto=$tmp/roto
cp -a "$raiz" "$roto"
rm -rf "$roto${carpeta#"$raiz"}"
"$roto${orden#"$raiz"}" >/dev/null 2>"$tmp/salida" </dev/null &
programa=$!
espera_ventana "$programa" '^conversor$' || { echo "no error box for the missing pictures' folder:"; cat "$tmp/salida"; exit 1; }
grep -qx "conversor: falta la carpeta de sus dibujos, $(readlink -m "$roto${carpeta#"$raiz"}"). Vuelva a instalar conversor." \
    "$tmp/salida" || { echo "the missing pictures' folder is not told on standard error:"; cat "$tmp/salida"; exit 1; }
aviso=$(find "$roto" -type f -name aviso)
for hijo in $(pgrep -P "$programa"); do
    [ "$(readlink -f "/proc/$hijo/exe")" = "$aviso" ] && kill "$hijo"
done
estado=0
wait "$programa" || estado=$?
programa=''
[ "$estado" -eq 1 ] || { echo "with no pictures' folder the command ended with status $estado"; exit 1; }
# With a platform that has no screen asked for, no box that nobody could
# close, though a screen is named: status 1 at once.
for plataforma in offscreen minimal; do
    estado=0
    QT_QPA_PLATFORM=$plataforma timeout 30 "$roto${orden#"$raiz"}" >/dev/null 2>&1 </dev/null || estado=$?
    [ "$estado" -eq 1 ] ||
        { echo "with no pictures' folder and the $plataforma platform the command ended with status $estado"; exit 1; }
done

# No installed program looks for libraries from the current folder.
programas=()
while IFS= read -r -d '' f; do
    [ "$(head -c 4 "$f" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] && programas+=("$f")
done < <(find "$raiz" -type f -perm -u+x -print0)
[ ${#programas[@]} -gt 0 ] || { echo "no installed program found"; exit 1; }
bash "$(dirname "$0")/rutas_de_bibliotecas.sh" readelf "${programas[@]}" >/dev/null

echo "installed tree ($modo) is complete and starts from any folder"

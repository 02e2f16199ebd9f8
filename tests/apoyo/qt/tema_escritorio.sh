#!/usr/bin/env bash
# The program started as on a desktop that Qt has a platform theme for loads
# no theme plugin, and its window looks exactly as when no desktop is named.
#
#   tema_escritorio.sh PROGRAM ICON_DIR
set -euo pipefail
programa=$(realpath "$1")
iconos=$(realpath "$2")
for tool in Xvfb xdotool xwd; do
    command -v "$tool" >/dev/null || { echo "falta $tool (paquetes xvfb, xdotool, x11-apps)"; exit 1; }
done
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ] ||
    [ -n "$(find /usr/lib -path '*qt6/plugins/platformthemes/*' -print -quit 2>/dev/null)" ] ||
    { echo "falta un tema de Qt para el escritorio (paquete qt6-gtk-platformtheme)"; exit 1; }

source "$(dirname "$0")/../../../scripts/lib/xvfb.sh"
tmp=$(mktemp -d)
trap 'para_xvfb; rm -rf "$tmp"' EXIT
arranca_xvfb -screen 0 1024x768x24
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP

# The screen's pixels: the end of an xwd dump of the root window (its header
# and colour map vary from one dump to the next).
pixeles() {
    xwd -root -silent | tail -c $((1024 * 768 * 4))
}

# arranca NAME [VAR=VALUE…]: starts the program with the given environment,
# waits until its window is painted, then records its mapped plugins and the
# screen's pixels in $tmp/NAME.*.
arranca() {
    local nombre=$1
    shift
    (cd "$iconos" && exec env "$@" "$programa") >/dev/null 2>&1 &
    local pid=$!
    timeout 20 xdotool search --sync --onlyvisible --name 'Conversión Decimal a Binaria' >/dev/null
    # Painted once two pictures taken a moment apart agree.
    pixeles >"$tmp/$nombre.xwd"
    for _ in $(seq 50); do
        sleep 0.1
        pixeles >"$tmp/$nombre.nueva"
        cmp -s "$tmp/$nombre.xwd" "$tmp/$nombre.nueva" && break
        mv "$tmp/$nombre.nueva" "$tmp/$nombre.xwd"
    done
    grep -o '[^ ]*/platformthemes/[^ ]*' "/proc/$pid/maps" | sort -u >"$tmp/$nombre.temas" || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

arranca ninguno
fallos=0
for escritorio in GNOME XFCE MATE X-Cinnamon; do
    # QT_QPA_PLATFORMTHEME as some desktops set it for every program.
    arranca "$escritorio" XDG_CURRENT_DESKTOP="$escritorio" QT_QPA_PLATFORMTHEME=gtk3
    if [ -s "$tmp/$escritorio.temas" ]; then
        echo "$escritorio: se cargó un tema de escritorio: $(cat "$tmp/$escritorio.temas")"
        fallos=1
    fi
    if ! cmp -s "$tmp/ninguno.xwd" "$tmp/$escritorio.xwd"; then
        echo "$escritorio: la ventana no se ve igual que sin escritorio"
        fallos=1
    fi
done
exit $fallos

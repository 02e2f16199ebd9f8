#!/usr/bin/env bash
# The real conversor.exe, unzipped as a teacher would, run under Wine and
# driven from outside with X events (xdotool): the lessons for 13 and 65535
# by mouse and keyboard, then a refused entry and a text that is not a number. After each
# step the window is screenshot until it looks as the native window does at
# the same moment, its labels' text as heavy (tests/apoyo/qt/pantalla.cpp says
# how they are compared),
# and each box is found by its title.
#
#   leccion.sh ZIP NATIVE_BUILD
#   leccion.sh --acceso PROGRAM FOLDER NATIVE_BUILD
# The second starts an installed program (PROGRAM, a Windows path) in
# FOLDER, as its shortcut does, and looks at its first moment only.
# Needs DISPLAY and WINEPREFIX (scripts/lib/wine.sh sets them up). With
# CONVERSOR_DPI=192 (densidad.sh sets it, with Wine's screen at that
# density) the window is compared with the native one at device pixel
# ratio 2, and driven at its places there.
set -euo pipefail
if [ "$1" = --acceso ]; then
    exe=$2 carpeta=$(winepath -u "$3") nativo=$4 zip=
else
    exe=conversor.exe zip=$1 nativo=$2
fi
dpi=${CONVERSOR_DPI:-96}
[ "$((dpi % 96))" -eq 0 ] || { echo "the native window is compared at whole scales only, not at $dpi DPI"; exit 2; }
s=$((dpi / 96))
trabajo=$(mktemp -d)
programa=
# The labels' weight is compared with the native window's (pantalla.cpp),
# so the Windows program must draw them in a true bold. The prefix's Tahoma,
# Wine's own, has none: its bold has the regular outlines and, at the
# labels' 16 pixels, one-pixel bitmaps. For this run Wine is left without it
# and draws the prefix's other face, DejaVu Sans (Bold), for the program's
# Tahoma; the prefix gets it back at the end.
fuentes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
sustitutos='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
declare -A tahoma=()
for cara in 'Tahoma (TrueType)' 'Tahoma Bold (TrueType)'; do
    tahoma[$cara]=$(wine reg query "$fuentes" /v "$cara" 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
done
termina() {
    if [ -n "$programa" ]; then
        kill "$programa" 2>/dev/null || true
        wait "$programa" 2>/dev/null || true
    fi
    wine reg delete "$sustitutos" /v Tahoma /f >/dev/null 2>&1 || true
    for cara in "${!tahoma[@]}"; do
        [ -z "${tahoma[$cara]}" ] || wine reg add "$fuentes" /v "$cara" /d "${tahoma[$cara]}" /f >/dev/null 2>&1 || true
    done
    rm -rf "$trabajo"
}
trap termina EXIT
for cara in "${!tahoma[@]}"; do
    wine reg delete "$fuentes" /v "$cara" /f >/dev/null 2>&1 || true
done
wine reg add "$sustitutos" /v Tahoma /d 'DejaVu Sans' /f >/dev/null 2>&1
{
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    echo "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$trabajo/fontconfig-cache</cachedir></fontconfig>"
} >"$trabajo/fonts.conf"

if [ -n "$zip" ]; then
    cmake -E chdir "$trabajo" cmake -E tar xf "$zip"
    carpeta=$(ls -d "$trabajo"/conversor-*-windows)
    [ "$(ls "$carpeta"/*.ico | wc -l)" -eq 21 ] || { echo "the zip does not hold the 21 pictures"; exit 1; }
fi
# The native window's pictures of the same lessons.
for n in 13 ${zip:+65535}; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$s "$nativo/tests/capturas" "$nativo/icons" "$trabajo/linux/$n" $n >/dev/null
done

cd "$carpeta"
FONTCONFIG_FILE="$trabajo/fonts.conf" wine "$exe" &
programa=$!
ventana=$(timeout 60 xdotool search --sync --name '^Conversión Decimal a Binaria$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$ventana")"
# Wine draws the frame itself: the same border left, right and below, the caption above.
borde=$(((WIDTH - 788 * s) / 2))
ox=$((X + borde))
oy=$((Y + HEIGHT - 296 * s - borde))
[ "$X,$Y" = "0,0" ] || { echo "the window is at $X,$Y, not at the screen's top-left"; exit 1; }

captura() { import -window root "$trabajo/pantalla.png"; }
# espera STAGE [NUMBER]: screenshots until the window looks as the native one
# did then, in the lesson for that number.
espera() {
    local fin=$((SECONDS + 30))
    until captura && "$nativo/tests/pantalla" "$trabajo/pantalla.png" "$ox" "$oy" "$trabajo/linux/${2:-13}/$1.png" "$s" \
            >"$trabajo/diferencias" 2>&1; do
        if [ "$SECONDS" -ge "$fin" ]; then
            echo "the window never looked as the native one at $1:"
            cat "$trabajo/diferencias"
            return 1
        fi
    done
    echo "${2:-13} $1: as on Linux"
}
clic() { xdotool mousemove $((ox + $1 * s)) $((oy + $2 * s)) click 1; }
# caja TITLE: waits for a box with that title, and gives its window.
caja() { timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
# retrata WINDOW FILE: a screenshot of the window, once the X server gives
# its image (a window just mapped may not have one yet).
retrata() {
    local fin=$((SECONDS + 30))
    until import -window "$1" "$2" 2>/dev/null; do
        [ "$SECONDS" -lt "$fin" ] || { echo "no screenshot of window $1"; return 1; }
        sleep 0.2
    done
}
# cierra WINDOW: clicks the box's OK button, bottom centre, until it is gone.
cierra() {
    local fin=$((SECONDS + 30))
    eval "$(xdotool getwindowgeometry --shell "$1")"
    while xdotool getwindowname "$1" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$fin" ] || { echo "the box does not close"; return 1; }
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - borde - 16 * s)) click 1
        sleep 0.2
    done
}

# leccion NUMBER: types it into the cleared entry and runs the whole lesson.
leccion() {
    local digitos=0 n=$1
    while [ "$n" -gt 0 ]; do
        n=$((n / 2))
        digitos=$((digitos + 1))
    done
    clic 208 26            # into the entry field
    xdotool key End
    xdotool key --repeat 8 BackSpace
    xdotool type "$1"
    clic 300 28            # Convierte a Binario
    espera 1-convierte "$1"
    # The focus is on Siguiente Etapa: Space steps on, as does Enter.
    xdotool key space
    xdotool key Return
    espera 2-etapa "$1"
    # The steps left, then the click that finishes.
    xdotool key --repeat $((digitos - 2)) space
    espera 3-terminado "$1"
    clic 584 28            # Convierte a Hexadecimal
    espera 4-hexadecimal "$1"
}

espera 0-inicio
if [ -z "$zip" ]; then
    echo "the installed program started as on Linux"
    exit 0
fi
leccion 13
clic 710 28                # BORRA
espera 0-inicio
leccion 65535

# 130000 is refused in the program's own box, which leaves the window cleared.
clic 228 26
xdotool key End
xdotool type 0000
clic 300 28
mensaje=$(caja "Valor de Entrada")
retrata "$mensaje" "$trabajo/mensaje.png"
cierra "$mensaje"
espera 0-inicio

# A text that is not a number: the error box, titled with the program's name,
# with the error icon (red).
clic 228 26
xdotool key End
xdotool type x
clic 300 28
error=$(caja conversor)
retrata "$error" "$trabajo/error.png"
rojos=$(convert "$trabajo/error.png" -fx 'r>0.6 && g<0.3 && b<0.3 ? 1 : 0' -format '%[fx:mean*w*h]' info:)
[ "${rojos%.*}" -gt 20 ] || { echo "the error box shows no error icon"; exit 1; }
rojos=$(convert "$trabajo/mensaje.png" -fx 'r>0.6 && g<0.3 && b<0.3 ? 1 : 0' -format '%[fx:mean*w*h]' info:)
[ "${rojos%.*}" -eq 0 ] || { echo "the refusal's box shows an icon"; exit 1; }
cierra "$error"
espera 0-inicio
echo "the lesson ran under Wine as on Linux"

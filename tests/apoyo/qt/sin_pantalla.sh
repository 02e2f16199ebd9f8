#!/usr/bin/env bash
# The program started with no screen to open its window on: one Spanish line
# on standard error and exit status 1, never the toolkit's abort.
#
#   sin_pantalla.sh PROGRAM
programa=$1
fallos=0
# caso NAME REASON [VAR=VALUE…] [-- ARGUMENT…]
caso() {
    local nombre=$1 motivo=$2 salida estado variables=()
    shift 2
    while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    salida=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${variables[@]+"${variables[@]}"} \
        timeout 60 "$programa" "$@" 2>&1 </dev/null)
    estado=$?
    if [ "$estado" -ne 1 ] || [ "$salida" != "conversor: $motivo; ábralo desde un escritorio o con xvfb-run" ]; then
        printf '%s: exit status %s, said:\n%s\n' "$nombre" "$estado" "$salida"
        fallos=1
    fi
}
caso "no display named" "no hay pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas)"
caso "no X server at DISPLAY" "no se puede abrir la pantalla gráfica «:99999» (ningún servidor X responde allí)" \
    DISPLAY=:99999
caso "X asked for by name, no server" "no se puede abrir la pantalla gráfica «:99999» (ningún servidor X responde allí)" \
    QT_QPA_PLATFORM=xcb DISPLAY=:99999
caso "Wayland asked for by name, no compositor" "no se puede abrir la pantalla gráfica" \
    QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=conversor-no-hay
# Other arguments are ignored: the program still looks for its screen.
caso "an unknown option" "no hay pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas)" -- --opcion

# --help and --version answer with one line and end, with no screen needed.
for opcion in --help --version; do
    salida=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$programa" "$opcion" 2>&1 </dev/null)
    estado=$?
    if [ "$estado" -ne 0 ] || [ "$(printf '%s\n' "$salida" | wc -l)" -ne 1 ] ||
        [[ $salida != "conversor "[0-9]*.*": muestra paso a paso "*"No tiene opciones; el manual: man conversor." ]]; then
        printf '%s: exit status %s, said:\n%s\n' "$opcion" "$estado" "$salida"
        fallos=1
    fi
done
exit $fallos

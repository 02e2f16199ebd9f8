#!/usr/bin/env bash
# Fails when a program carries a library search path (RPATH or RUNPATH) with
# an entry that is not absolute. The dynamic loader takes an empty entry as
# the current folder and a relative one from it; the program runs in the
# folder of its pictures, so a library put there would run inside it.
# $ORIGIN, the program's own folder, is absolute.
#
#   rutas_de_bibliotecas.sh READELF PROGRAM…
set -euo pipefail
readelf=$1
shift
[ $# -gt 0 ] || { echo "no programs to check"; exit 1; }
malas=0
for programa in "$@"; do
    dinamica=$("$readelf" -d -W "$programa")
    while read -r tipo rutas; do
        # Every entry, the empty ones too (an empty path is one empty entry).
        resto=$rutas relativas=0
        while :; do
            case ${resto%%:*} in
            /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            *) relativas=$((relativas + 1)) ;;
            esac
            [ "$resto" != "${resto#*:}" ] || break
            resto=${resto#*:}
        done
        if [ "$relativas" -gt 0 ]; then
            echo "$programa: $tipo [$rutas]: $relativas entries looked up from the current folder"
            malas=1
        fi
    done < <(sed -n 's/^.*(\(RPATH\|RUNPATH\)) *Library r[a-z]*path: \[\(.*\)\]$/\1 \2/p' <<<"$dinamica")
done
[ "$malas" -eq 0 ] && echo "$# programs look for libraries in absolute folders only"
exit "$malas"

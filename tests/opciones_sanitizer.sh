#!/usr/bin/env bash
# Fails when a program of the sanitizer build lacks the sanitizer settings of
# tests/apoyo/OpcionesSanitizer.cpp (without them a test runs with the
# defaults: no stack-use-after-return checking, UBSan reports without a stack,
# and the one false report on an X server not left out).
#
#   opciones_sanitizer.sh NM PROGRAM…
set -euo pipefail
nm=$1
shift
[ $# -gt 0 ] || { echo "no programs to check"; exit 1; }
faltan=0
for programa in "$@"; do
    simbolos=$("$nm" --defined-only "$programa")
    for s in __asan_default_options __asan_default_suppressions __ubsan_default_options; do
        if ! grep -q " T $s\$" <<<"$simbolos"; then
            echo "$(basename "$programa") lacks $s"
            faltan=1
        fi
    done
done
[ "$faltan" -eq 0 ] && echo "$# programs carry the sanitizer settings"
exit "$faltan"

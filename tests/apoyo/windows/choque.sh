#!/usr/bin/env bash
# A Windows test program that crashes under Wine fails at once, as a test
# of its own, and the tests after it still run: ctest, on a list of three
# tests (the crashing program's healthy test alone, then the whole program,
# then the healthy test again), must end within a minute and report only the
# crashing one as failed, with its test's name and Wine's line naming the
# fault at the address it wrote to.
#
#   choque.sh CTEST WINE CRASHING_PROGRAM.exe
# Needs DISPLAY and WINEPREFIX (scripts/lib/wine.sh sets them up).
set -euo pipefail
ctest=$1
wine=$2
programa=$3
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

cat >"$trabajo/CTestTestfile.cmake" <<LISTA
add_test(sano "$wine" "$programa" --gtest_filter=Choque.Sano)
add_test(choca "$wine" "$programa")
add_test(despues "$wine" "$programa" --gtest_filter=Choque.Sano)
set_tests_properties(sano choca despues PROPERTIES TIMEOUT 600)
LISTA

rc=0
timeout -k 10 60 "$ctest" --test-dir "$trabajo" --output-on-failure -j 1 >"$trabajo/salida" 2>&1 || rc=$?
if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "ctest did not end within 60 s; it had written:"
    cat "$trabajo/salida"
    exit 1
fi
fallos=()
[ "$rc" -ne 0 ] || fallos+=("ctest passed every test")
fallidas=$(sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \([a-z]*\) .*/\1/p' "$trabajo/salida")
[ "$fallidas" = choca ] || fallos+=("the tests reported as failed were «${fallidas//$'\n'/ }», not «choca» alone")
grep -q 'Test #3: despues .* Passed' "$trabajo/salida" || fallos+=("the test after the crash did not pass")
grep -q '^\[ RUN      \] Choque\.Choca$' "$trabajo/salida" || fallos+=("the crashed test's name is not in the output")
grep -q 'Unhandled page fault on write access to 0*10 ' "$trabajo/salida" ||
    fallos+=("Wine's line naming the fault and its address is not in the output")

if [ ${#fallos[@]} -gt 0 ]; then
    printf '%s\n' "${fallos[@]}"
    echo "---- what ctest wrote:"
    cat "$trabajo/salida"
    exit 1
fi
echo "the crash was reported as the failure of «choca» alone:"
grep -E 'Test +#|Unhandled' "$trabajo/salida"

#!/usr/bin/env bash
# limiti_tempo_test.sh CTEST: the bounds' check on a list of its own, made in a temporary folder:
# a test bounded within the largest passes, one without a bound and one bounded far over the
# largest are each named, and the check fails.
set -euo pipefail
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
cat >"$cartella/CTestTestfile.cmake" <<'LISTA'
add_test(Entro /bin/true)
set_tests_properties(Entro PROPERTIES TIMEOUT 600)
add_test(Senza /bin/true)
add_test(Enorme /bin/true)
set_tests_properties(Enorme PROPERTIES TIMEOUT 1000000)
LISTA
set +e
detto=$(bash "$(dirname "$0")/limiti_tempo.sh" "$1" "$cartella" 600)
stato=$?
set -e
echo "$detto"
[ "$stato" -eq 1 ] || { echo "the check ended $stato, not 1"; exit 1; }
grep -qx 'no bound: Senza' <<<"$detto" || { echo "the test without a bound is not named"; exit 1; }
grep -qx 'bound over 600 s: Enorme (1000000 s)' <<<"$detto" || { echo "the test bounded over 600 s is not named"; exit 1; }
if grep -q 'Entro' <<<"$detto"; then echo "the test within the bound is named"; exit 1; fi
echo "the check names both and fails"

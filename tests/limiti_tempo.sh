#!/usr/bin/env bash
# limiti_tempo.sh CTEST BUILD_DIR LARGEST: every test of the build has a bound on its time (ctest's
# TIMEOUT), so that a test that hangs fails as itself, and no bound is over LARGEST seconds (the
# largest the build gives), so that a bound stays what the README says. Reads ctest's own list of
# the tests with their properties; names each test without a bound, or with a larger one, and
# fails.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: limiti_tempo.sh CTEST BUILD_DIR LARGEST"; exit 2; }
elenco=$("$1" --test-dir "$2" --show-only=json-v1)
# In the list each test's name stands at the sixth column, its properties' names at the tenth.
esito=$(awk -v massimo="$3" '
function chiudi() {
    if (nome == "") return
    if (limite <= 0) print "no bound: " nome
    else if (limite > massimo + 0) print "bound over " massimo " s: " nome " (" limite " s)"
}
/^      "name" : / { chiudi(); nome = $0; sub(/^ *"name" : "/, "", nome); sub(/",?$/, "", nome); limite = 0; ++prove; next }
/^          "name" : "TIMEOUT"/ { timeout = 1; next }
timeout && /"value"/ { limite = $3 + 0; timeout = 0 }
END { chiudi(); print "tests: " prove + 0 }' <<<"$elenco")
prove=$(tail -n 1 <<<"$esito")
fuori=$(grep -E '^(no bound|bound over)' <<<"$esito" || true)
if [ "${prove#tests: }" -lt 2 ]; then
    echo "ctest's list names no test (its form changed?)"
    exit 1
fi
if [ -n "$fuori" ]; then
    echo "$fuori"
    exit 1
fi
echo "$prove, each with a bound on its time of at most $3 s"

#!/usr/bin/env bash
# limiti_tempo.sh CTEST BUILD_DIR: every test of the build has a bound on its time (ctest's
# TIMEOUT), so that a test that hangs fails as itself. Reads ctest's own list of the tests with
# their properties; names each test without a bound and fails.
set -euo pipefail
elenco=$("$1" --test-dir "$2" --show-only=json-v1)
# In the list each test's name stands at the sixth column, its properties' names at the tenth.
esito=$(awk '
/^      "name" : / { if (nome != "" && !limite) print "no bound: " nome; nome = $0; sub(/^ *"name" : "/, "", nome); sub(/",?$/, "", nome); limite = 0; ++prove; next }
/^          "name" : "TIMEOUT"/ { timeout = 1; next }
timeout && /"value"/ { limite = ($3 + 0 > 0); timeout = 0 }
END { if (nome != "" && !limite) print "no bound: " nome; print "tests: " prove + 0 }' <<<"$elenco")
prove=$(tail -n 1 <<<"$esito")
senza=$(grep '^no bound: ' <<<"$esito" || true)
if [ "${prove#tests: }" -lt 2 ]; then
    echo "ctest's list names no test (its form changed?)"
    exit 1
fi
if [ -n "$senza" ]; then
    echo "$senza"
    exit 1
fi
echo "$prove, each with a bound on its time"

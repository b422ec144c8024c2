#!/usr/bin/env bash
# Installs what is missing, builds (every warning an error, line tables for debug information),
# runs every test; runs them again under the Italian locale; packs that build into the Debian
# package and checks it installed (tests/packaging/pacchetto_test.sh); builds once more with the
# address and undefined-behaviour sanitizers (in ${ASAN_DIR:-build-asan}) and runs every test
# there; then every benchmark in a short mode, the window steps' on an X server (bench/schermo.sh).
# SKIP_SANITIZERS=1 leaves out the sanitized build. A test run that leaves a file in the source
# tree, in the folder the script was started from, at the top of the build folder or in its
# program folder fails it.
#
# The sanitized build alone, as made here:
#   BUILD_DIR=build-asan scripts/build.sh -DVM_SANITIZE=address,undefined -DVM_BENCHMARKS=OFF
#   QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan -j4 --output-on-failure
# The tests under another locale (C.UTF-8 when unset; the locale must be installed):
#   VELMAR_TEST_LOCALE=it_IT.UTF-8 ctest --test-dir build -j4 --output-on-failure
set -euo pipefail
partenza=$PWD
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
ASAN_DIR=${ASAN_DIR:-build-asan}
JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

inizio=$SECONDS
tempi=()
fase() {  # fase NAME: closes the stage before and opens this one
    local ora=$SECONDS
    [ -n "${nome_fase:-}" ] && tempi+=("$nome_fase: $((ora - inizio_fase)) s")
    nome_fase=$1
    inizio_fase=$ora
    echo "==== $1"
}

esito=$(mktemp)
prima=$(mktemp)
dopo=$(mktemp)
trap 'rm -f "$esito" "$prima" "$dopo"' EXIT
passati=0
falliti=0
lasciati=0
# impronta BUILD_DIR: what a test run must leave as it found it: the source tree outside the build
# folders, the folder this script was started from, the top of the build folder and of its tests/
# (where ctest starts every test; ctest's own Testing/ left out) and the built program folder.
impronta() {
    git status --porcelain --ignored=matching --untracked-files=all \
        | grep -vE "^!! ($BUILD_DIR|$ASAN_DIR)/\$" | sed 's|^|sources: |' || true
    ls -A "$partenza" | sed 's|^|start folder: |'
    ls -A "$1" | grep -vx 'Testing' | sed "s|^|$1/: |"
    local d
    for d in tests programma programma/archivi programma/sistemi; do
        [ -d "$1/$d" ] && ls -A "$1/$d" | sed "s|^|$1/$d/: |"
    done
    return 0
}
prove() {  # prove BUILD_DIR: every test of that build; counts what passed and failed
    impronta "$1" >"$prima"
    ctest --test-dir "$1" --output-on-failure -j"$JOBS" | tee "$esito"
    impronta "$1" >"$dopo"
    if ! diff "$prima" "$dopo" >/dev/null; then
        echo "The tests left files behind (+ new, - gone):"
        diff "$prima" "$dopo" | grep '^[<>]' | sed 's/^</-/; s/^>/+/'
        lasciati=$((lasciati + 1))
    fi
    local riga
    riga=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$esito" | tail -n 1)
    local f=${riga#*passed, }; f=${f%% *}
    local n=${riga##* }
    passati=$((passati + n - f))
    falliti=$((falliti + f))
}

fase "dependencies"
scripts/install-deps.sh
# The Italian locale of the second test run.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    echo "Generating the it_IT.UTF-8 locale"
    if grep -q '^# *it_IT.UTF-8 UTF-8' /etc/locale.gen; then
        $SUDO sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen; then
        echo 'it_IT.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen
fi

fase "build"
BUILD_DIR="$BUILD_DIR" scripts/build.sh -DVM_WERROR=ON -DVM_LINE_TABLES=ON

fase "tests (C.UTF-8)"
prove "$BUILD_DIR"

fase "tests (it_IT.UTF-8)"
export VELMAR_TEST_LOCALE=it_IT.UTF-8
prove "$BUILD_DIR"
unset VELMAR_TEST_LOCALE

fase "Debian package"
impronta "$BUILD_DIR" >"$prima"
tests/packaging/pacchetto_test.sh "$BUILD_DIR"
passati=$((passati + 1))
impronta "$BUILD_DIR" >"$dopo"
if ! diff "$prima" "$dopo" >/dev/null; then
    echo "The package test left files behind (+ new, - gone):"
    diff "$prima" "$dopo" | grep '^[<>]' | sed 's/^</-/; s/^>/+/'
    lasciati=$((lasciati + 1))
fi

if [ -z "${SKIP_SANITIZERS:-}" ]; then
    fase "sanitized build"
    BUILD_DIR="$ASAN_DIR" scripts/build.sh -DVM_SANITIZE=address,undefined -DVM_BENCHMARKS=OFF
    fase "tests (address and undefined sanitizers)"
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    prove "$ASAN_DIR"
fi

fase "benchmarks (short mode)"
# The window-step benchmarks (those linked with the X server's damage extension) on an X server of
# their own with a window manager, timed as the screen shows them (bench/schermo.sh); the others
# offscreen.
a_schermo=()
for b in "$BUILD_DIR"/bench/*; do
    [ -x "$b" ] && [ -f "$b" ] || continue
    if readelf -d "$b" | grep -q 'libxcb-damage'; then
        a_schermo+=("$b")
        continue
    fi
    echo "== benchmark $(basename "$b") (short mode)"
    "$b" --benchmark_min_time=0.01 ${BENCH_FILTER:+--benchmark_filter="$BENCH_FILTER"}
done
if [ ${#a_schermo[@]} -gt 0 ]; then
    bench/schermo.sh bash -c 'set -e
        for b; do
            echo "== benchmark $(basename "$b") (short mode, on the X server)"
            "$b" --benchmark_min_time=0.01 ${BENCH_FILTER:+--benchmark_filter="$BENCH_FILTER"}
        done' schermo "${a_schermo[@]}"
fi

fase "end"
echo "==== times"
printf '  %s\n' "${tempi[@]}"
echo "  total: $((SECONDS - inizio)) s"
echo "tests: $passati passed, $falliti failed"
if [ "$lasciati" -gt 0 ]; then
    echo "$lasciati test runs left files behind (listed after each run)"
    exit 1
fi

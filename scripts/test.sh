#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, then every benchmark in a short mode.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
for b in "$BUILD_DIR"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  echo "== benchmark $(basename "$b") (short mode)"
  "$b" --benchmark_min_time=0.01 ${BENCH_FILTER:+--benchmark_filter="$BENCH_FILTER"}
done

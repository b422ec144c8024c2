#!/usr/bin/env bash
# Configures and builds into ${BUILD_DIR:-build}; the program folder is ${BUILD_DIR}/programma.
# Further arguments go to the configure step (-DVM_SANITIZE=address,undefined, -DBUILD_TESTING=OFF, ...).
# The build runs as many jobs at once as CMAKE_BUILD_PARALLEL_LEVEL says, or one per core when it
# is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
    cmake --build "$BUILD_DIR"
else
    cmake --build "$BUILD_DIR" -j"$(nproc)"
fi

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/programma/velmar_eng" "$@"

#!/usr/bin/env bash
# Makes the Debian package velmora-zentar_<version>_amd64.deb: builds a Release of the programs
# (without the tests) in ${BUILD_DIR:-build-release}, installs it stripped into a staging folder
# and packs it, with its dependencies worked out from the binaries (cpack, packaging/). The package
# lands in ${OUT_DIR:-.}; then: sudo apt install ./velmora-zentar_*.deb
# SKIP_BUILD=1 packs the build of BUILD_DIR as it is (the tests pack the build they ran).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-release}
OUT_DIR=$(realpath -m "${OUT_DIR:-.}")
if [ -z "${SKIP_BUILD:-}" ]; then
    scripts/install-deps.sh
    BUILD_DIR="$BUILD_DIR" BUILD_TYPE=Release scripts/build.sh -DBUILD_TESTING=OFF
fi
mkdir -p "$OUT_DIR"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
# cpack's install leaves its list of installed files in the build folder: not kept.
manifesto="$BUILD_DIR/install_manifest.txt"
[ -e "$manifesto" ] && tenuto=1 || tenuto=""
esito=0
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$lavoro" >"$lavoro/cpack.log" 2>&1 || esito=$?
[ -n "$tenuto" ] || rm -f "$manifesto"
if [ "$esito" -ne 0 ]; then
    cat "$lavoro/cpack.log" >&2
    exit 1
fi
for deb in "$lavoro"/*.deb; do
    mv "$deb" "$OUT_DIR/"
    echo "$OUT_DIR/$(basename "$deb")"
done

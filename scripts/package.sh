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
# cpack counts Installed-Size before the files are stripped: counted again on what the package
# carries, as dpkg-gencontrol counts it (each file its size in KiB rounded up, anything else 1),
# and the package packed again with it.
misura_installata() {  # misura_installata ROOT: the KiB the tree installs, DEBIAN/ left out
    find "$1" -mindepth 1 -path "$1/DEBIAN" -prune -o \( -type f -printf '%s\n' -o -printf '0\n' \) \
        | awk '{ t += ($1 > 0) ? int(($1 + 1023) / 1024) : 1 } END { print t + 0 }'
}
for deb in "$lavoro"/*.deb; do
    albero="$lavoro/albero"
    rm -rf "$albero"
    dpkg-deb -R "$deb" "$albero"
    sed -i "s/^Installed-Size: .*/Installed-Size: $(misura_installata "$albero")/" "$albero/DEBIAN/control"
    dpkg-deb -Zxz --root-owner-group --build "$albero" "$deb" >/dev/null
    rm -rf "$albero"
    mv "$deb" "$OUT_DIR/"
    echo "$OUT_DIR/$(basename "$deb")"
done

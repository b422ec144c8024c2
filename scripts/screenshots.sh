#!/usr/bin/env bash
# Makes the pictures of the README's "First steps" again (docs/*.png) after a window changed: builds,
# then runs the road tests that walk those steps with VM_SCHERMATE_GUIDA naming a fresh folder, into
# which they save their windows (Italian walk only, scaled down, at most 256 colours); the pictures
# replace those under docs/ only when every road test passed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
scripts/build.sh
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
# On a 1280x1024 screen, as a new user's: the main window's whole menu bar in view. The test
# programs are run directly, since ctest would set its own platform.
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/ui/schermo_1280x1024.json"
export VM_SCHERMATE_GUIDA="$cartella"
"$BUILD_DIR/tests/ui_tests" --gtest_filter='StradaCalcio.*:StradaGranPremioCampione.*'
"$BUILD_DIR/tests/qorv_tests" --gtest_filter='Lingue/StradaCompagno.*'
mkdir -p docs
for f in avvio calcio_scelta calcio_scommessa calcio_sviluppo calcio_stampa calcio_salva \
         gp_scelta gp_scommessa gp_sviluppo compagno_vantaggio; do
    [ -f "$cartella/$f.png" ] || { echo "missing picture: $f.png" >&2; exit 1; }
    cp "$cartella/$f.png" "docs/$f.png"
done
ls -l docs/*.png

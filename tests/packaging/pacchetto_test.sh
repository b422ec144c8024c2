#!/usr/bin/env bash
# The Debian package of a build, checked as a user's machine would take it:
#   tests/packaging/pacchetto_test.sh BUILD_DIR
# packs the build (scripts/package.sh, stripped, no second build); checks what the package holds,
# its dependencies, lintian (no error), the menu entries and the metainfo; then, from the package
# extracted into a temporary root, starts the installed programs offscreen with temporary HOMEs:
# each user gets a folder of their own made from the shipped data, in which the main program lists
# every shipped season; a newer install's file reaches it at the next start while the user's
# changed velmar.ini stays; the build's engine test opens the installed seasons from a user's
# folder and saves a system there; and the installed tree stays byte for byte as it was.
# Everything happens in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=$(realpath "${1:?use: pacchetto_test.sh BUILD_DIR}")
lavoro=$(mktemp -d)
pid=""
pid_tls=""
finisci() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$pid_tls" ] && kill "$pid_tls" 2>/dev/null && wait "$pid_tls" 2>/dev/null
    rm -rf "$lavoro"
}
trap finisci EXIT
errori=0
sbaglio() { echo "FAILED: $*"; errori=$((errori + 1)); }
passo() { echo "-- $*"; }

passo "the package builds"
versione=$(sed -n 's/^project(velmar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
SKIP_BUILD=1 BUILD_DIR="$BUILD_DIR" OUT_DIR="$lavoro" scripts/package.sh >/dev/null
deb="$lavoro/velmora-zentar_${versione}_amd64.deb"
[ -f "$deb" ] || { echo "FAILED: no $deb: $(ls "$lavoro")"; exit 1; }

passo "what it holds"
dpkg-deb --contents "$deb" | awk '{ sub(/^\.\//, "/", $6); r = $1 " " $6; if ($7 != "") r = r " " $7 " " $8; print r }' \
    >"$lavoro/contenuto"
dentro() {  # dentro MODE PATH [-> TARGET]
    grep -qxF -- "$*" "$lavoro/contenuto" || sbaglio "not in the package: $*"
}
L=/usr/lib/velmora-zentar
dentro -rwxr-xr-x $L/velmar_eng
dentro -rwxr-xr-x $L/qorv
for f in velmar.ini lang.mdb FONTI.txt nomi_club.tsv fonti.txt cartella_installata.txt archivi/list.dat archivi/list_day.dat \
         archivi/list2.dat archivi/list3.dat; do
    dentro -rw-r--r-- "$L/$f"
done
dentro lrwxrwxrwx /usr/bin/velmar_eng '->' ../lib/velmora-zentar/velmar_eng
dentro lrwxrwxrwx /usr/bin/qorv '->' ../lib/velmora-zentar/qorv
for f in applications/it.velmora_zentar.velmar_eng.desktop applications/it.velmora_zentar.qorv.desktop \
         metainfo/it.velmora_zentar.velmar_eng.metainfo.xml doc/velmora-zentar/copyright \
         doc/velmora-zentar/changelog.gz man/man1/velmar_eng.1.gz man/man1/qorv.1.gz; do
    dentro -rw-r--r-- "/usr/share/$f"
done
for f in velmar-aggiorna-fonti.service velmar-aggiorna-fonti.timer; do
    dentro -rw-r--r-- "/usr/lib/systemd/user/$f"
done
for lato in 16 22 24 32 48 64 128 256; do
    dentro -rw-r--r-- "/usr/share/icons/hicolor/${lato}x${lato}/apps/velmora-zentar.png"
done
# Every shipped season, and nothing a run of the build's folder leaves there.
for s in "$BUILD_DIR"/programma/archivi/c[al]*.mdb "$BUILD_DIR"/programma/archivi/f1*.mdb; do
    dentro -rw-r--r-- "$L/archivi/$(basename "$s")"
done
if grep -E "$L/(archivi/(tmp\.mdb|hnd\.dat|templist\.dat)|velmar_eng\.lock|lang$|sistemi)" "$lavoro/contenuto"; then
    sbaglio "the package holds files of a run"
fi
# The programs are whole: no library or folder of parts of their own beside them.
if grep -E " $L/(parti(/|$)|.*\.so(\.[0-9]+)*$)" "$lavoro/contenuto"; then
    sbaglio "the package holds libraries of the programs' own"
fi

passo "dependencies"
dipende=$(dpkg-deb --field "$deb" Depends)
# Worked out from the programs' binaries (packaging/ names only the fonts and the certificates):
# libqt6network6 (which also carries Qt's OpenSSL TLS backend) and libssl3 (OpenSSL's
# cryptography) among them, as both programs link them; ca-certificates the authorities https is
# checked against.
for p in libc6 libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6network6 libsqlite3-0 libssl3 zlib1g fonts-liberation \
         ca-certificates; do
    [[ ", $dipende," == *", $p"[\ ,]* ]] || sbaglio "Depends lacks $p: $dipende"
done

passo "Installed-Size counts what the package installs"
# As dpkg-gencontrol counts: each file its size in KiB rounded up, every other entry 1.
portati=$(dpkg-deb --contents "$deb" | awk '$6 != "./" { t += (substr($1, 1, 1) == "-") ? int(($3 + 1023) / 1024) : 1 } END { print t + 0 }')
dichiarati=$(dpkg-deb --field "$deb" Installed-Size)
[ "$dichiarati" -eq "$portati" ] || sbaglio "Installed-Size $dichiarati KiB for $portati KiB carried"

passo "lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$lavoro/lintian" || sbaglio "lintian found errors"

passo "menu entries and metainfo"
radice="$lavoro/radice"
dpkg-deb -x "$deb" "$radice"
desktop-file-validate "$radice"/usr/share/applications/*.desktop || sbaglio "desktop-file-validate"
appstreamcli validate --no-net "$radice"/usr/share/metainfo/*.metainfo.xml || sbaglio "appstreamcli validate"
grep -qx '  <id>it.velmora_zentar.velmar_eng</id>' "$radice"/usr/share/metainfo/it.velmora_zentar.velmar_eng.metainfo.xml \
    || sbaglio "the metainfo's id"
# The build's date: made when the build was configured, today or (past midnight) yesterday.
data_build=$(sed -n 's/.*<release version="'"$versione"'" date="\([0-9-]*\)"\/>.*/\1/p' "$radice"/usr/share/metainfo/*.metainfo.xml)
case "$data_build" in
    "$(date -u +%Y-%m-%d)"|"$(date -u -d yesterday +%Y-%m-%d)") ;;
    *) sbaglio "the metainfo's release is not this build's: $(grep '<release ' "$radice"/usr/share/metainfo/*.metainfo.xml)" ;;
esac
voce=$(zcat "$radice/usr/share/doc/velmora-zentar/changelog.gz")
[[ "$(head -n 1 <<<"$voce")" == "velmora-zentar ($versione) "* ]] || sbaglio "the changelog's version: $(head -n 1 <<<"$voce")"
grep -q "^ -- .*  $(LC_ALL=C date -u -d "$data_build" '+%a, %d %b %Y') " <<<"$voce" \
    || sbaglio "the changelog's date is not this build's ($data_build): $(grep '^ -- ' <<<"$voce")"
# An option's own dashes are written \- too (aggiorna\-fonti).
for opzione in cartella importa serie stagione 'aggiorna\\-fonti'; do
    zcat "$radice/usr/share/man/man1/velmar_eng.1.gz" | grep -q -- "^\.BI* \\\\-\\\\-$opzione" \
        || sbaglio "the man page of velmar_eng lacks --$opzione"
done
file "$radice$L/velmar_eng" | grep -q 'stripped' && ! file "$radice$L/velmar_eng" | grep -q 'not stripped' \
    || sbaglio "velmar_eng is not stripped"
# Each program is whole: neither calls the system's loader to load code of its own at run time
# (Qt loads its own plugins).
for p in velmar_eng qorv; do
    if nm -D --undefined-only "$radice$L/$p" | grep -qE ' (dlopen|dlmopen)(@|$)'; then sbaglio "$p loads code at run time"; fi
done

# impronta: every entry of the installed tree with its kind, mode and bytes.
impronta() {
    (cd "$radice" && find . -printf '%y %m %p %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
# avvia HOME PROGRAM CONDITION: starts the installed program (through its link on the PATH)
# offscreen with that HOME until CONDITION holds (60 s at most), then ends it.
avvia() {
    local casa=$1 programma=$2 condizione=$3
    mkdir -p "$casa"
    env -u XDG_DATA_HOME HOME="$casa" QT_QPA_PLATFORM=offscreen PATH="$radice/usr/bin:$PATH" \
        "$programma" >"$casa/uscita.txt" 2>&1 &
    pid=$!
    local i
    for i in $(seq 1 600); do
        if eval "$condizione"; then break; fi
        if ! kill -0 "$pid" 2>/dev/null; then
            sbaglio "$programma ended by itself: $(cat "$casa/uscita.txt")"
            break
        fi
        sleep 0.1
    done
    eval "$condizione" || sbaglio "$programma (HOME $casa): not true after 60 s: $condizione"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}
righe() { [ -f "$1" ] && grep -c . "$1" || echo 0; }
cartella() { echo "$1/.local/share/velmora-zentar"; }

# The newer install's season, one this install lacks: put in place further on.
nuova=$(ls "$radice$L"/archivi/ca*.mdb | tail -n 1)
mv "$nuova" "$lavoro/stagione_nuova.mdb"
impronta >"$lavoro/prima"
campionati=$(ls "$radice$L"/archivi/ca*.mdb | wc -l)

passo "first start of the main program: the user's folder, the shipped seasons listed in it"
uno="$lavoro/uno"
u1=$(cartella "$uno")
# The start rebuilds the list files (every season read) once its splash window has gone. With no
# update server set, the main window's check fetches the sources of fonti.txt 30 s after the start:
# a list of its own, which the start keeps, names none, so nothing leaves this machine (the
# companion's start below shows the shipped list copied).
mkdir -p "$u1"
printf '# none: nothing to fetch from off this machine\n' >"$u1/fonti.txt"
avvia "$uno" velmar_eng "[ -f '$u1/archivi/hnd.dat' ] && [ \$(righe '$u1/archivi/list.dat') -eq $campionati ] && [ -f '$u1/velmar_eng.lock' ]"
for f in velmar.ini lang.mdb FONTI.txt fonti.txt archivi/list2.dat archivi/list3.dat; do
    [ -f "$u1/$f" ] || sbaglio "the user's folder lacks $f"
done
[ -d "$u1/sistemi" ] || sbaglio "the user's folder lacks sistemi/"
[ "$(ls "$u1"/archivi/ca*.mdb | wc -l)" -eq "$campionati" ] || sbaglio "not every season copied"
[ "$(righe "$u1/archivi/list3.dat")" -eq "$(ls "$radice$L"/archivi/f1*.mdb | wc -l)" ] || sbaglio "list3.dat"

passo "the fetch of the sources without windows, on the user's folder (a list of no source: nothing is fetched)"
printf '# none\n' >"$u1/fonti.txt"
env -u XDG_DATA_HOME HOME="$uno" PATH="$radice/usr/bin:$PATH" velmar_eng --aggiorna-fonti >"$lavoro/fonti.txt" 2>&1 \
    || sbaglio "velmar_eng --aggiorna-fonti: $(cat "$lavoro/fonti.txt")"
grep -q "Nessuna fonte" "$lavoro/fonti.txt" || sbaglio "velmar_eng --aggiorna-fonti said: $(cat "$lavoro/fonti.txt")"

passo "https from the installed program: its TLS backend reaches a loopback server's certificate and refuses it as untrusted"
mkdir "$lavoro/tls"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$lavoro/tls/k.pem" -out "$lavoro/tls/c.pem" -days 1 \
    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null
printf 'x\n' >"$lavoro/tls/A_2024-2025.csv"
(cd "$lavoro/tls" && exec openssl s_server -WWW -accept 127.0.0.1:0 -cert c.pem -key k.pem >server.txt 2>&1) &
pid_tls=$!
porta=""
for _ in $(seq 100); do
    porta=$(sed -n 's/^ACCEPT 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$lavoro/tls/server.txt")
    [ -n "$porta" ] && break
    sleep 0.1
done
if [ -z "$porta" ]; then
    sbaglio "the test's https server did not start: $(cat "$lavoro/tls/server.txt")"
elif env -u XDG_DATA_HOME HOME="$uno" PATH="$radice/usr/bin:$PATH" velmar_eng --importa "https://127.0.0.1:$porta/A_2024-2025.csv" \
        >"$lavoro/tls.txt" 2>&1; then
    sbaglio "an untrusted certificate was taken: $(cat "$lavoro/tls.txt")"
else
    grep -q "SSL" "$lavoro/tls.txt" || sbaglio "no TLS handshake: $(cat "$lavoro/tls.txt")"
    ! grep -q "QObject" "$lavoro/tls.txt" || sbaglio "the toolkit warned at the end of the fetch: $(cat "$lavoro/tls.txt")"
    grep -qiE "alert|SSL routines" "$lavoro/tls/server.txt" || sbaglio "the server saw no handshake: $(cat "$lavoro/tls/server.txt")"
fi
kill "$pid_tls" 2>/dev/null && wait "$pid_tls" 2>/dev/null || true
pid_tls=""
grep -qx 'ExecStart=/usr/bin/velmar_eng --aggiorna-fonti' "$radice/usr/lib/systemd/user/velmar-aggiorna-fonti.service" \
    || sbaglio "the service does not run velmar_eng --aggiorna-fonti"
grep -qx 'TimeoutStartSec=1h' "$radice/usr/lib/systemd/user/velmar-aggiorna-fonti.service" \
    || sbaglio "the service has no time limit"
# Off until the user turns it on: no maintainer script enables it.
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'postinst|prerm'; then sbaglio "the package has maintainer scripts"; fi

passo "the companion, another user: a folder of their own"
due="$lavoro/due"
u2=$(cartella "$due")
# Its start rebuilds the lists of the archives it brought in, under the main program's lock.
avvia "$due" qorv "[ -f '$u2/lang' ] && [ -f '$u2/archivi/hnd.dat' ] && [ ! -e '$u2/velmar_eng.lock' ]"
[ "$(ls "$u2"/archivi/ca*.mdb | wc -l)" -eq "$campionati" ] || sbaglio "the second user's folder lacks seasons"
cmp -s "$u2/fonti.txt" "$radice$L/fonti.txt" || sbaglio "the second user's folder lacks the shipped fonti.txt"
impronta >"$lavoro/dopo"
diff "$lavoro/prima" "$lavoro/dopo" || sbaglio "the installed tree changed"

passo "a newer install: its new season reaches the folder, the user's velmar.ini stays"
cp "$lavoro/stagione_nuova.mdb" "$radice$L/archivi/ca9999.mdb"
impronta >"$lavoro/prima"  # the newer install
printf '\n[prova]\nmia=1\n' >>"$u1/velmar.ini"
cp "$u1/velmar.ini" "$lavoro/velmar_utente.ini"
avvia "$uno" qorv "grep -q ca9999 '$u1/archivi/list.dat' && [ ! -e '$u1/velmar_eng.lock' ]"
[ -f "$u1/archivi/ca9999.mdb" ] || sbaglio "the new season did not reach the user's folder"
cmp -s "$u1/velmar.ini" "$lavoro/velmar_utente.ini" || sbaglio "the user's velmar.ini was overwritten"

passo "the installed data through the engine: the seasons open in a user's folder, a system is saved there"
VM_CARTELLA_INSTALLATA="$radice$L" QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tests/core_tests" \
    --gtest_filter='CartellaDiLavoro.TheShippedSeasonsOpenFromTheUsersFolder' >"$lavoro/motore.txt" 2>&1 \
    || { cat "$lavoro/motore.txt"; sbaglio "the engine on the installed data"; }

passo "the installed tree is unchanged"
impronta >"$lavoro/dopo"
diff "$lavoro/prima" "$lavoro/dopo" || sbaglio "the installed tree changed"

if [ "$errori" -gt 0 ]; then
    echo "package test: $errori failures"
    exit 1
fi
echo "package test: passed"

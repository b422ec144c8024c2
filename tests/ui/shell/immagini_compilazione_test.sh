#!/usr/bin/env bash
# The splash pictures the program carries are checked as it is compiled: the program's file that
# carries them (ui/shell/immagini.cpp) compiled with the build's pictures and header, then with a
# file of pictures one byte short or long, and with a header that says another size, format or
# count of pictures than the start shows; each of those must stop the compile with its message.
#   immagini_compilazione_test.sh IMMAGINI_CPP FILE HEADER COMPILER [FLAG...]
set -uo pipefail
sorgente=${1:?use: immagini_compilazione_test.sh IMMAGINI_CPP FILE HEADER COMPILER [FLAG...]}
file=$2
intestazione=$3
shift 3
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
errori=0
# compila_con FILE HEADER COMPILER FLAG...: immagini.cpp compiled with FILE and HEADER, its output kept
compila_con() {
    local f=$1 h=$2
    shift 2
    "$@" -c "$sorgente" -o "$lavoro/immagini.o" -DVELMAR_IMMAGINI_SPLASH="\"$f\"" -DVELMAR_IMMAGINI_SPLASH_H="\"$h\"" \
        >"$lavoro/uscita.txt" 2>&1
}
# rifiutato CASE FILE HEADER MESSAGE: the compile fails, saying MESSAGE
rifiutato() {
    local caso=$1 f=$2 h=$3 messaggio=$4
    shift 4
    if compila_con "$f" "$h" "$@"; then
        echo "FAILED: $caso compiled"
        errori=$((errori + 1))
    elif ! grep -qF -- "$messaggio" "$lavoro/uscita.txt"; then
        echo "FAILED: $caso did not say \"$messaggio\":"
        cat "$lavoro/uscita.txt"
        errori=$((errori + 1))
    fi
}
if ! compila_con "$file" "$intestazione" "$@"; then
    echo "FAILED: the build's own pictures do not compile:"
    cat "$lavoro/uscita.txt"
    exit 1
fi
byte=$(stat -c %s "$file")
head -c $((byte - 1)) "$file" >"$lavoro/corte.bin"
{ cat "$file"; printf 'x'; } >"$lavoro/lunghe.bin"
rifiutato "a file one byte short" "$lavoro/corte.bin" "$intestazione" "is not of the size the build wrote" "$@"
rifiutato "a file one byte long" "$lavoro/lunghe.bin" "$intestazione" "is not of the size the build wrote" "$@"
# The header's first picture (the Italian splash) of another width, height or format; its last
# picture left out.
prima=$(grep -m 1 -n '^    {' "$intestazione" | cut -d: -f1)
larghezza=$(sed -n "${prima}s/^    {\([0-9]*\), \([0-9]*\), \([0-9]*\)},$/\1/p" "$intestazione")
altezza=$(sed -n "${prima}s/^    {\([0-9]*\), \([0-9]*\), \([0-9]*\)},$/\2/p" "$intestazione")
formato=$(sed -n "${prima}s/^    {\([0-9]*\), \([0-9]*\), \([0-9]*\)},$/\3/p" "$intestazione")
if [ -z "$larghezza" ] || [ -z "$altezza" ] || [ -z "$formato" ]; then
    echo "FAILED: the header's first picture is not written as {WIDTH, HEIGHT, FORMAT}: $(sed -n "${prima}p" "$intestazione")"
    exit 1
fi
for caso in "width:{$((larghezza + 1)), $altezza, $formato}," "height:{$larghezza, $((altezza - 1)), $formato}," \
            "format:{$larghezza, $altezza, $((formato + 1))},"; do
    sed "${prima}s/{.*/${caso#*:}/" "$intestazione" >"$lavoro/${caso%%:*}.h"
    rifiutato "a header of another ${caso%%:*}" "$file" "$lavoro/${caso%%:*}.h" \
        "are not of the size and format the start shows" "$@"
done
ultima=$(grep -n '^    {' "$intestazione" | tail -n 1 | cut -d: -f1)
sed "${ultima}d" "$intestazione" >"$lavoro/tre.h"
rifiutato "a header of three pictures" "$file" "$lavoro/tre.h" "another count of splash pictures" "$@"
if [ "$errori" -gt 0 ]; then
    echo "splash pictures' compile check: $errori failures"
    exit 1
fi
echo "splash pictures' compile check: passed"

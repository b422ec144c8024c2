#!/usr/bin/env bash
# Runs a command (a window-step benchmark and its arguments) on an X server of its own: Xvfb on a
# free display with a small window manager (openbox), QT_QPA_PLATFORM=xcb, so that the benchmark
# times its steps as the screen shows them (bench/schermo_x.h); stops both when the command ends
# and exits with its status. scripts/install-deps.sh installs what it needs.
#   bench/schermo.sh build/bench/passi_finestra_bench --benchmark_min_time=0.01
# SCHERMO_GEOMETRIA: the screen's size and depth (1600x1200x24 when unset).
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }
for p in Xvfb openbox xprop; do
    command -v "$p" >/dev/null || { echo "$p is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

cartella=$(mktemp -d)
server=""
gestore=""
comando=""
chiudi() {  # the command (when still running), the window manager, the server
    set +e
    local p
    for p in $comando $gestore $server; do
        kill "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    rm -rf "$cartella"
    return 0
}
trap chiudi EXIT
trap 'exit 130' INT TERM

# The server picks a free display itself and writes its number once it accepts connections. No
# pointer is drawn into the screen (a real screen's pointer is not drawn into windows either).
Xvfb -displayfd 3 -screen 0 "${SCHERMO_GEOMETRIA:-1600x1200x24}" -nolisten tcp -noreset -nocursor \
    3>"$cartella/display" 2>"$cartella/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$cartella/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$cartella/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$cartella/display" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$cartella/display")"

# The window manager, ready once it names itself on the root window.
HOME="$cartella" openbox --sm-disable >"$cartella/openbox.log" 2>&1 &
gestore=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$gestore" 2>/dev/null || { cat "$cartella/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

echo "screen $DISPLAY: Xvfb ${SCHERMO_GEOMETRIA:-1600x1200x24}, openbox" >&2
# In the background, so that a signal to this script stops it and both at once.
QT_QPA_PLATFORM=xcb "$@" &
comando=$!
esito=0
wait "$comando" || esito=$?
comando=""
exit "$esito"

#!/bin/sh
# Runs inside the clean system, as an ordinary user, under xvfb-run: starts
# the installed program as a desktop menu would and waits for its main
# screen. The screenshot is taken from outside, on the same display; this
# script keeps the program open until then, and then chooses File, Print.
# Usage: first_start.sh EXCHANGE_DIR
set -eu
exchange=$1

fail() {
    echo "FAIL: $*"
    [ -f "$exchange/program.log" ] && cat "$exchange/program.log"
    exit 1
}

milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

export XDG_RUNTIME_DIR="$exchange/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# No session bus on this machine: say so rather than have one autolaunched.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/vantrel-bus"

started=$(milliseconds)
vantrel >"$exchange/program.log" 2>&1 &
program=$!

# A short poll rather than `xdotool search --sync`, which looks only every
# half second and would hide the start-up time.
window=
while [ -z "$window" ]; do
    kill -0 "$program" 2>/dev/null || fail "the program ended before its main screen appeared"
    [ $(($(milliseconds) - started)) -lt 30000 ] || fail "the main screen did not appear within 30 s"
    sleep 0.02
    window=$(xdotool search --onlyvisible --name "Vantrel Your Aircraft" 2>/dev/null | head -n 1) || true
done
shown=$(milliseconds)

{
    echo "start-up: $((shown - started)) ms"
    echo "title: $(xdotool getwindowname "$window")"
    xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: /size: /p'
} >"$exchange/shown.tmp"
mv "$exchange/shown.tmp" "$exchange/shown"

for _ in $(seq 600); do
    [ -e "$exchange/photographed" ] && break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null || fail "the program ended after showing its main screen"

# File, Print loads the print module from where the package put it; with no
# print server here, the program then says that no printer is set up.
xdotool windowfocus --sync "$window"
for key in alt+f p; do
    xdotool key "$key"
    sleep 0.3
done
box=
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name "^Print$" 2>/dev/null | head -n 1) || true
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "File, Print showed no message"
grep -q '/vantrel/vantrel-print\.so$' "/proc/$program/maps" || fail "File, Print did not load the print module"
echo "File, Print: the print module loaded, and the program says that no printer is set up"
xdotool key Return

kill -0 "$program" 2>/dev/null || fail "the program ended after File, Print"
kill "$program"
wait "$program" 2>/dev/null || true
echo "program output:"
cat "$exchange/program.log"

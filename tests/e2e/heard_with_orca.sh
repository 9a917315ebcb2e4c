#!/bin/sh
# What a blind builder hears: the program read by Orca, the screen reader
# Debian ships, speaking through speech-dispatcher and espeak-ng (its sound
# going to ALSA's null device), on a private session bus with the
# accessibility bus, a virtual display and openbox. Keys are pressed through
# the X server, as a user presses them, and what Orca says is read from its
# debug log. heard_with_orca.py walks one road by keyboard alone and checks
# each key's speech; the road ends back on the main screen, whose Quit
# Program, pressed through the accessibility bus, must end the program with
# status 0. (A key that ends the program would still be waiting in Qt for
# Orca's answer, and Qt 6.4 never frees it: the sanitizer build would
# report a leak that is not the program's.)
#   heard_with_orca.sh PROGRAM taildragger|tricycle [--listen]
# With --listen it only prints what Orca says at each key.
set -eu
here=$(dirname "$0")
program=$1
road=$2
listen=${3:-}
for needed in /usr/bin/orca /usr/bin/speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng; do
    if [ ! -x "$needed" ]; then
        echo "SKIP: $needed is not installed (packages orca, speech-dispatcher, speech-dispatcher-espeak-ng)"
        exit 77
    fi
done
if [ -z "${E2E_IN_SESSION_BUS:-}" ]; then
    E2E_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
. "$here/desktop_session.sh"

E2E_SPEECH_PID=
E2E_ORCA_PID=
stop_all() {
    stop_process "$E2E_ORCA_PID"
    stop_process "$E2E_SPEECH_PID"
    stop_desktop
}
trap stop_all EXIT

# One private home for Orca, speech-dispatcher and the program: nothing of
# the user's settings, and nothing left behind.
export HOME="$E2E_TMP/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
# Settings in memory only, not in a dconf database that outlives the test.
export GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No sound card needed: ALSA's null device takes the sound.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"

start_desktop
start_window_manager
start_accessibility_bus

# speech-dispatcher in the foreground, with espeak-ng as its voice: its own
# copy of the settings, which Orca's speech reaches through the socket in
# the private runtime folder.
cp -r /etc/speech-dispatcher "$E2E_TMP/speechd"
cat >>"$E2E_TMP/speechd/speechd.conf" <<SETTINGS
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
SETTINGS
mkdir "$E2E_TMP/speechd-log"
speech-dispatcher -s -t 0 -C "$E2E_TMP/speechd" -L "$E2E_TMP/speechd-log" >"$E2E_TMP/speechd.out" 2>&1 &
E2E_SPEECH_PID=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || {
    cat "$E2E_TMP/speechd.out" "$E2E_TMP/speechd-log/speech-dispatcher.log" 2>/dev/null | tail -n 20
    fail "speech-dispatcher did not start"
}

# Orca with its default settings and its debug log; it says "Screen reader
# on." once it listens.
orca_log="$E2E_TMP/orca.log"
mkdir "$E2E_TMP/orca"
/usr/bin/python3 "$here/run_orca.py" "$orca_log" --user-prefs "$E2E_TMP/orca" >"$E2E_TMP/orca.out" 2>&1 &
E2E_ORCA_PID=$!
for _ in $(seq 300); do
    grep -q "SPEECH OUTPUT" "$orca_log" 2>/dev/null && break
    kill -0 "$E2E_ORCA_PID" 2>/dev/null || { tail -n 20 "$E2E_TMP/orca.out"; fail "Orca did not start"; }
    sleep 0.1
done
grep -q "SPEECH OUTPUT" "$orca_log" || fail "Orca said nothing within 30 s"

start_program "$program"
activate "$E2E_MAIN_WINDOW"
/usr/bin/python3 "$here/heard_with_orca.py" "$orca_log" "$road" $listen || fail "heard with Orca: the $road road"
/usr/bin/python3 "$here/accessible.py" "$E2E_PROGRAM_PID" press "Quit Program" || fail "no Quit Program to press"
expect_program_end "Quit Program pressed through the accessibility bus"
# Everything Orca said went on to speech, not only into its log.
kill -0 "$E2E_SPEECH_PID" 2>/dev/null || { tail -n 20 "$E2E_TMP/speechd-log/speech-dispatcher.log"; fail "speech-dispatcher stopped"; }
echo "PASS"

#!/bin/sh
# The program natively on Wayland: weston, with its X11 back end inside a
# virtual display of our own, a private runtime folder and a session bus for
# the accessibility tree, through which the test reads what the program shows.
# Asked for Wayland, the program opens there and takes the weighing road on
# the keyboard alone: main screen, Form2, "Calculate Empty C.G." gives "7.11",
# File, Exit re-arms the main screen; then it ends with status 0. Without an X
# display, or with one that cannot be reached, it comes up on Wayland unasked.
set -eu
here=$(dirname "$0")
program=$1
if [ -z "${E2E_IN_SESSION_BUS:-}" ]; then
    E2E_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
. "$here/desktop_session.sh"

E2E_WESTON_PID=
stop_wayland() {
    stop_process "$E2E_WESTON_PID"
    stop_desktop
}
trap stop_wayland EXIT

start_desktop
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=vantrel-e2e
# Wayland programs repeat a held key themselves, after the delay the
# compositor gives: on a loaded machine a synthetic Alt+F can reach the
# program late enough to repeat, and the repeat closes the menu it opened.
# No key of this test is held, so the delay is put out of reach.
printf '[keyboard]\nrepeat-delay=60000\n' >"$E2E_TMP/weston.ini"
weston --backend=x11-backend.so --use-pixman --socket="$socket" --config="$E2E_TMP/weston.ini" --idle-time=0 \
    --width=1024 --height=768 --log="$E2E_TMP/weston.log" 2>/dev/null &
E2E_WESTON_PID=$!
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
compositor=$(timeout 20 xdotool search --sync --class "Weston Compositor" | head -n 1)
[ -n "$compositor" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$E2E_TMP/weston.log"; fail "weston did not start"; }
# With no window manager, the keyboard goes to the window under the pointer.
xdotool mousemove --window "$compositor" 900 700
start_accessibility_bus

# Starts the program with the environment given; waits for its main screen
# in the accessibility tree.
start_on_wayland() {
    E2E_PROGRAM_LOG="$E2E_TMP/program.log"
    env -u QT_QPA_PLATFORM "$@" WAYLAND_DISPLAY="$socket" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
        >"$E2E_PROGRAM_LOG" 2>&1 &
    E2E_PROGRAM_PID=$!
    accessible shows "Vantrel Your Aircraft V 1.2" frame
}

# In the sanitizer build: Mesa's drivers are unloaded before the leak check,
# so their leaks are told apart by the full stack (the slow unwinder) only.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

accessible() {
    /usr/bin/python3 "$here/accessible.py" "$E2E_PROGRAM_PID" "$@" || fail "accessible: $*"
}

# Not on X: no X window of the program's on the virtual display.
expect_not_on_x() {
    [ -z "$(xdotool search --pid "$E2E_PROGRAM_PID" 2>/dev/null)" ] || fail "the program opened X windows ($1)"
}

quit_program() {
    accessible press "Quit Program"
    expect_program_end "$1"
}

# Asked for, with an X display at hand: Wayland wins.
start_on_wayland QT_QPA_PLATFORM=wayland
expect_not_on_x "asked for Wayland"
keys Tab space # the tail-dragger marker
accessible shows "Weight and Balance V 1.2, Calculate Empty C.G. for Taildragger" frame
accessible state "3 point Tail-Dragger" "radio button" checked
keys Tab Tab Tab Tab space # from Exit to "Calculate Empty C.G."
accessible shows "7.11" label
# Form2's File, Exit, by the keyboard: Alt+F, then the x once AT-SPI shows
# the open menu (where it never does, the x comes after 20 s all the same).
file_exit() {
    keys alt+f
    /usr/bin/python3 "$here/accessible.py" "$E2E_PROGRAM_PID" shows "Exit" "menu item" 2>/dev/null ||
        echo "note: no open File menu in the accessibility tree after Alt+F"
    keys x
}
file_exit
# The sanitizer build on a saturated machine has been seen to miss a first
# Alt+F on Wayland (the menu never showed and the x found Form2): where the
# main screen's marker is not re-armed by then, the menu bar is let go and
# File, Exit comes once more.
if ! /usr/bin/python3 "$here/accessible.py" "$E2E_PROGRAM_PID" state "3 point Tail-Dragger" "radio button" \
    unchecked 2>/dev/null; then
    echo "note: File, Exit did not take; once more"
    keys Escape Escape
    file_exit
fi
accessible state "3 point Tail-Dragger" "radio button" unchecked
echo "Wayland: main screen, Form2, 7.11, File, Exit"
# The compositor does not let the program bring the main screen to the
# front, so the keyboard stays with Form2: the main screen's button is
# pressed through the accessibility tree.
quit_program "Quit Program on Wayland"

start_on_wayland -u DISPLAY
expect_not_on_x "no X display"
echo "no X display: Wayland unasked"
quit_program "Quit Program on Wayland, no X display"

start_on_wayland DISPLAY=:1099
echo "an X display that cannot be reached: Wayland"
quit_program "Quit Program on Wayland, X display unreachable"
echo "PASS"

# Sourced by the end-to-end tests: a virtual display of our own and helpers
# to drive the real program on it as a user would, with the keyboard.

E2E_DISPLAY_PID=
E2E_PROGRAM_PID=

stop_desktop() {
    [ -n "$E2E_PROGRAM_PID" ] && kill "$E2E_PROGRAM_PID" 2>/dev/null
    [ -n "$E2E_DISPLAY_PID" ] && kill "$E2E_DISPLAY_PID" 2>/dev/null
    E2E_PROGRAM_PID=
    E2E_DISPLAY_PID=
}

start_desktop() {
    for number in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
        E2E_DISPLAY_PID=$!
        export DISPLAY=":$number"
        for _ in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && return 0
            xdotool getmouselocation >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$E2E_DISPLAY_PID" 2>/dev/null
    done
    echo "FAIL: no virtual display would start"
    exit 1
}

# Starts the program and waits until its main screen is on the display.
start_program() {
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
    chmod 700 "$XDG_RUNTIME_DIR"
    # No session bus here: say so, rather than have one started that would
    # outlive the test. The program's output goes to a file for the same reason.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/vantrel-e2e-bus"
    E2E_PROGRAM_LOG=$(mktemp)
    QT_QPA_PLATFORM=xcb "$@" >"$E2E_PROGRAM_LOG" 2>&1 &
    E2E_PROGRAM_PID=$!
    E2E_MAIN_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --pid "$E2E_PROGRAM_PID" --name "Vantrel Your Aircraft" | head -n 1)
    [ -n "$E2E_MAIN_WINDOW" ] || { echo "FAIL: the main screen did not appear"; exit 1; }
}

# Types keys into the main screen.
keys_to_main_screen() {
    xdotool windowfocus --sync "$E2E_MAIN_WINDOW"
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.3
    done
}

# Waits until the program has ended by itself; fails after ten seconds.
expect_program_end() {
    for _ in $(seq 100); do
        if ! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null; then
            status=0
            wait "$E2E_PROGRAM_PID" || status=$?
            E2E_PROGRAM_PID=
            cat "$E2E_PROGRAM_LOG"
            [ "$status" = 0 ] || { echo "FAIL: the program ended with status $status ($1)"; exit 1; }
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: the program did not end ($1)"
    exit 1
}

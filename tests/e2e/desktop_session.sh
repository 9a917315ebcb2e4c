# Sourced by the end-to-end tests: a virtual display of our own, optionally
# with a window manager, and helpers to drive the real program on it as a
# user would, with the keyboard and the mouse.

E2E_DISPLAY_PID=
E2E_PROGRAM_PID=
E2E_WM_PID=
E2E_ATSPI_PID=
E2E_TMP=$(mktemp -d)

# Ends the process given, if any, and returns once it has ended: what it
# writes as it ends (mutter its shader cache, Orca its settings) goes into
# $E2E_TMP, which can go only after. One that has not ended five seconds
# after being asked (Orca 48, with the program still running) is killed.
# Never fails: under `set -e` a failing kill (of a process already gone)
# would stop the clean-up halfway.
stop_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

stop_desktop() {
    stop_process "$E2E_PROGRAM_PID"
    stop_process "$E2E_ATSPI_PID"
    stop_process "$E2E_WM_PID"
    stop_process "$E2E_DISPLAY_PID"
    E2E_PROGRAM_PID=
    E2E_ATSPI_PID=
    E2E_WM_PID=
    E2E_DISPLAY_PID=
    rm -rf "$E2E_TMP"
}

# What a test started stops when it ends, however it ends. A test that
# starts more of its own sets its own trap, which calls stop_desktop too.
trap stop_desktop EXIT

# Said on the error stream, so that it is seen also from inside $(...).
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${E2E_PROGRAM_LOG:-}" ] && [ -s "$E2E_PROGRAM_LOG" ]; then
        echo "--- program output" >&2
        cat "$E2E_PROGRAM_LOG" >&2
    fi
    exit 1
}

# wait_until WHAT COMMAND...: runs the command every tenth of a second until
# it succeeds; fails the test, saying WHAT did not come, when 20 s have
# passed without (the sanitizer build on a loaded machine is slow; a test
# that passes never waits that long).
wait_until() {
    waited_for=$1
    shift
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$waited_for: not so within 20 s"
}

# Fails (returns 1) unless the two pictures are the same, pixel for pixel;
# WHERE says what differs about the second, which is kept under
# $E2E_KEEP_PICTURES, if that is set.
same_pictures() {
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "$differing" = 0 ] && return 0
    echo "FAIL: $(basename "$1") differs $3 in $differing pixels"
    if [ -n "${E2E_KEEP_PICTURES:-}" ]; then
        mkdir -p "$E2E_KEEP_PICTURES"
        cp "$2" "$E2E_KEEP_PICTURES/$(echo "$3" | tr -c 'A-Za-z0-9.\n' '_')-$(basename "$2")"
    fi
    return 1
}

# same_tours REFERENCE OTHER WHERE: every picture the screenshot tour took
# into the folder REFERENCE (every window, the File menu and the boxes) is
# the same in the folder OTHER.
same_tours() {
    count=0
    differ=0
    for picture in "$1"/*.png; do
        count=$((count + 1))
        same_pictures "$picture" "$2/$(basename "$picture")" "$3" || differ=1
    done
    [ "$count" -ge 13 ] || fail "the tour took $count pictures, not every window and box"
    [ "$differ" = 0 ] || exit 1
    echo "$count pictures of the tour are the same $3"
}

# Xvfb picks a free display number itself and tells it, so that tests
# running side by side never share a display. E2E_SCREEN gives its size.
start_desktop() {
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -noreset -nolisten tcp 3>"$E2E_TMP/display" >/dev/null 2>&1 &
    E2E_DISPLAY_PID=$!
    for _ in $(seq 100); do
        number=$(cat "$E2E_TMP/display" 2>/dev/null || true)
        if [ -n "$number" ]; then
            export DISPLAY=":$number"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.1
    done
    echo "FAIL: no virtual display would start"
    exit 1
}

# The window manager E2E_WM (openbox unless it names another) on the display,
# as it runs on a desktop: openbox frames every window with left 1, right 1,
# top 20 and bottom 5 pixels; mutter, GNOME's, (X11) with a title bar of 37;
# kwin, KDE's, with Breeze's of 41. Each in a session bus of its own (kwin
# keeps its shortcuts there, the close key among them) that ends with it,
# with its own settings only, not the user's. A test whose window manager is
# not installed is skipped, saying so.
start_window_manager() {
    case "${E2E_WM:=openbox}" in
    openbox) set -- openbox --sm-disable ;;
    mutter) set -- mutter --x11 --replace ;;
    kwin) set -- kwin_x11 --replace ;;
    *) fail "no window manager called $E2E_WM" ;;
    esac
    if ! command -v "$1" >/dev/null; then
        echo "SKIP: $1 is not installed (make deps-test installs it)"
        exit 77
    fi
    mkdir -p "$E2E_TMP/home" "$E2E_TMP/config" "$E2E_TMP/cache" "$E2E_TMP/data"
    # kwin's shortcut service: Plasma 5 (Debian 12) has the bus start it when
    # kwin asks; Plasma 6 (Debian 13) has the session start it beforehand.
    with_shortcuts=:
    [ "$E2E_WM" != kwin ] ||
        with_shortcuts='for daemon in /usr/lib/*/libexec/kglobalacceld; do [ ! -x "$daemon" ] || "$daemon" & done'
    # kwin and its shortcut service are Qt programs: the test's Qt settings
    # (the offscreen platform, a scale) are for the program alone.
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/config" \
        XDG_CACHE_HOME="$E2E_TMP/cache" XDG_DATA_HOME="$E2E_TMP/data" \
        dbus-run-session -- sh -c "$with_shortcuts"'; echo $$ >"$0"; exec "$@"' "$E2E_TMP/wm.pid" "$@" >"$E2E_TMP/wm.log" 2>&1 &
    for _ in $(seq 100); do
        E2E_WM_PID=$(cat "$E2E_TMP/wm.pid" 2>/dev/null || true)
        [ -n "$E2E_WM_PID" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    [ -n "$E2E_WM_PID" ] || { cat "$E2E_TMP/wm.log"; fail "the window manager $E2E_WM did not start"; }
    wait_for_window_manager
}

# A window manager is ready as a desktop's is when the user starts a program:
# once it frames a new window and closes it on the close key. mutter still
# sets itself up for a while after it has taken the display, and kwin's
# shortcuts come later still. A small window of xmessage serves.
wait_for_window_manager() {
    xmessage -name vantrel-probe -title vantrel-probe "Is the window manager ready?" >/dev/null 2>&1 &
    probe=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^vantrel-probe$' | head -n 1)
    for _ in $(seq 100); do
        [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = && break
        sleep 0.1
    done
    for _ in $(seq 50); do
        timeout 2 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
        xdotool key alt+F4
        for _ in 1 2 3 4 5; do
            kill -0 "$probe" 2>/dev/null || return 0
            sleep 0.1
        done
    done
    stop_process "$probe"
    cat "$E2E_TMP/wm.log"
    fail "$E2E_WM did not close a window on Alt+F4 within 25 s"
}

# The accessibility bus, as a desktop session starts it, for the program
# started next: what a screen reader and the tests' AT-SPI client reach the
# program through. Needs the session bus of dbus-run-session.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    E2E_ATSPI_PID=$!
    E2E_BUS=$DBUS_SESSION_BUS_ADDRESS
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The opening most tests share: a display of our own, the window manager on
# it, and the program given (with its arguments) shown there.
start_program_under_window_manager() {
    start_desktop
    start_window_manager
    start_program "$@"
}

# Starts the program and waits until its main screen is on the display.
# E2E_PLATFORM chooses Qt's platform; empty leaves the choice to the program.
start_program() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    # No session bus here: say so, rather than have one started that would
    # outlive the test. The program's output goes to a file for the same reason.
    export DBUS_SESSION_BUS_ADDRESS="${E2E_BUS:-unix:path=/nonexistent/vantrel-e2e-bus}"
    E2E_PROGRAM_LOG=$(mktemp -p "$E2E_TMP")
    if [ -n "${E2E_PLATFORM-xcb}" ]; then
        QT_QPA_PLATFORM="${E2E_PLATFORM-xcb}" "$@" >"$E2E_PROGRAM_LOG" 2>&1 &
    else
        env -u QT_QPA_PLATFORM "$@" >"$E2E_PROGRAM_LOG" 2>&1 &
    fi
    E2E_PROGRAM_PID=$!
    E2E_MAIN_WINDOW=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$E2E_PROGRAM_PID" --name "Vantrel Your Aircraft" | head -n 1)
    [ -n "$E2E_MAIN_WINDOW" ] || fail "the main screen did not appear"
}

# Whether the picture PICTURE.next.png of the window WINDOW, just taken,
# shows it painted (not one colour all over) and the same as the one before
# (PICTURE.last.png), which it then becomes.
painted_and_still() {
    import -window "$1" "$2.next.png" || return 1
    still=1
    [ -f "$2.last.png" ] && [ "$(compare -metric AE "$2.last.png" "$2.next.png" null: 2>&1 || true)" = 0 ] && still=0
    mv "$2.next.png" "$2.last.png"
    [ "$still" = 0 ] && [ "$(identify -format %k "$2.last.png")" -gt 1 ]
}

# settled_picture WINDOW PICTURE: the window saved into PICTURE (a .png)
# once it is painted and its picture no longer changes.
settled_picture() {
    rm -f "$2.last.png"
    wait_until "$2: the window $1 painted and still" painted_and_still "$1" "$2"
    mv "$2.last.png" "$2"
}

# picture_of_main_screen PICTURE COMMAND...: the program started as given,
# its main screen saved once it has settled, and the program ended.
picture_of_main_screen() {
    picture=$1
    shift
    start_program "$@"
    settled_picture "$E2E_MAIN_WINDOW" "$picture"
    kill "$E2E_PROGRAM_PID"
    wait "$E2E_PROGRAM_PID" 2>/dev/null || true
    E2E_PROGRAM_PID=
}

# Keys reach the program in the order they were typed, and a window that
# has the keyboard keeps it until a key opens or closes one: the keys need
# no pause between them, only a wait for the window that is to take them
# (keys_to) after a key that changed the window with the keyboard.

# Types keys into the main screen.
keys_to_main_screen() {
    xdotool windowfocus --sync "$E2E_MAIN_WINDOW"
    xdotool key "$@"
}

# keys_to WINDOW KEY...: types the keys once WINDOW (Form1 ... Form11, or a
# box's title) has the keyboard; fails if it never takes it.
keys_to() {
    keys_window=$1
    shift
    expect_active "$(window_of "$keys_window")" "$keys_window to take the keys $*"
    xdotool key "$@"
}

# Types keys into whatever window has the keyboard.
keys() {
    xdotool key "$@"
}

# Whether the sanitizer build's leak check at the end crashed in its own
# tracer (the thread that stops the others to read their stacks) before it
# read anything: an intermittent fault of LeakSanitizer's (reported upstream
# for many programs and CI machines), which says nothing of the program's
# leaks, and after which it ends the program with status 1. A leak found
# is reported otherwise and still fails.
lsan_tracer_crashed() {
    grep -q "^Tracer caught signal 11:" "$1" &&
        grep -q "LeakSanitizer has encountered a fatal error" "$1" &&
        ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$1"
}

# Whether the program ends within the given number of seconds.
program_ends_within() {
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Waits until the program has ended by itself; fails after 20 s.
expect_program_end() {
    program_ends_within 20 || { echo "FAIL: the program did not end ($1)"; exit 1; }
    status=0
    wait "$E2E_PROGRAM_PID" || status=$?
    E2E_PROGRAM_PID=
    cat "$E2E_PROGRAM_LOG"
    if [ "$status" = 1 ] && lsan_tracer_crashed "$E2E_PROGRAM_LOG"; then
        echo "note: LeakSanitizer's tracer crashed as it began the leak check at the end ($1): no leak checked in this run"
        return 0
    fi
    [ "$status" = 0 ] || { echo "FAIL: the program ended with status $status ($1)"; exit 1; }
}

# The exact title of each window, leading blanks included, as a pattern.
title_of() {
    case "$1" in
    Form1) echo '^ {28}Vantrel Your Aircraft V 1\.2$' ;;
    Form2) echo '^ {47}Weight and Balance V 1\.2$' ;;
    Form3) echo '^ {51}V 1\.2$' ;;
    Form4) echo '^ {49}Calculate loaded  C\.G\. position$' ;;
    Form5) echo '^ {60}V 1\.2$' ;;
    Form6) echo '^ {48}Calculate the loaded C\.G\. position$' ;;
    Form7) echo '^ {23}Help -  How to weigh aircraft$' ;;
    Form9) echo '^ {31}Weigh Your Aircraft V 1\.2$' ;;
    Form10) echo '^ {43}Program Limitations V 1\.2$' ;;
    Form11) echo '^ {43}Disclaimer$' ;;
    *) echo "$1" ;; # a dialog's title as it is
    esac
}

# The ids of the program's visible windows with this name now. A window
# that goes while xdotool looks through them stops it with an X error: it
# looks again.
visible_windows() {
    for _ in $(seq 20); do
        if found=$(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name "$(title_of "$1")" \
            2>"$E2E_TMP/search.err"); then
            echo "$found"
            return 0
        fi
        grep -q "X Error" "$E2E_TMP/search.err" || return 0
        sleep 0.1
    done
}

# The id of the program's visible window with this name (Form1 ... Form11,
# or a box's title), waiting up to 20 s for it.
window_of() {
    for _ in $(seq 200); do
        found=$(visible_windows "$1" | head -n 1)
        [ -z "$found" ] || { echo "$found"; return 0; }
        sleep 0.1
    done
    fail "$1 did not appear"
}

# Whether the program shows a window with this name now.
shows() {
    [ -n "$(visible_windows "$1")" ]
}

expect_gone() {
    for _ in $(seq 200); do
        shows "$1" || return 0
        sleep 0.1
    done
    fail "$1 is still on the display ($2)"
}

# The outer rectangle of a window, its frame included: "left top width height".
frame_of() {
    info=$(xwininfo -id "$1")
    inside_left=$(echo "$info" | awk '/Absolute upper-left X/ { print $4 }')
    inside_top=$(echo "$info" | awk '/Absolute upper-left Y/ { print $4 }')
    width=$(echo "$info" | awk '/^ *Width:/ { print $2 }')
    height=$(echo "$info" | awk '/^ *Height:/ { print $2 }')
    # left, right, top, bottom; none without a window manager
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || extents=0,0,0,0
    IFS=, read -r l r t b <<EOF
$extents
EOF
    echo "$((inside_left - l)) $((inside_top - t)) $((width + l + r)) $((height + t + b))"
}

# The program's centring, in pixels (15 twips each): the screen's size less
# the outer size, halved towards zero in twips, then rounded to a pixel.
centred_edge() {
    twips=$((15 * ($1 - $2) / 2))
    if [ "$twips" -ge 0 ]; then echo $(((2 * twips + 15) / 30)); else echo $((-((-2 * twips + 15) / 30))); fi
}

screen_size() {
    xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# Fails unless the window's frame stands centred on the monitor ("left top
# width height"; the whole screen unless given) within E2E_TOLERANCE pixels
# (1), its top-left kept on the monitor where the window is larger.
expect_centred() {
    read -r mon_left mon_top mon_width mon_height <<EOF
${3:-0 0 $(screen_size)}
EOF
    read -r left top width height <<EOF
$(frame_of "$2")
EOF
    want_left=$((mon_left + $(centred_edge "$mon_width" "$width")))
    want_top=$((mon_top + $(centred_edge "$mon_height" "$height")))
    [ "$want_left" -ge "$mon_left" ] || want_left=$mon_left
    [ "$want_top" -ge "$mon_top" ] || want_top=$mon_top
    echo "$1: frame $width x $height at $left,$top; centred: $want_left,$want_top"
    off_left=$((left - want_left))
    off_top=$((top - want_top))
    [ "${off_left#-}" -le "${E2E_TOLERANCE:-1}" ] && [ "${off_top#-}" -le "${E2E_TOLERANCE:-1}" ] ||
        fail "$1 is not centred: its frame stands at $left,$top, centred is $want_left,$want_top"
    [ "$left" -ge "$mon_left" ] && [ "$top" -ge "$mon_top" ] ||
        fail "$1 stands with its title bar off the monitor, at $left,$top"
}

# The window's frame ("left top width height") once it has stopped moving:
# a window just shown on a loaded machine may still be placed and centred,
# and one just restored may still be in openbox's animation while its state
# already says it is back. Two readings that agree.
settled_frame() {
    frame=$(frame_of "$1")
    for _ in $(seq 100); do
        sleep 0.1
        again=$(frame_of "$1")
        [ "$again" = "$frame" ] && break
        frame=$again
    done
    echo "$frame"
}

# Whether the pointer is over the window itself or the frame around it.
pointer_over() {
    under=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')
    window=$1
    while [ -n "$under" ] && [ -n "$window" ]; do
        [ "$window" = "$under" ] && return 0
        # Up to the frame, and no further than the root.
        window=$(xwininfo -children -id "$window" 2>/dev/null \
            | awk '/Root window id:/ { root = $4 } /Parent window id:/ { if ($4 != root) print $4 }')
        [ -n "$window" ] && window=$(printf '%d' "$window")
    done
    return 1
}

# point_into WINDOW X Y: the pointer at X,Y of the window's inside, once the
# window stands still and the pointer is over it, as a user looks before
# clicking: a window manager that has just restored a window may not yet
# have stacked it above what covered it (mutter 48 keeps minimised windows
# under a guard window of its own, which would take the click).
point_into() {
    settled_frame "$1" >/dev/null
    for _ in $(seq 200); do
        xdotool mousemove --window "$1" "$2" "$3"
        pointer_over "$1" && return 0
        sleep 0.1
    done
    fail "the pointer would not stay over window $1"
}

# The window that has the keyboard now; empty if none has.
active_window() {
    xdotool getactivewindow 2>/dev/null || true
}

# Clicks one of the main screen's markers, as the user does.
click_main_marker() {
    # Centres in pixels of the markers' boxes (twips / 15), below the menu bar:
    # the inside area is 421 pixels high, the menu bar takes the rest.
    case "$1" in
    Option1) x=356 y=104 ;;
    Optadjust) x=356 y=144 ;;
    Option2) x=356 y=200 ;;
    Option3) x=356 y=238 ;;
    *) fail "no marker $1 on the main screen" ;;
    esac
    main=$(window_of Form1)
    height=$(xwininfo -id "$main" | awk '/^ *Height:/ { print $2 }')
    # Every marker opens a window, which takes the keyboard. A click that
    # comes while a loaded machine's window manager is still restoring the
    # main screen can be lost (seen under mutter 48, and under openbox when
    # it took the root window's place): it is made once more, and once only,
    # as a click on a marker already selected opens nothing. The main screen
    # is not activated again for it: the window the first click opened, if
    # it comes late, keeps the keyboard.
    activate "$main"
    for _ in 1 2; do
        point_into "$main" "$x" $((height - 421 + y))
        xdotool click 1
        for _ in $(seq 30); do
            active=$(active_window)
            [ -n "$active" ] && [ "$active" != "$main" ] && return 0
            sleep 0.1
        done
    done
}

# Waits until the window is the active one.
expect_active() {
    for _ in $(seq 200); do
        [ "$(active_window)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $1 is not the active window ($2)"
}

# As a click on its entry in a task bar does. A window already active is
# left alone: xdotool asks without a time, and mutter then takes the time
# at which it gets round to the request, which may come after the user's
# next click, and refuse to activate that click's window.
activate() {
    if [ "$(active_window)" != "$1" ]; then
        timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || true
    fi
    expect_active "$1" "activating it"
}

# As the minimise box does. A busy window manager may drop the request:
# it is made again until the window is minimised.
minimise() {
    for _ in $(seq 5); do
        timeout 5 xdotool windowminimize --sync "$1" || true
        for _ in $(seq 10); do
            xprop -id "$1" WM_STATE | grep -q "Iconic" && return 0
            sleep 0.1
        done
    done
    fail "window $1 would not minimise"
}

# Presses a window's close box with the mouse. All three window managers'
# themes put it at the right end of the title bar, as high as it is wide.
click_close_box() {
    # Clicked once the pointer on it is over the window's own frame: on a
    # loaded machine, minimising the main screen can leave another window
    # of the program over this one's title bar (mutter 43); the user then
    # brings this one forward first.
    for _ in $(seq 100); do
        read -r left top width height <<EOF
$(settled_frame "$1")
EOF
        title=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
        xdotool mousemove --sync $((left + width - title / 2 - 1)) $((top + title / 2))
        if pointer_over "$1"; then
            xdotool click 1
            return 0
        fi
        activate "$1"
    done
    fail "the close box of window $1 stayed covered for 20 s"
}

# Closes a window with the close key, which the window manager handles.
press_close_key() {
    activate "$1"
    xdotool key alt+F4
}

# Fails unless the window is back from being minimised, in front and active.
expect_restored() {
    for _ in $(seq 200); do
        xprop -id "$1" WM_STATE | grep -q "Normal" && break
        sleep 0.1
    done
    xprop -id "$1" WM_STATE | grep -q "Normal" || fail "$2 left its window minimised"
    expect_active "$1" "$2"
    echo "$2: restored, in front and active"
}

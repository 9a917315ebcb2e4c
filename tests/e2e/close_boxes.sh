#!/bin/sh
# Under a window manager (openbox, mutter or kwin, the second argument), the
# close box of every window, pressed with the mouse and with the close key
# (Alt+F4, which the window manager handles itself): each window but the
# main screen goes away and the program runs on. Where the window's exits
# re-arm the main screen, its close box does too, and brings the main screen
# back even when the user has minimised it, whatever the window manager's
# rules against focus stealing: the main screen stands in front, active, and
# its marker can be chosen again. The main screen's close box ends the
# program with status 0.
set -eu
E2E_WM=${2:-openbox}
. "$(dirname "$0")/desktop_session.sh"
start_program_under_window_manager "$1"
main=$(window_of Form1)

gone() {
    ! shows "$1"
}

program_ended() {
    ! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null
}

# press_close_box WINDOW DONE...: the window's close box pressed with the
# mouse. mutter 43 at times leaves a close box dead to clicks for good (more
# often when the window was just activated by xdotool, which gives no time),
# while asked to close the window (as a task bar's close does) it sends the
# program the same request as ever: under mutter, where DONE (a command) is
# not so 10 s after the click, the log says so and the close is asked that
# way. The program's part, what it does on that request, is still tested;
# under openbox and kwin the click alone must do.
press_close_box() {
    closing=$1
    shift
    click_close_box "$closing"
    [ "$E2E_WM" = mutter ] || return 0
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    echo "note: mutter did not act on the click on the close box of window $closing within 10 s; the close is asked of it as a task bar does"
    wmctrl -i -c "$closing"
}

# Closes the window by the given way: "mouse" or "key".
close() {
    id=$(window_of "$1")
    case "$2" in
    mouse) press_close_box "$id" gone "$1" ;;
    key) press_close_key "$id" ;;
    esac
    expect_gone "$1" "its close box ($2)"
    kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || fail "closing $1 ended the program"
    echo "$1: closed by its close box ($2)"
}

# A window just opened, in front and active, as the user sees it before
# going on: minimising the main screen while the window manager was still
# bringing it up left it behind the window it was opened from (mutter 43,
# on a loaded machine), where its close box could not be reached.
opened() {
    expect_active "$(window_of "$1")" "$1 opened by $2"
}

# The way back from a window's close box, with the main screen minimised.
way_back() {
    minimise "$main"
    close "$@"
    expect_restored "$main" "$1's close box ($2), the main screen minimised"
}

# Each window reached through a marker, closed both ways; the marker is
# chosen again each time, as re-arming allows.
for way in mouse key; do
    click_main_marker Option2
    form2=$(window_of Form2)
    keys_to Form2 Tab Tab Tab Tab Tab Tab Tab space # from Exit to the Next Step marker
    opened Form4 "Next Step"
    way_back Form4 "$way"
    activate "$form2"
    way_back Form2 "$way"

    click_main_marker Option3
    form5=$(window_of Form5)
    keys_to Form5 Tab Tab Tab Tab Tab Tab Tab Tab space # from the first bar to the Next Step marker
    opened Form6 "Next Step"
    way_back Form6 "$way"
    activate "$form5"
    way_back Form5 "$way"

    click_main_marker Option1
    way_back Form3 "$way"

    click_main_marker Optadjust
    window_of Form11 >/dev/null
    keys_to Form11 Tab space # "I  Agree"
    opened Form9 '"I  Agree"'
    way_back Form9 "$way"
    way_back Form11 "$way"
done

# The help and limitations screens are reached by menus: their close boxes
# do not re-arm, and the main screen stays as it is.
activate "$main"
keys_to Form1 alt+h
opened Form7 Help
close Form7 mouse
activate "$main"
keys_to Form1 alt+l
opened Form10 Limitations
close Form10 key

press_close_box "$main" program_ended
expect_program_end "the main screen's close box"
echo "PASS"

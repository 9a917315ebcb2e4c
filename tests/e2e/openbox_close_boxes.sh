#!/bin/sh
# Under a window manager (openbox), the close box of every window: each
# window but the main screen goes away and the program runs on; where the
# window's exits re-arm the main screen, its marker can be chosen again. The
# main screen's close box ends the program with status 0.
set -eu
. "$(dirname "$0")/desktop_session.sh"
start_program_under_window_manager "$1"

close() {
    id=$(window_of "$1")
    wmctrl -i -c "$id"
    expect_gone "$1" "its close box"
    kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || fail "closing $1 ended the program"
    echo "$1: closed by its close box"
}

click_main_marker Option2
window_of Form2 >/dev/null
keys Tab Tab Tab Tab Tab Tab Tab space # from Exit to the Next Step marker
close Form4
close Form2
click_main_marker Option2 # re-armed by the close box: the marker runs again
window_of Form2 >/dev/null
close Form2

click_main_marker Option3
window_of Form5 >/dev/null
keys Tab Tab Tab Tab Tab Tab Tab Tab space # from the first bar to the Next Step marker
close Form6
close Form5

click_main_marker Option1
close Form3
click_main_marker Option1
close Form3

click_main_marker Optadjust
window_of Form11 >/dev/null
keys Tab space # "I  Agree"
close Form9
close Form11
click_main_marker Optadjust
close Form11

activate "$(window_of Form1)"
keys alt+h
close Form7
activate "$(window_of Form1)"
keys alt+l
close Form10

wmctrl -i -c "$(window_of Form1)"
expect_program_end "the main screen's close box"
echo "PASS"

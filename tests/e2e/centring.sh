#!/bin/sh
# Under a window manager that frames windows (openbox, mutter or kwin, the
# second argument), every window of the real program stands centred with
# its frame, within a pixel, from the moment it is first shown: it does not
# jump there afterwards. Each window is opened as the user opens it. Without
# a window manager, first (with openbox's run), the main screen stands
# centred as it is, with no frame.
set -eu
program=$1
E2E_WM=${2:-openbox}
. "$(dirname "$0")/desktop_session.sh"

start_desktop
if [ "$E2E_WM" = openbox ]; then
    start_program "$program"
    expect_centred "Form1 without a window manager" "$E2E_MAIN_WINDOW"
    keys_to_main_screen alt+f x
    expect_program_end "File, Exit"
fi

start_window_manager
start_program "$program"

# Measured as soon as the window is on the display, and again a moment later.
check() {
    id=$(window_of "$1")
    first=$(frame_of "$id")
    expect_centred "$1 ($E2E_WM)" "$id"
    expect_active "$id" "$1 shown"
    sleep 0.5
    [ "$(frame_of "$id")" = "$first" ] || fail "$1 moved after it was shown: from $first to $(frame_of "$id")"
}

check Form1
click_main_marker Option2
check Form2
keys Tab Tab Tab Tab Tab Tab Tab space # from Exit to the Next Step marker
check Form4
keys alt+f x
click_main_marker Option3
check Form5
keys Tab Tab Tab Tab Tab Tab Tab Tab space # from the first bar to the Next Step marker
check Form6
keys alt+f x
click_main_marker Option1
check Form3
keys alt+f x
click_main_marker Optadjust
check Form11
keys Tab space # "I  Agree"
check Form9
keys alt+f x
activate "$(window_of Form1)"
keys alt+h
check Form7
keys alt+f x
activate "$(window_of Form1)"
keys alt+l
check Form10
keys alt+f x
activate "$(window_of Form1)"
keys alt+f x
expect_program_end "File, Exit"
echo "PASS"

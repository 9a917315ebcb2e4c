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
    # A move that comes late has nothing to wait for: the test watches for
    # it half a second, about as long as a user's eye takes to notice.
    sleep 0.5
    [ "$(frame_of "$id")" = "$first" ] || fail "$1 moved after it was shown: from $first to $(frame_of "$id")"
}

check Form1
click_main_marker Option2
check Form2
keys_to Form2 Tab Tab Tab Tab Tab Tab Tab space # from Exit to the Next Step marker
check Form4
keys_to Form4 alt+f x
click_main_marker Option3
check Form5
keys_to Form5 Tab Tab Tab Tab Tab Tab Tab Tab space # from the first bar to the Next Step marker
check Form6
keys_to Form6 alt+f x
click_main_marker Option1
check Form3
keys_to Form3 alt+f x
click_main_marker Optadjust
check Form11
keys_to Form11 Tab space # "I  Agree"
check Form9
keys_to Form9 alt+f x
activate "$(window_of Form1)"
keys_to Form1 alt+h
check Form7
keys_to Form7 alt+f x
activate "$(window_of Form1)"
keys_to Form1 alt+l
check Form10
keys_to Form10 alt+f x
activate "$(window_of Form1)"
keys_to Form1 alt+f x
expect_program_end "File, Exit"
echo "PASS"

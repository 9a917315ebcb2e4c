#!/bin/sh
# Under openbox with two monitors side by side (xrandr --setmonitor on one
# screen): the main screen opens centred on the monitor with the pointer,
# and a window opens centred on the monitor of the window it was opened
# from, wherever the pointer is: Form2 on the second monitor once the user
# has moved the main screen there, and Form4 on Form2's.
set -eu
program=$1
E2E_SCREEN=2560x1024x24
. "$(dirname "$0")/desktop_session.sh"

start_desktop
left_monitor="0 0 1280 1024"
right_monitor="1280 0 1280 1024"
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null
start_window_manager

xdotool mousemove 1900 500
start_program "$program"
expect_centred "Form1 started with the pointer on the right monitor" "$E2E_MAIN_WINDOW" "$right_monitor"
keys_to_main_screen alt+f x
expect_program_end "File, Exit"

xdotool mousemove 600 500
start_program "$program"
expect_centred "Form1 started with the pointer on the left monitor" "$E2E_MAIN_WINDOW" "$left_monitor"
# The user drags the main screen over to the right monitor, leaves the
# pointer on the left one, and goes on with the keyboard.
xdotool windowmove --sync "$E2E_MAIN_WINDOW" 1500 300
xdotool mousemove 600 500
keys_to_main_screen Tab space # the tail-dragger marker
expect_centred "Form2 opened from the main screen on the right monitor" "$(window_of Form2)" "$right_monitor"
keys_to Form2 Tab Tab Tab Tab Tab Tab Tab space # from Exit to the Next Step marker
expect_centred "Form4 opened from Form2 on the right monitor" "$(window_of Form4)" "$right_monitor"
keys_to Form4 alt+f x
activate "$E2E_MAIN_WINDOW"
keys_to Form1 alt+f x
expect_program_end "File, Exit"
echo "PASS"

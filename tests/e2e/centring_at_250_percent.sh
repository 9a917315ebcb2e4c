#!/bin/sh
# Under openbox at 250 % (QT_SCALE_FACTOR=2.5) on a 1280 x 1024 screen, a
# window larger than the screen stands with its frame's top-left on it,
# where the user can take hold of its title bar to move it, within a pixel
# of the screen's (a logical pixel, 2.5 of the screen's, is the step); one
# larger than the screen one way only stays centred the other way, and one
# that fits stays centred.
set -eu
program=$1
. "$(dirname "$0")/desktop_session.sh"

start_desktop
start_window_manager
export QT_SCALE_FACTOR=2.5
E2E_TOLERANCE=3 # a logical pixel is 2.5 pixels of the screen
start_program "$program"
expect_centred "Form1 at 250 %" "$E2E_MAIN_WINDOW"
keys_to_main_screen Tab space # the tail-dragger marker
expect_centred "Form2 at 250 %" "$(window_of Form2)"
keys_to Form2 Tab Tab Tab Tab Tab Tab Tab space # from Exit to the Next Step marker
expect_centred "Form4 at 250 %" "$(window_of Form4)"
keys_to Form4 alt+f x
activate "$E2E_MAIN_WINDOW"
keys_to Form1 alt+h
expect_centred "Form7 at 250 %, higher than the screen, not wider" "$(window_of Form7)"
keys_to Form7 alt+f x
activate "$E2E_MAIN_WINDOW"
keys_to Form1 alt+l
expect_centred "Form10 at 250 %, within the screen" "$(window_of Form10)"
keys_to Form10 alt+f x
activate "$E2E_MAIN_WINDOW"
keys_to Form1 alt+f x
expect_program_end "File, Exit"
echo "PASS"

#!/bin/sh
# Under a window manager (openbox, mutter or kwin, the second argument),
# whatever shows a window brings it back when the user has minimised it: in
# front, active, in its normal state. One case for each kind of Show: a
# main-screen marker, Next Step, a way back, re-arming the main screen, the
# range guide's "I  Agree" and a menu.
set -eu
E2E_WM=${2:-openbox}
. "$(dirname "$0")/desktop_session.sh"
start_program_under_window_manager "$1"
main=$(window_of Form1)

# A marker: the tail-dragger again, with Form2 minimised.
click_main_marker Option2
form2=$(window_of Form2)
expect_active "$form2" "opening Form2"
keys_to Form2 space # Form2's Exit: back to the main screen, which re-arms the marker
expect_active "$main" "Form2's Exit"
minimise "$form2"
click_main_marker Option2
expect_restored "$form2" "the tail-dragger marker"

# Next Step, with Form4 minimised.
keys_to Form2 Tab Tab Tab Tab Tab Tab Tab space # from Exit to the Next Step marker
form4=$(window_of Form4)
expect_active "$form4" "Next Step"
minimise "$form4"
activate "$form2"
keys_to Form2 space # the focus is still on the Next Step marker, re-armed by Next Step
expect_restored "$form4" "Next Step"

# A way back: Form4's File, Exit, with the main screen minimised.
minimise "$main"
activate "$form4"
keys_to Form4 alt+f x
expect_restored "$main" "Form4's File, Exit"

# Re-arming alone: the information screen's File, Exit re-arms the main
# screen and unloads itself; re-arming shows the main screen.
click_main_marker Option1
form3=$(window_of Form3)
expect_active "$form3" "opening Form3"
minimise "$main"
activate "$form3"
keys_to Form3 alt+f x
expect_gone Form3 "its File, Exit"
expect_restored "$main" "Form3's File, Exit (re-arming)"

# The help screen is reached by a menu, so the main screen is already
# re-armed when its File, Exit re-arms it again.
keys_to Form1 alt+h
form7=$(window_of Form7)
expect_active "$form7" "Help"
minimise "$main"
activate "$form7"
keys_to Form7 alt+f x
expect_restored "$main" "the help screen's File, Exit (re-arming an armed main screen)"

# A menu: Help again, with the help screen minimised.
keys_to Form1 alt+h
form7=$(window_of Form7)
expect_active "$form7" "Help"
minimise "$form7"
activate "$main"
keys_to Form1 alt+h
expect_restored "$form7" "Help"
keys_to Form7 alt+f x

# The range guide's "I  Agree" on the disclaimer left behind it, with the guide minimised.
click_main_marker Optadjust
form11=$(window_of Form11)
expect_active "$form11" "opening the disclaimer"
keys_to Form11 Tab space
form9=$(window_of Form9)
expect_active "$form9" "I  Agree"
keys_to Form9 alt+f x # re-arms and shows the main screen; the guide and the disclaimer stay
expect_active "$main" "the guide's File, Exit"
minimise "$form9"
activate "$form11"
keys_to Form11 space # the focus is still on "I  Agree"
expect_restored "$form9" "I  Agree"

activate "$main"
keys_to Form1 alt+f x
expect_program_end "File, Exit"
echo "PASS"

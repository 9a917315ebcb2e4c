#!/bin/sh
# The taildragger screen, reached and worked with the keyboard alone: both
# calculations, then File, Print through a real print server. One page
# comes out, holding the screen's words and both results as text.
set -eu
. "$(dirname "$0")/print_server.sh"
start_program_with_printer "$1"
# The main screen opens with the focus on its first marker; the next one
# is "3 point Tail-Dragger".
keys_to_main_screen Tab space
screen=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$E2E_PROGRAM_PID" --name "Weight and Balance" | head -n 1)
[ -n "$screen" ] || { echo "FAIL: the taildragger screen did not open"; exit 1; }
xdotool windowfocus --sync "$screen"
# Its focus starts on Exit; four Tabs reach "Calculate Empty C.G.", the next
# "Calculate Empty Wt.".
keys Tab Tab Tab Tab Return Tab Return alt+f p

text=$(printed_page_text "Calculate Empty C.G. for Taildragger")
expect_page_reads "$text" "Calculate Empty C.G." "7.11" "492" "<-- click here to calculate most rearward loading"

keys_to_main_screen alt+f x
expect_program_end "File, Exit"
echo "PASS"

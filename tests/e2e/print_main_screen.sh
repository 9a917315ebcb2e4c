#!/bin/sh
# File, Print on the main screen of the real program, through a real print
# server: one PDF of one page comes out, its words readable as text. Then
# File, Exit ends the program.
set -eu
. "$(dirname "$0")/print_server.sh"
start_program_with_printer "$1"
keys_to_main_screen alt+f p

text=$(printed_page_text "Vantrel Program for Homebuilt Aircraft")
expect_page_reads "$text" "Read the message below then select your aircraft type for entering data." \
    "Information on this program" "Tricycle Gear"

keys_to_main_screen alt+f x
expect_program_end "File, Exit"
echo "PASS"

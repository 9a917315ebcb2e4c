#!/bin/sh
# File, Print on the main screen of the real program, through a real print
# server: one PDF of one page comes out, its words readable as text. Then
# File, Exit ends the program.
set -eu
. "$(dirname "$0")/print_server.sh"
start_program_with_printer "$1"
keys_to_main_screen alt+f p

pdf=$(wait_for_pdf "Vantrel Program for Homebuilt Aircraft")
pages=$(pages_of "$pdf")
echo "printed $pdf: $pages page(s)"
text=$(pdftotext "$pdf" -)
[ -n "${E2E_KEEP_PDF:-}" ] && cp "$pdf" "$E2E_KEEP_PDF"
rm -f "$pdf"
[ "$pages" = 1 ] || { echo "FAIL: expected one page, got $pages"; exit 1; }
for words in "Read the message below then select your aircraft type for entering data." \
             "Information on this program" "Tricycle Gear"; do
    echo "$text" | grep -qF -- "$words" || { echo "FAIL: the page does not read \"$words\""; exit 1; }
done

keys_to_main_screen alt+f x
expect_program_end "File, Exit"
echo "PASS"

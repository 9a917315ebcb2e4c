#!/bin/sh
# File, Print on the main screen of the real program, through a real print
# server: one PDF of one page comes out. Then File, Exit ends the program.
set -eu
here=$(dirname "$0")
program=$1
. "$here/print_server.sh"
. "$here/desktop_session.sh"
trap 'stop_desktop; stop_print_server' EXIT

start_print_server
start_desktop
output="$HOME/PDF"
mkdir -p "$output"
before=$(ls "$output" | wc -l)

start_program "$program"
keys_to_main_screen alt+f p

pdf=
for _ in $(seq 300); do
    pdf=$(find "$output" -name '*.pdf' -newer "$E2E_CUPS_DIR/etc/cupsd.conf" -size +10k | head -n 1)
    [ -n "$pdf" ] && break
    sleep 0.1
done
[ -n "$pdf" ] || { echo "FAIL: no PDF with the window's image came out of the print server"; exit 1; }
sleep 0.5 # let the writer finish
pages=$(gs -q -dNODISPLAY -dNOSAFER -dBATCH -c "($pdf) (r) file runpdfbegin pdfpagecount = quit")
echo "printed $pdf: $pages page(s)"
[ -n "${E2E_KEEP_PDF:-}" ] && cp "$pdf" "$E2E_KEEP_PDF"
rm -f "$pdf"
[ "$pages" = 1 ] || { echo "FAIL: expected one page, got $pages"; exit 1; }

keys_to_main_screen alt+f x
expect_program_end "File, Exit"
echo "PASS"

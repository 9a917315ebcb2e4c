#!/bin/sh
# File, Print through a real print server, under a window manager, each way
# it can go wrong: no print server yet, a printer that rejects jobs, one that
# is paused, a server that refuses the job as it is handed over, a server
# stopped, no printer at all. Each time a box titled "Print" says what
# happened (read through the accessibility bus, as a screen reader reads
# it), with the warning icon; the program keeps running, and once the cause
# is gone the next File, Print prints. Where there is no printer, the box
# offers a PDF file instead: declined, nothing is written; taken, the file
# chooser offers a name in the home folder, and the one file written there
# holds the main screen's words as text.
set -eu
here=$(dirname "$0")
program=$1
if [ -z "${E2E_IN_SESSION_BUS:-}" ]; then
    E2E_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$program"
fi
. "$here/print_server.sh"
start_desktop
start_window_manager
start_accessibility_bus
mkdir -p "$HOME/PDF"
# The program's own home folder, where the file chooser opens.
program_home="$E2E_TMP/home"
mkdir -p "$program_home"
# Where the print server will listen, once it runs.
export CUPS_SERVER="$E2E_CUPS_DIR/run/cups.sock"
start_program env HOME="$program_home" "$program"

expect_running() {
    kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || fail "the program ended ($1)"
}

# Fails unless the window shows Qt's warning icon: a yellow triangle.
expect_warning_icon() {
    import -window "$1" "$E2E_TMP/box.png"
    [ -n "${E2E_KEEP_PICTURES:-}" ] && cp "$E2E_TMP/box.png" "$E2E_KEEP_PICTURES/"
    yellow=$(convert "$E2E_TMP/box.png" -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 && $3 > 200 && $4 > 200 && $5 < 100 { n++ } END { print n + 0 }')
    [ "$yellow" -gt 100 ] || fail "the box \"$2\" shows no warning icon ($yellow yellow pixels)"
}

# print_fails WORDS [offer]: File, Print on the main screen brings the box
# "Print" with the warning icon, saying WORDS, with "Save as PDF..." where
# offered. The box is left open.
print_fails() {
    keys_to_main_screen alt+f p
    box=$(window_of Print)
    /usr/bin/python3 "$here/accessible.py" "$E2E_PROGRAM_PID" says "$1" ||
        fail "the box \"Print\" does not say: $1"
    expect_warning_icon "$box" "$1"
    if [ "${2:-}" = offer ]; then
        /usr/bin/python3 "$here/accessible.py" "$E2E_PROGRAM_PID" shows "Save as PDF..." ||
            fail "the box does not offer a PDF: $1"
    fi
    echo "File, Print: \"$1\"${2:+, with the offer of a PDF}"
}

# Closes the box as Escape does; nothing is printed or written.
close_box() {
    keys_to Print Escape
    expect_gone Print "Escape"
    expect_running "after the box \"$1\""
    [ -z "$(find "$program_home" -type f)" ] || fail "a file was written: $(find "$program_home" -type f)"
}

# File, Print now prints the main screen.
expect_printed() {
    keys_to_main_screen alt+f p
    text=$(printed_page_text "Vantrel Program for Homebuilt Aircraft")
    expect_page_reads "$text" "Information on this program" "3 point Tail-Dragger"
    shows Print && fail "a box came with the page printed ($1)"
    echo "File, Print prints again: $1"
}


# No print server yet, as on a desktop whose print server has not started.
print_fails "the print server cannot be reached" offer
close_box "no print server"
start_print_server
expect_printed "the print server is running"

cupsreject VantrelPDF
print_fails "the printer \"VantrelPDF\" is not accepting jobs"
close_box "rejecting"
cupsaccept VantrelPDF
expect_printed "the printer accepts jobs again"

cupsdisable VantrelPDF
print_fails "the printer \"VantrelPDF\" is paused"
close_box "paused"
cupsenable VantrelPDF
expect_printed "the printer is resumed"

# The printer looks ready, but the server refuses the job itself.
lpadmin -p VantrelPDF -u deny:root
print_fails "the print server did not take the job for the printer \"VantrelPDF\""
close_box "refused"
lpadmin -p VantrelPDF -u allow:all
expect_printed "the user may print again"

kill "$E2E_CUPS_PID"
wait "$E2E_CUPS_PID" 2>/dev/null || true
print_fails "the print server cannot be reached" offer
close_box "print server stopped"
run_print_server
lpstat -p VantrelPDF >/dev/null 2>&1 || fail "the printer did not come back with the print server"
expect_printed "the print server runs again"

# No printer at all: the page goes into a PDF file, where the user says.
lpadmin -x VantrelPDF
print_fails "no printer is set up" offer
keys_to Print Return
chooser=$(window_of "Save as PDF")
expect_active "$chooser" "the file chooser"
keys_to "Save as PDF" Return
expect_gone "Save as PDF" "Save"
expect_gone Print "Save"
expect_running "saving the page"
saved="$program_home/Vantrel Your Aircraft V 1.2 $(date +%F).pdf"
wait_until "the PDF \"$saved\" written" test -s "$saved"
written=$(find "$program_home" -mindepth 1)
[ "$written" = "$saved" ] || fail "expected only \"$saved\" in the home folder, found: $written"
[ "$(pages_of "$saved")" = 1 ] || fail "the PDF has $(pages_of "$saved") pages"
expect_page_reads "$(pdftotext "$saved" -)" "Vantrel Program for Homebuilt Aircraft" "Information on this program" \
    "3 point Tail-Dragger"
echo "Saved as PDF: $(basename "$saved"), one page, the main screen's words as text"

keys_to_main_screen alt+f x
expect_program_end "File, Exit"
echo "PASS"

# Sourced by the end-to-end tests that print: starts a private CUPS server
# with a cups-pdf queue as its default printer, and stops it on exit, after
# the display and the program. Needs root (cupsd and lpadmin), as on CI.

# A sourced script cannot find its own folder: a caller outside this one
# (the benchmarks) names it in E2E_SCRIPTS.
. "${E2E_SCRIPTS:-$(dirname "$0")}/desktop_session.sh"

E2E_CUPS_DIR=$(mktemp -d)
E2E_CUPS_PID=
trap 'stop_desktop; stop_print_server' EXIT

stop_print_server() {
    if [ -n "$E2E_CUPS_PID" ]; then
        kill "$E2E_CUPS_PID" 2>/dev/null
        wait "$E2E_CUPS_PID" 2>/dev/null || true
    fi
    E2E_CUPS_PID=
    rm -rf "$E2E_CUPS_DIR" || true
}

# Starts the private server on its settings (its printers too, once set
# up), and waits until it answers.
run_print_server() {
    /usr/sbin/cupsd -f -c "$E2E_CUPS_DIR/etc/cupsd.conf" -s "$E2E_CUPS_DIR/etc/cups-files.conf" &
    E2E_CUPS_PID=$!
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        sleep 0.1
    done
    lpstat -r | grep -q "is running" || { echo "FAIL: the print server did not start"; exit 1; }
}

start_print_server() {
    if [ "$(id -u)" != 0 ]; then
        echo "SKIP: printing end to end needs root to run its own print server"
        exit 77
    fi
    # A server of our own on its own socket, so that a printer set up on
    # this machine is neither used nor changed.
    mkdir -p "$E2E_CUPS_DIR/etc/ppd" "$E2E_CUPS_DIR/spool/tmp" "$E2E_CUPS_DIR/cache" "$E2E_CUPS_DIR/log" "$E2E_CUPS_DIR/run"
    # The filters run as the print system's own user: they must reach the spool.
    chmod 755 "$E2E_CUPS_DIR" "$E2E_CUPS_DIR/spool"
    chmod 1777 "$E2E_CUPS_DIR/spool/tmp"
    cat > "$E2E_CUPS_DIR/etc/cups-files.conf" <<CONF
ServerRoot $E2E_CUPS_DIR/etc
RequestRoot $E2E_CUPS_DIR/spool
TempDir $E2E_CUPS_DIR/spool/tmp
CacheDir $E2E_CUPS_DIR/cache
StateDir $E2E_CUPS_DIR/run
AccessLog $E2E_CUPS_DIR/log/access_log
ErrorLog $E2E_CUPS_DIR/log/error_log
PageLog $E2E_CUPS_DIR/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice No
CONF
    cat > "$E2E_CUPS_DIR/etc/cupsd.conf" <<CONF
Listen $E2E_CUPS_DIR/run/cups.sock
WebInterface No
Browsing No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
    cp /etc/cups/cups-pdf.conf "$E2E_CUPS_DIR/etc/" 2>/dev/null || true
    export CUPS_SERVER="$E2E_CUPS_DIR/run/cups.sock"
    run_print_server
    # Set up as cups-pdf's README.Debian recommends: with the default
    # renderer the text Qt prints comes out as Type 3 glyphs no reader can read.
    lpadmin -p VantrelPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null
    lpadmin -d VantrelPDF
}

# The opening of a printing test: the print server, a display of our own,
# the folder cups-pdf writes into, and the program given shown on the display.
start_program_with_printer() {
    start_print_server
    start_desktop
    mkdir -p "$HOME/PDF"
    start_program "$@"
}

# Whether the print server holds no job that is not done.
jobs_done() {
    [ -z "$(lpstat -o 2>/dev/null)" ]
}

# Waits for the PDF that cups-pdf writes for this test, told from any other
# test's by the words it must hold; prints its path. Fails after 30 seconds.
wait_for_pdf() {
    words=$1
    deadline=$(($(date +%s) + ${E2E_PDF_SECONDS:-30}))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        for pdf in $(find "$HOME/PDF" -name '*.pdf' -newer "$E2E_CUPS_DIR/etc/cupsd.conf" 2>/dev/null); do
            if pdftotext "$pdf" - 2>/dev/null | grep -qF -- "$words"; then
                # cups-pdf has written the file whole once the job is done.
                wait_until "the print job done" jobs_done
                echo "$pdf"
                return 0
            fi
        done
        sleep 0.2
    done
    echo "FAIL: no PDF holding \"$words\" as text came out of the print server" >&2
    exit 1
}

# The number of pages of a PDF.
pages_of() {
    pdfinfo "$1" | sed -n 's/^Pages: *//p'
}

# The text of the one page printed for this test, told by the words it must
# hold (as wait_for_pdf); fails unless exactly one page came out. The PDF is
# removed, after a copy to $E2E_KEEP_PDF if that is set.
printed_page_text() {
    pdf=$(wait_for_pdf "$1")
    pages=$(pages_of "$pdf")
    echo "printed $pdf: $pages page(s)" >&2
    text=$(pdftotext "$pdf" -)
    [ -n "${E2E_KEEP_PDF:-}" ] && cp "$pdf" "$E2E_KEEP_PDF"
    rm -f "$pdf"
    [ "$pages" = 1 ] || { echo "FAIL: expected one page, got $pages" >&2; exit 1; }
    echo "$text"
}

# Fails unless the printed text (first argument) reads each of the words after it.
expect_page_reads() {
    text=$1
    shift
    for words in "$@"; do
        echo "$text" | grep -qF -- "$words" || { echo "FAIL: the page does not read \"$words\""; exit 1; }
    done
}

#!/bin/sh
# The program where the desktop sets a large font DPI: Xft.dpi 192 in the X
# resources, or QT_FONT_DPI=144, with Qt's scaling turned off, so that the
# windows keep their size; and Xft.dpi 144 with a rounding policy that
# would round Qt's scale factor down to 1. The texts must keep the size the
# windows were laid out for: every window, the File menu and both boxes of
# the screenshot tour, and the real program's main screen under a window
# manager, are the same pixel for pixel as without those settings (at
# Xft.dpi 144, as at a scale of 150 %).
set -eu
here=$(dirname "$0")
tour=$1
program=$2
. "$here/desktop_session.sh"
work=$(mktemp -d)
trap 'stop_desktop; rm -rf "$work"' EXIT

same_pictures() {
    plain=$1
    other=$2
    differing=$(compare -metric AE "$plain" "$other" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "FAIL: $(basename "$plain") differs in $differing pixels ($3)"
        [ -n "${E2E_KEEP_PICTURES:-}" ] && mkdir -p "$E2E_KEEP_PICTURES" &&
            cp "$other" "$E2E_KEEP_PICTURES/$(echo "$3" | tr ' =:' '___')-$(basename "$other")"
        return 1
    fi
}

# The desktop's font DPI in the X resources, as desktops set it; 0 takes it away.
set_xft_dpi() {
    if [ "$1" = 0 ]; then
        xrdb -remove
    else
        echo "Xft.dpi: $1" | xrdb -merge
    fi
}

start_desktop
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/vantrel-e2e-bus"
export QT_QPA_PLATFORM=xcb

# tour NAME XFT_DPI [VARIABLE=VALUE...]: the tour's pictures into $work/NAME.
tour() {
    name=$1
    set_xft_dpi "$2"
    shift 2
    env "$@" "$tour" "$work/$name" >/dev/null
}

tour plain 0
tour scaled150 0 QT_SCALE_FACTOR=1.5
failed=0
# compare_tour REFERENCE NAME DESCRIPTION
compare_tour() {
    count=0
    for picture in "$work/$1"/*.png; do
        count=$((count + 1))
        same_pictures "$picture" "$work/$2/$(basename "$picture")" "$3" || failed=1
    done
    [ "$count" -ge 13 ] || { echo "FAIL: the tour took $count pictures, not every window and box"; exit 1; }
    echo "$3: $count pictures of the tour compared"
}
tour xft192 192 QT_ENABLE_HIGHDPI_SCALING=0
compare_tour plain xft192 "Xft.dpi 192, scaling off"
tour fontdpi144 0 QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144
compare_tour plain fontdpi144 "QT_FONT_DPI=144, scaling off"
tour rounded 144 QT_SCALE_FACTOR_ROUNDING_POLICY=Floor
compare_tour scaled150 rounded "Xft.dpi 144, scale factor rounded down"
[ "$failed" = 0 ] || exit 1

# The real program, as it starts, under a window manager.
start_window_manager
# main_screen PICTURE XFT_DPI [VARIABLE=VALUE...]
main_screen() {
    picture=$1
    set_xft_dpi "$2"
    shift 2
    start_program env "$@" "$program"
    sleep 1
    import -window "$E2E_MAIN_WINDOW" "$picture"
    kill "$E2E_PROGRAM_PID"
    wait "$E2E_PROGRAM_PID" 2>/dev/null || true
    E2E_PROGRAM_PID=
}
main_screen "$work/main-plain.png" 0
main_screen "$work/main-xft192.png" 192 QT_ENABLE_HIGHDPI_SCALING=0
same_pictures "$work/main-plain.png" "$work/main-xft192.png" "the main screen at Xft.dpi 192, scaling off"
echo "PASS"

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
work=$E2E_TMP

# The desktop's font DPI in the X resources, as desktops set it; 0 takes it away.
set_xft_dpi() {
    if [ "$1" = 0 ]; then
        xrdb -remove
    else
        echo "Xft.dpi: $1" | xrdb -merge
    fi
}

start_desktop
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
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
tour xft192 192 QT_ENABLE_HIGHDPI_SCALING=0
same_tours "$work/plain" "$work/xft192" "at Xft.dpi 192, scaling off"
tour fontdpi144 0 QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144
same_tours "$work/plain" "$work/fontdpi144" "at QT_FONT_DPI=144, scaling off"
tour rounded 144 QT_SCALE_FACTOR_ROUNDING_POLICY=Floor
same_tours "$work/scaled150" "$work/rounded" "at Xft.dpi 144, scale factor rounded down"

# The real program, as it starts, under a window manager.
start_window_manager
set_xft_dpi 0
picture_of_main_screen "$work/main-plain.png" "$program"
set_xft_dpi 192
picture_of_main_screen "$work/main-xft192.png" env QT_ENABLE_HIGHDPI_SCALING=0 "$program"
same_pictures "$work/main-plain.png" "$work/main-xft192.png" "at Xft.dpi 192, scaling off" || exit 1
echo "PASS"

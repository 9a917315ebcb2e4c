#!/bin/sh
# The program under a dark desktop theme: qt6ct as the platform theme, set
# in a private XDG_CONFIG_HOME to its "darker" colour scheme, a wide serif
# font and a style sheet. Every window, the File menu and both boxes must
# look exactly as they do without it, pixel for pixel: the screenshot tour
# is taken both ways, and the real program's main screen too. So must they
# with the GNOME desktop's icon theme.
set -eu
here=$(dirname "$0")
tour=$1
program=$2
. "$here/desktop_session.sh"
work=$(mktemp -d)
trap 'stop_desktop; rm -rf "$work"' EXIT

if [ ! -e "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)/platformthemes/libqt6ct.so" ]; then
    echo "SKIP: the qt6ct platform theme is not installed"
    exit 77
fi

mkdir -p "$work/config/qt6ct"
cat > "$work/dark.qss" <<QSS
QWidget { color: #ffffff; background: #202020; font: 12pt "DejaVu Serif"; }
QSS
cat > "$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
style=Windows

[Fonts]
general="DejaVu Serif,11,-1,5,700,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"

[Interface]
stylesheets=$work/dark.qss
CONF

themed() {
    QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config" QT_LOGGING_RULES="qt6ct.debug=true" "$@"
}

start_desktop
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/vantrel-e2e-bus"

# Every window and box, through the screenshot tour.
QT_QPA_PLATFORM=xcb "$tour" "$work/plain" >/dev/null
themed env QT_QPA_PLATFORM=xcb "$tour" "$work/dark" >/dev/null 2>"$work/dark.log"
grep -q "using qt6ct plugin" "$work/dark.log" || { cat "$work/dark.log"; echo "FAIL: the qt6ct theme did not load"; exit 1; }
same_tours "$work/plain" "$work/dark" "under the dark theme"

# Qt's own theme for the GNOME desktop brings the desktop's icon theme
# (Adwaita): the boxes' icons and the file chooser's stay Qt's own.
XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=xcb "$tour" "$work/gnome" >/dev/null
same_tours "$work/plain" "$work/gnome" "on the GNOME desktop"

# The real program's main screen, once it has settled.
picture_of_main_screen "$work/main-plain.png" "$program"
export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"
picture_of_main_screen "$work/main-dark.png" "$program"
same_pictures "$work/main-plain.png" "$work/main-dark.png" "under the dark theme"
echo "PASS"

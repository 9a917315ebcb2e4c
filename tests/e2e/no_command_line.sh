#!/bin/sh
# The program takes no command line: Qt's own options (-reverse, -stylesheet
# FILE, -style, -platform, -qwindowtitle, -qwindowgeometry) change nothing,
# while the desktop's environment still counts: with an X display named and
# no platform asked for, the program chooses X11. Under openbox, as a user
# starts it.
set -eu
program=$1
. "$(dirname "$0")/desktop_session.sh"

start_desktop
start_window_manager
E2E_PLATFORM= # the program's own choice

# Runs the program with the given arguments; keeps a picture of its main screen.
main_screen_with() {
    picture=$1
    shift
    start_program "$program" "$@"
    expect_active "$E2E_MAIN_WINDOW" "start-up"
    settled_picture "$E2E_MAIN_WINDOW" "$picture"
    frame_of "$E2E_MAIN_WINDOW" >"$picture.frame"
    keys_to Form1 alt+f x
    expect_program_end "File, Exit"
}

main_screen_with "$E2E_TMP/plain.png"
echo "* { background: red; color: yellow; }" >"$E2E_TMP/red.qss"
main_screen_with "$E2E_TMP/options.png" -reverse -stylesheet "$E2E_TMP/red.qss" -style windows -platform offscreen \
    -qwindowtitle Other -qwindowgeometry 200x100+0+0

[ "$(cat "$E2E_TMP/options.png.frame")" = "$(cat "$E2E_TMP/plain.png.frame")" ] ||
    fail "with Qt's options the main screen stands at $(cat "$E2E_TMP/options.png.frame"), not $(cat "$E2E_TMP/plain.png.frame")"
changed=$(compare -metric AE "$E2E_TMP/plain.png" "$E2E_TMP/options.png" /dev/null 2>&1 || true)
[ "$changed" = 0 ] || fail "Qt's command-line options changed $changed pixels of the main screen"
echo "the main screen with Qt's options: the same place, the same pixels"
echo "PASS"

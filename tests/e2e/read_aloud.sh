#!/bin/sh
# The whole program as a screen reader meets it: a private session bus, the
# accessibility bus on it, a virtual display, and the real program with its
# accessibility on. read_aloud.py walks the main screen, the tail-dragger
# empty C.G. screen and its loaded C.G. screen through the AT-SPI client
# alone (roles, names, reading order, no drawing read aloud, the
# photograph's description, results with their meaning and unit, a bar set
# through its value) and ends the program with Quit Program, which must end
# it with status 0. Any further arguments go to read_aloud.py: --print
# prints each window's tree, abridged, as the client reads it.
set -eu
here=$(dirname "$0")
program=$1
shift
if [ -z "${E2E_IN_SESSION_BUS:-}" ]; then
    E2E_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$program" "$@"
fi
. "$here/desktop_session.sh"

start_desktop
start_accessibility_bus
start_program "$program"
/usr/bin/python3 "$here/read_aloud.py" "$E2E_PROGRAM_PID" "$@" || fail "read aloud"
expect_program_end "Quit Program pressed through the accessibility bus"
echo "PASS"

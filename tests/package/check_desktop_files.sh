#!/bin/sh
# Checks the files that present the program to the desktop and to software
# centres with the tools the distributions check them with: the menu entry
# (desktop-file-validate), the AppStream metainfo (appstreamcli) and the
# manual page (man, as lintian runs it); and that the metainfo, the Debian
# changelog and the manual page all name the version being built.
# Usage: check_desktop_files.sh SOURCE_DIR VERSION
set -eu
[ $# = 2 ] || { echo "usage: $0 SOURCE_DIR VERSION"; exit 2; }
packaging=$1/packaging
version=$2
failed=0

need() {
    command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (Debian package $2; make deps-test installs it)"; exit 1; }
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need man man-db

fail() {
    echo "FAIL: $*"
    failed=1
}

# It exits 0 on warnings; anything it prints is a fault.
output=$(desktop-file-validate "$packaging/vantrel.desktop" 2>&1) || true
[ -z "$output" ] || fail "desktop-file-validate: $output"

metainfo=$(ls "$packaging"/*.metainfo.xml)
"$(dirname "$0")/validate_metainfo.sh" "$metainfo" || fail "the metainfo is not valid"

output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$packaging/vantrel.1" 2>&1 >/dev/null) || fail "man cannot render the manual page"
[ -z "$output" ] || fail "the manual page has faults: $output"

newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest_release" = "$version" ] || fail "the metainfo's newest release is $newest_release, not $version"
changelog_version=$(sed -n '1s/^vantrel (\([^)]*\)).*/\1/p' "$packaging/changelog")
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is $changelog_version, not $version"
grep -q "^\.TH VANTREL 1 .* \"Vantrel $version\"" "$packaging/vantrel.1" ||
    fail "the manual page's header does not name Vantrel $version"

[ $failed = 0 ] && echo "PASS: menu entry, metainfo and manual page are valid and name version $version"
exit $failed

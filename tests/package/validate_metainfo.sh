#!/bin/sh
# Validates an AppStream metainfo file as software centres and the archive
# do (appstreamcli validate, no network), failing on any error or warning
# but one: the project has no home page, so AppStream 1.0's warning that
# none is given (url-homepage-missing) is shown and let pass. Naming a page
# that does not exist would send users nowhere.
# Usage: validate_metainfo.sh FILE.metainfo.xml
set -u
[ $# = 1 ] || { echo "usage: $0 FILE.metainfo.xml"; exit 2; }
command -v appstreamcli >/dev/null || { echo "FAIL: appstreamcli is missing (Debian package appstream)"; exit 1; }
output=$(appstreamcli validate --no-net "$1" 2>&1)
status=$?
echo "$output"
[ $status = 0 ] && exit 0
homepage='^W: [^ ]+ url-homepage-missing'
others=$(echo "$output" | grep -E '^[EW]: ' | grep -vE "$homepage")
if [ -z "$others" ] && echo "$output" | grep -qE "$homepage"; then
    echo "(the only warning is the missing home page: the project has none)"
    exit 0
fi
echo "FAIL: appstreamcli validate $1"
exit 1

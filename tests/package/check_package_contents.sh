#!/bin/bash
# Holds the Debian package against the archive's own checks: lintian
# (pedantic, every tag shown), appstreamcli on its metainfo and
# desktop-file-validate on its menu entry, all on the files as packaged; and
# shows the hardening of the binary from its ELF headers. Fails on any error
# or warning, and on any hardening tag, whatever its level.
# Usage: check_package_contents.sh PACKAGE.deb
set -euo pipefail

[ $# = 1 ] || { echo "usage: $0 PACKAGE.deb"; exit 2; }
package=$1
[ -f "$package" ] || { echo "FAIL: no package $package"; exit 1; }
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

echo "== lintian --pedantic --display-info $package"
lintian_output=$(lintian --pedantic --display-info --color never "$package" 2>&1 |
    grep -v '^running with root privileges is not recommended!$') || true
if [ -n "$lintian_output" ]; then echo "$lintian_output"; else echo "(no tags)"; fi
if grep -q '^[EW]: ' <<<"$lintian_output"; then fail "lintian reports errors or warnings"; fi
if grep -q 'hardening-' <<<"$lintian_output"; then fail "lintian reports missing hardening"; fi

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$package" "$contents"

echo "== appstreamcli validate --no-net"
for metainfo in "$contents"/usr/share/metainfo/*.metainfo.xml; do
    [ -f "$metainfo" ] || { fail "no AppStream metainfo in the package"; break; }
    "$(dirname "$0")/validate_metainfo.sh" "$metainfo" || fail "appstreamcli validate: ${metainfo#"$contents"}"
done

echo "== desktop-file-validate"
for entry in "$contents"/usr/share/applications/*.desktop; do
    [ -f "$entry" ] || { fail "no menu entry in the package"; break; }
    output=$(desktop-file-validate "$entry" 2>&1) || true
    if [ -n "$output" ]; then echo "$output"; fail "desktop-file-validate: ${entry#"$contents"}"; else echo "${entry#"$contents"}: valid"; fi
done

echo "== hardening of usr/bin/vantrel"
binary=$contents/usr/bin/vantrel
header=$(readelf --file-header "$binary")
dynamic=$(readelf --dynamic "$binary")
segments=$(readelf --program-headers "$binary")
imports=$(readelf --dyn-syms --wide "$binary" | awk '$7 == "UND" {print $8}')
check() {
    if eval "$2"; then echo "yes  $1"; else echo "NO   $1"; fail "the binary lacks: $1"; fi
}
check "position independent (PIE): ELF type DYN, flag PIE" \
    'grep -q "Type: *DYN" <<<"$header" && grep -q "Flags: .*PIE" <<<"$dynamic"'
check "read-only relocations (-z relro): a GNU_RELRO segment" 'grep -q GNU_RELRO <<<"$segments"'
check "immediate binding (-z now): BIND_NOW" 'grep -q "BIND_NOW\|Flags: NOW" <<<"$dynamic"'
check "stack protector: calls __stack_chk_fail" 'grep -q "^__stack_chk_fail" <<<"$imports"'
fortified=$(grep '^__.*_chk' <<<"$imports" | grep -v '^__stack_chk_fail' | sed 's/@.*//' | sort -u | tr '\n' ' ' || true)
echo "     _FORTIFY_SOURCE: fortified functions called: ${fortified:-none}"
if readelf --section-headers "$binary" | grep -q ' \.comment\| \.note '; then
    fail "the binary keeps .comment or .note"
fi

[ $failed = 0 ] && echo "PASS: lintian, appstreamcli and desktop-file-validate accept the package, and it is hardened"
exit $failed

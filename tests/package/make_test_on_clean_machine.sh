#!/bin/bash
# Runs `make test` on a clean Debian of another release, as CI and a builder
# who installs that release meet it: a debootstrap root with only `make`
# added, a fresh clone of the repository's current commit in it, and the
# README's command; everything else the project's own files install.
# Prints make's output as it comes, then how long each part took.
# Usage: make_test_on_clean_machine.sh REPOSITORY WORK_DIR SUITE
# Needs root (debootstrap, mount, chroot) and git.
set -euo pipefail

[ $# = 3 ] || { echo "usage: $0 REPOSITORY WORK_DIR SUITE"; exit 2; }
repository=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/clean_root.sh" "$2" "$3"

commit=$(git -C "$repository" rev-parse HEAD)
[ -z "$(git -C "$repository" status --porcelain --untracked-files=no)" ] ||
    echo "note: uncommitted changes in $repository are not part of the clone"

started=$(now)
make_base
base_seconds=$(seconds_since "$started")

started=$(now)
enter_root
in_root apt-get update -q >"$work/make.log" 2>&1 &&
    in_root apt-get install -y -q --no-install-recommends make >>"$work/make.log" 2>&1 ||
    { cat "$work/make.log"; echo "FAIL: make would not install"; exit 1; }
clone=/root/vantrel
git clone --quiet --no-checkout "$repository" "$root$clone"
git -C "$root$clone" checkout --quiet "$commit"
setup_seconds=$(seconds_since "$started")

# Each line of make's output is shown, and kept stamped with the
# milliseconds since make started.
log=$work/make-test.log
: >"$log"
echo "== make test on a clean $release_name, commit $commit"
started=$(now)
set +e
in_root sh -c "cd $clone && make test" 2>&1 |
    while IFS= read -r line; do
        echo "$line"
        echo "$(($(now) - started)) $line" >>"$log"
    done
status=${PIPESTATUS[0]}
set -e
total=$(seconds_since "$started")

# The moments make's steps began, from the stamped log.
moment() {
    local stamp
    stamp=$(grep -m 1 -- "$1" "$log" | cut -d ' ' -f 1)
    [ -n "$stamp" ] && echo "$((stamp / 1000))" || echo "?"
}
echo
echo "== on a clean $release_name ($(in_root sh -c '. /etc/os-release && echo "$PRETTY_NAME"'), $(nproc) cores):"
echo "  base system (debootstrap, or kept): ${base_seconds} s; fresh copy, make and the clone: ${setup_seconds} s"
echo "  make test: ${total} s, of which from its start:"
echo "    packages installed from       $(moment 'Installing missing packages') s"
echo "    default build configured at   $(moment 'cmake --preset default') s"
echo "    default tests started at      $(moment 'ctest --preset default') s"
echo "    sanitizer build configured at $(moment 'cmake --preset asan') s"
echo "    sanitizer tests started at    $(moment 'ctest --preset asan') s"
echo "    fuzzer built from             $(moment 'cmake --preset fuzz') s"
echo "  $(grep -m 1 -E '[0-9]+ newly installed' "$log" | cut -d ' ' -f 2- || true)"
echo "  $(grep -m 1 -E 'Need to get' "$log" | cut -d ' ' -f 2- || true)"
echo "  make's output: $log"
if [ "$status" = 0 ]; then
    echo "PASS: make test passes on a clean $release_name"
else
    echo "FAIL: make test ended with status $status on a clean $release_name"
fi
exit "$status"

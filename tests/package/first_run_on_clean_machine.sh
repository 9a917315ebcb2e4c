#!/bin/bash
# Times a newcomer's first `make run` on a clean Debian: from a fresh clone
# of the repository's current commit to the program's main screen on the
# display. The clean system is the debootstrap root of the package check
# with only `make` added (and its package lists dropped again, as on a system
# that has not run apt yet); the display is a virtual one on this host.
# Usage: first_run_on_clean_machine.sh REPOSITORY WORK_DIR [SUITE]
# (SUITE: bookworm or trixie; by default the release this machine runs)
# Needs root (debootstrap, mount, chroot), git, Xvfb, xdotool and ImageMagick.
set -euo pipefail

[ $# = 2 ] || [ $# = 3 ] || { echo "usage: $0 REPOSITORY WORK_DIR [SUITE]"; exit 2; }
repository=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/clean_root.sh" "$2" "${3:-}"

commit=$(git -C "$repository" rev-parse HEAD)
[ -z "$(git -C "$repository" status --porcelain --untracked-files=no)" ] ||
    echo "note: uncommitted changes in $repository are not part of the clone"

display_pid=
stop() {
    leave_root
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    return 0
}

make_base
enter_root
trap stop EXIT
in_root apt-get update -q >"$work/make.log" 2>&1 &&
    in_root apt-get install -y -q --no-install-recommends make >>"$work/make.log" 2>&1 ||
    { cat "$work/make.log"; echo "FAIL: make would not install"; exit 1; }
rm -rf "$root"/var/lib/apt/lists/* "$root"/var/cache/apt/*.bin
clone=/root/vantrel
git clone --quiet --no-checkout "$repository" "$root$clone"
git -C "$root$clone" checkout --quiet "$commit"

display=$(free_display)
Xvfb ":$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
for _ in $(seq 50); do
    DISPLAY=":$display" xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

# Each line of make's output is stamped with the milliseconds since the start.
log=$work/first-run.log
started=$(now)
(in_root env DISPLAY=":$display" sh -c "cd $clone && make run" 2>&1 |
    while IFS= read -r line; do echo "$(($(now) - started)) $line"; done >"$log") &
session=$!

window=
while [ -z "$window" ]; do
    if ! kill -0 "$session" 2>/dev/null; then
        tail -n 40 "$log"
        echo "FAIL: make run ended before the main screen appeared"
        exit 1
    fi
    if [ $(($(now) - started)) -gt 1800000 ]; then
        tail -n 40 "$log"
        echo "FAIL: no main screen within 30 minutes"
        exit 1
    fi
    sleep 0.1
    window=$(DISPLAY=":$display" xdotool search --onlyvisible --name "Vantrel Your Aircraft" 2>/dev/null | head -n 1) || true
done
shown=$(now)
DISPLAY=":$display" import -window root "$work/first-run.png"

# The moments make's steps began, from the stamped log.
moment() {
    local stamp
    stamp=$(grep -m 1 -- "$1" "$log" | cut -d ' ' -f 1)
    [ -n "$stamp" ] && echo "$((stamp / 1000)).$((stamp % 1000 / 100))" || echo "?"
}
total=$((shown - started))
echo "commit: $commit"
echo "make run on a clean $release_name, from the clone to the main screen: $((total / 1000)).$((total % 1000 / 100)) s"
echo "  packages being installed from: $(moment 'Installing missing packages') s"
echo "  configuring from:              $(moment 'cmake --preset default') s"
echo "  compiling from:                $(moment 'cmake --build --preset default') s"
echo "  program started at:            $(moment 'build/default/ui/vantrel$') s"
echo "  packages installed: $(grep -m 1 'Installing missing packages:' "$log" | cut -d ' ' -f 2- | sed 's/Installing missing packages: //')"
echo "  $(grep -m 1 -E '[0-9]+ newly installed' "$log" | cut -d ' ' -f 2-)"
echo "  $(grep -m 1 -E 'Need to get' "$log" | cut -d ' ' -f 2-)"
echo "  compile steps: $(grep -c -E '^[0-9]+ \[[0-9]+/[0-9]+\]' "$log")"
echo "make's output: $log; screenshot: $work/first-run.png"

# Where there is no display, make run says how to start the program on a
# virtual one; that line must work on this machine as it now stands.
kill "$session" 2>/dev/null || true
for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill "${process#/proc/}" 2>/dev/null
done
advice=$(in_root sh -c "cd $clone && make run" 2>&1 | sed -n 's/^  \(.*xvfb-run.*\)$/\1/p') || true
[ -n "$advice" ] || { echo "FAIL: without a display, make run gives no line to start the program"; exit 1; }
echo "without a display, make run says: $advice"
in_root sh -c "cd $clone && timeout 60 sh -c \"$advice\"" >"$work/advice.log" 2>&1 &
started_program=
for _ in $(seq 600); do
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && [ "$(cat "$process/comm" 2>/dev/null)" = vantrel ] &&
            started_program=yes
    done
    [ -n "$started_program" ] && break
    sleep 0.1
done
[ -n "$started_program" ] || { cat "$work/advice.log"; echo "FAIL: that line does not start the program"; exit 1; }
echo "  and it starts the program"
echo "PASS: a fresh clone's make run shows the main screen on a clean $release_name"

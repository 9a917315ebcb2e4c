#!/bin/bash
# Installs the Debian package on a clean system of the Debian release it was
# built for and starts the program there, as a user of a fresh desktop would: proves the package
# declares everything the program needs. The clean system is a debootstrap
# root, made once and kept as a pristine copy; every run starts from a new
# copy of it.
# Usage: check_on_clean_machine.sh PACKAGE.deb WORK_DIR
# Needs root (debootstrap, mount, chroot) and ImageMagick's `import`.
set -euo pipefail

[ $# = 2 ] || { echo "usage: $0 PACKAGE.deb WORK_DIR"; exit 2; }
package=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
exchange=/tmp/vantrel-check # as seen inside the root
. "$here/clean_root.sh" "$2"

[ -f "$package" ] || { echo "FAIL: no package $package"; exit 1; }

install_package() {
    cp "$package" "$root/tmp/"
    in_root apt-get update -q
    in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$package")" xvfb xauth xdotool
}

check_installed_files() {
    local missing=0
    local icons=/usr/share/icons/hicolor
    for file in /usr/bin/vantrel /usr/share/applications/vantrel.desktop \
                /usr/share/metainfo/example.vantrel.vantrel.metainfo.xml \
                /usr/share/man/man1/vantrel.1.gz \
                /usr/share/doc/vantrel/copyright /usr/share/doc/vantrel/changelog.gz \
                $icons/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/vantrel.png \
                $icons/scalable/apps/vantrel.svg; do
        [ -f "$root$file" ] || { echo "FAIL: $file is not installed"; missing=1; }
    done
    compgen -G "$root/usr/lib/*/vantrel/vantrel-print.so" >/dev/null || { echo "FAIL: the print module is not installed"; missing=1; }
    # The plugins Qt loads by name are not seen by the linker: look for them.
    for plugin in platforms/libqxcb.so printsupport/libcupsprintersupport.so; do
        compgen -G "$root/usr/lib/*/qt6/plugins/$plugin" >/dev/null || { echo "FAIL: no Qt plugin $plugin"; missing=1; }
    done
    if in_root sh -c 'ldd /usr/bin/vantrel /usr/lib/*/vantrel/vantrel-print.so /usr/lib/*/qt6/plugins/platforms/libqxcb.so' | grep 'not found'; then
        echo "FAIL: libraries missing"; missing=1
    fi
    # Without its font the program would start all the same, in another font.
    local font
    font=$(in_root fc-match -f '%{family}' "Liberation Sans")
    [ "$font" = "Liberation Sans" ] || { echo "FAIL: Liberation Sans resolves to $font"; missing=1; }
    return $missing
}

start_program() {
    in_root useradd --create-home --shell /bin/sh builder
    local uid gid display session
    uid=$(in_root id -u builder)
    gid=$(in_root id -g builder)
    mkdir -p "$root$exchange"
    cp "$here/first_start.sh" "$root$exchange/"
    chown "$uid:$gid" "$root$exchange"
    display=$(free_display)
    chroot --userspec="$uid:$gid" --groups="$gid" "$root" /usr/bin/env -i \
        HOME=/home/builder USER=builder LC_ALL=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin \
        xvfb-run -n "$display" -f "$exchange/xauthority" -s "-screen 0 1280x1024x24 -noreset" \
        sh "$exchange/first_start.sh" "$exchange" &
    session=$!
    for _ in $(seq 400); do
        [ -e "$root$exchange/shown" ] && break
        kill -0 "$session" 2>/dev/null || break
        sleep 0.1
    done
    if [ -e "$root$exchange/shown" ]; then
        cat "$root$exchange/shown"
        DISPLAY=":$display" XAUTHORITY="$root$exchange/xauthority" import -window root "$work/screenshot.png"
        echo "screenshot: $work/screenshot.png"
        touch "$root$exchange/photographed"
    fi
    wait "$session"
}

# What a desktop does with the package besides starting it: the menu entry is
# valid, AppStream (which software centres read) finds the program by its
# id, and `man vantrel` shows its manual page.
check_desktop_integration() {
    in_root apt-get install -y -q --no-install-recommends desktop-file-utils appstream man-db >"$work/tools.log" 2>&1 ||
        { cat "$work/tools.log"; echo "FAIL: the desktop tools would not install"; exit 1; }
    in_root desktop-file-validate /usr/share/applications/vantrel.desktop
    echo "desktop entry: valid"
    in_root appstreamcli refresh-cache --force >/dev/null
    # Read whole first: grep -q stops reading at its match, and under
    # pipefail the writer's broken pipe would count as a failure.
    local found
    found=$(in_root appstreamcli get example.vantrel.vantrel)
    echo "$found" | sed 's/^/  /'
    grep -q '^Summary: Weight and balance' <<<"$found" || { echo "FAIL: AppStream does not find the program"; exit 1; }
    echo "manual page, as \`man vantrel\` shows it:"
    in_root env MANWIDTH=80 man vantrel 2>"$work/man.log" | sed 's/.\x08//g' >"$work/man.txt" || true
    sed -n '1,12p' "$work/man.txt" | sed 's/^/  /'
    echo "  ... ($(wc -l <"$work/man.txt") lines)"
    if ! grep -q 'vantrel - weight and balance' "$work/man.txt" || [ -s "$work/man.log" ]; then
        cat "$work/man.log"
        echo "FAIL: man vantrel does not show the manual page"
        exit 1
    fi
}

started=$(now)
make_base
base_seconds=$(seconds_since "$started")

started=$(now)
enter_root
copy_seconds=$(seconds_since "$started")

started=$(now)
install_package
install_seconds=$(seconds_since "$started")

check_installed_files
start_program
check_desktop_integration

echo
for field in Depends Recommends Suggests; do
    echo "$field: $(in_root dpkg-query -W -f "\${$field}" vantrel)"
done
echo "base system made: ${base_seconds} s, fresh copy: ${copy_seconds} s, package installed: ${install_seconds} s"
echo "PASS: the package installs and the program starts on a clean $release_name"

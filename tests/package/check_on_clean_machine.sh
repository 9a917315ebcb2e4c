#!/bin/bash
# Installs the Debian package on a clean Debian 12 system and starts the
# program there, as a user of a fresh desktop would: proves the package
# declares everything the program needs. The clean system is a debootstrap
# root, made once and kept as a pristine copy; every run starts from a new
# copy of it.
# Usage: check_on_clean_machine.sh PACKAGE.deb WORK_DIR
# Needs root (debootstrap, mount, chroot) and ImageMagick's `import`.
set -euo pipefail

mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
suite=bookworm

[ $# = 2 ] || { echo "usage: $0 PACKAGE.deb WORK_DIR"; exit 2; }
package=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
mkdir -p "$2"
work=$(realpath "$2")
base=$work/base
root=$work/root
exchange=/tmp/vantrel-check # as seen inside the root

[ -f "$package" ] || { echo "FAIL: no package $package"; exit 1; }
[ "$(id -u)" = 0 ] || { echo "FAIL: needs root (debootstrap, mount, chroot)"; exit 1; }
# Folders in WORK_DIR get deleted: it must be this check's own.
marker=$work/.vantrel-package-check
if [ ! -e "$marker" ]; then
    [ -z "$(ls -A "$work")" ] || { echo "FAIL: $work is not empty and not a work folder of this check"; exit 1; }
    touch "$marker"
fi

now() { echo $(($(date +%s%N) / 1000000)); }
seconds_since() {
    local elapsed=$(($(now) - $1))
    echo "$((elapsed / 1000)).$((elapsed % 1000 / 100))"
}

# Nothing of the host may be mounted in a folder about to be deleted.
remove_root_folder() {
    if grep -q " $1/" /proc/mounts; then
        echo "FAIL: something is still mounted under $1"
        exit 1
    fi
    rm -rf "$1"
}

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Ends whatever still runs inside the root, then takes its mounts away.
leave_root() {
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill -9 "${process#/proc/}" 2>/dev/null
    done
    for mount_point in dev/shm dev/pts proc; do
        mountpoint -q "$root/$mount_point" && umount "$root/$mount_point"
    done
    return 0
}

make_base() {
    [ -e "$base/.complete" ] && return 0
    remove_root_folder "$base"
    debootstrap --variant=minbase "$suite" "$base" "$mirror"
    cat >"$base/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security_mirror $suite-security main
EOF
    # Packages installed here must not start services.
    printf '#!/bin/sh\nexit 101\n' >"$base/usr/sbin/policy-rc.d"
    chmod 755 "$base/usr/sbin/policy-rc.d"
    touch "$base/.complete"
}

enter_root() {
    remove_root_folder "$root"
    cp -a "$base" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # A throwaway system: dpkg need not sync every file it writes.
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
    trap leave_root EXIT
    mount -t proc proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    ln -sf pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs tmpfs "$root/dev/shm"
}

install_package() {
    cp "$package" "$root/tmp/"
    in_root apt-get update -q
    in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$package")" xvfb xauth xdotool
}

check_installed_files() {
    local missing=0
    for file in /usr/bin/vantrel /usr/share/applications/vantrel.desktop \
                /usr/share/icons/hicolor/32x32/apps/vantrel.png; do
        [ -f "$root$file" ] || { echo "FAIL: $file is not installed"; missing=1; }
    done
    # The plugins Qt loads by name are not seen by the linker: look for them.
    for plugin in platforms/libqxcb.so printsupport/libcupsprintersupport.so; do
        compgen -G "$root/usr/lib/*/qt6/plugins/$plugin" >/dev/null || { echo "FAIL: no Qt plugin $plugin"; missing=1; }
    done
    if in_root sh -c 'ldd /usr/bin/vantrel /usr/lib/*/qt6/plugins/platforms/libqxcb.so' | grep 'not found'; then
        echo "FAIL: libraries missing"; missing=1
    fi
    # Without its font the program would start all the same, in another font.
    local font
    font=$(in_root fc-match -f '%{family}' "Liberation Sans")
    [ "$font" = "Liberation Sans" ] || { echo "FAIL: Liberation Sans resolves to $font"; missing=1; }
    return $missing
}

# The first display number free on this host: the display's abstract socket
# is shared with the root, its lock files are not.
free_display() {
    for number in $(seq 150 250); do
        [ -e "/tmp/.X$number-lock" ] && continue
        grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix && continue
        echo "$number"
        return 0
    done
    echo "FAIL: no free display number" >&2
    exit 1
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

validate_desktop_entry() {
    in_root apt-get install -y -q --no-install-recommends desktop-file-utils >"$work/validator.log" 2>&1 ||
        { cat "$work/validator.log"; echo "FAIL: no desktop-file-utils"; exit 1; }
    in_root desktop-file-validate /usr/share/applications/vantrel.desktop
    echo "desktop entry: valid"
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
validate_desktop_entry

echo
echo "Depends: $(in_root dpkg-query -W -f '${Depends}' vantrel)"
echo "base system made: ${base_seconds} s, fresh copy: ${copy_seconds} s, package installed: ${install_seconds} s"
echo "PASS: the package installs and the program starts on a clean Debian 12"

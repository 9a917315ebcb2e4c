# Sourced by the checks that need a clean Debian, as
# `. clean_root.sh WORK_DIR [SUITE]`: a debootstrap root of SUITE (bookworm,
# trixie; by default the release this machine runs), made once and kept as a
# pristine copy in WORK_DIR/base; every run starts from a fresh copy of it in
# WORK_DIR/root. The caller runs as root (debootstrap, mount, chroot).

[ "$(id -u)" = 0 ] || { echo "FAIL: needs root (debootstrap, mount, chroot)"; exit 1; }
mkdir -p "$1"
work=$(realpath "$1")

mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
suite=${2:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
case $suite in
bookworm) release_name="Debian 12" ;;
trixie) release_name="Debian 13" ;;
*) release_name="Debian $suite" ;;
esac
base=$work/base
root=$work/root

# Folders in the work folder get deleted: it must be this check's own.
claim_work_folder() {
    local marker=$work/.vantrel-package-check
    if [ ! -e "$marker" ]; then
        [ -z "$(ls -A "$work")" ] || { echo "FAIL: $work is not empty and not a work folder of this check"; exit 1; }
        touch "$marker"
    fi
}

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
    for mount_point in dev/shm dev/pts sys proc; do
        mountpoint -q "$root/$mount_point" && umount "$root/$mount_point"
    done
    return 0
}

make_base() {
    [ -e "$base/.complete" ] && return 0
    remove_root_folder "$base"
    # The archive keys of every release come with debian-archive-keyring.
    debootstrap --variant=minbase --keyring="/usr/share/keyrings/debian-archive-$suite-stable.gpg" \
        "$suite" "$base" "$mirror"
    cat >"$base/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security_mirror $suite-security main
SOURCES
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
    mount -t sysfs -o ro sysfs "$root/sys"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    ln -sf pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs tmpfs "$root/dev/shm"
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

claim_work_folder

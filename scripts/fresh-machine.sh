#!/usr/bin/env bash
# Runs CMD in a clean clone of this checkout's HEAD on a minimal Debian 12, as a newcomer meets it:
# debootstrap's minbase plus git, make, sudo and ca-certificates, a user with sudo, nothing else.
#
#   sudo scripts/fresh-machine.sh 'make test'
#
# The base system is made once and kept in $ZELVORN_FRESH_CACHE (default /var/cache/zelvorn-fresh);
# every run starts from a pristine copy of it, so what one run installs never reaches the next.
# The packages come from the Debian mirror this machine's apt uses ($ZELVORN_FRESH_MIRROR overrides).
# Needs root (debootstrap, which it installs when missing, chroot, mounts) and a few minutes; not part of CI.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 'CMD'   (for example: $0 'make test')" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "$0: needs root (debootstrap, chroot and mounts)" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null; then
  echo "fresh-machine: installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >/dev/null ||
    { apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >/dev/null; } ||
    { echo "$0: could not install debootstrap" >&2; exit 1; }
fi

command_to_run="$1"
repo="$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)"
head="$(git -C "$repo" rev-parse HEAD)"
cache="${ZELVORN_FRESH_CACHE:-/var/cache/zelvorn-fresh}"
base="$cache/bookworm-minbase"
user=newcomer

# The archive that apt's sources give for the suite bookworm itself (not -updates or -security),
# in the one-line form or the deb822 form.
host_mirror() {
  local uri
  uri="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '$1 == "deb" { for (i = 2; i < NF; i++) if ($i ~ /^https?:/ && $(i + 1) == "bookworm") { print $i; exit } }')"
  if [ -z "$uri" ]; then
    uri="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
      /^[[:space:]]*$/ { if (suites ~ /(^| )bookworm( |$)/ && uris != "") { print uris; exit } uris = ""; suites = "" }
      $1 == "URIs:" { uris = $2 }
      $1 == "Suites:" { suites = ""; for (i = 2; i <= NF; i++) suites = suites " " $i; suites = suites " " }
      END { if (suites ~ /(^| )bookworm( |$)/ && uris != "") print uris }' | head -n 1)"
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}
mirror="${ZELVORN_FRESH_MIRROR:-$(host_mirror)}"
security_mirror="${mirror%/debian}/debian-security"

make_base() {
  echo "fresh-machine: making the minimal Debian 12 once, from $mirror, in $base"
  rm -rf "$base.partial"
  mkdir -p "$cache"
  debootstrap --variant=minbase --include=git,make,sudo,ca-certificates bookworm "$base.partial" "$mirror" \
    >"$cache/debootstrap.log" 2>&1 || { tail -n 20 "$cache/debootstrap.log" >&2; exit 1; }
  cat >"$base.partial/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security_mirror bookworm-security main
EOF
  chroot "$base.partial" useradd --create-home --shell /bin/bash "$user"
  echo "$user ALL=(ALL) NOPASSWD:ALL" >"$base.partial/etc/sudoers.d/$user"
  chmod 0440 "$base.partial/etc/sudoers.d/$user"
  # What apt fetched for the base system would not be on a newcomer's disk either.
  rm -rf "$base.partial"/var/cache/apt/archives/*.deb "$base.partial"/var/lib/apt/lists/*
  mv "$base.partial" "$base"
}
[ -d "$base" ] || make_base

run="$(mktemp -d "$cache/run-XXXXXX")"
root="$run/root"
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  # Never follow a mount that is still there (the host's /dev, /proc) while removing the run.
  if grep -q " $run/" /proc/self/mounts; then
    echo "fresh-machine: $run still has mounts; left in place" >&2
  else
    rm -rf --one-file-system "$run"
  fi
}
trap cleanup EXIT
mount_in() {  # mount_in TARGET MOUNT-ARGS...
  local target="$1"
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

# A copy-on-write view of the base where the kernel allows it, else a full copy.
mkdir -p "$root" "$run/upper" "$run/work"
if mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root" 2>/dev/null; then
  mounted+=("$root")
else
  rmdir "$root"
  cp -a "$base" "$root"
fi
mount_in "$root/proc" -t proc proc
mount_in "$root/sys" -t sysfs sysfs
mount_in "$root/dev" --bind /dev
mount_in "$root/dev/pts" --bind /dev/pts
mount_in "$root/dev/shm" -t tmpfs tmpfs
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"  # sudo looks its host up

checkout="/home/$user/zelvorn"
git clone --quiet --no-hardlinks "$repo" "$root$checkout"
git -C "$root$checkout" checkout --quiet --detach "$head"
chroot "$root" chown -R "$user:$user" "$checkout"

echo "fresh-machine: running '$command_to_run' in a clean clone of ${head:0:12} as $user"
start=$(date +%s)
status=0
chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="/home/$user" USER="$user" LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM="${TERM:-dumb}" \
  /bin/bash -c "cd '$checkout' && $command_to_run" || status=$?
seconds=$(($(date +%s) - start))
echo "fresh-machine: '$command_to_run' exited with $status after $((seconds / 60)) min $((seconds % 60)) s"
exit "$status"

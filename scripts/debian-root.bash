# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables the caller sets, named below
# Sourced by scripts/in-debian13 and scripts/in-debian-testing: runs a command inside a
# Debian root made with debootstrap, on a copy of this project, as a new user of a fresh
# machine of that release would.
# The root is kept in $cache, with what the commands installed in it; it is made anew when
# it is older than $max_age days, or with --fresh. The project is copied to /srv/factorial in
# it (its build folders there stay, so builds are incremental).
# Everything runs in a mount namespace of its own: the root's /dev/shm and /run are its own,
# /proc, /dev, /sys and /tmp are the machine's (X servers, their lock files and sockets are
# shared and their process ids mean the same, so displays stay distinct), every mount goes
# with the namespace, and when the command ends so does every process it left in the root.
# The caller sets: name (for messages), release (what to call it), suite (debootstrap's
# suite), script (debootstrap's script for it, or empty for the suite's own), cache, max_age,
# mirror, and a function sources that prints the root's deb822 sources; apt_conf, if set, is
# written to the root's apt configuration.
# Usage of the callers: NAME [--fresh] COMMAND [ARG...]

debian_root_main() {
  local fresh=0
  if [[ "${1:-}" == --fresh ]]; then
    fresh=1
    shift
  fi
  (($# > 0)) || { echo "usage: $name [--fresh] COMMAND [ARG...]" >&2; exit 2; }
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  "$here/scripts/setup-debian" debian13

  root=$cache/root
  mkdir -p "$cache"
  exec {lock}>"$cache/lock"
  flock "$lock"

  if ((fresh)) || debian_root_stale; then debian_root_make; fi

  # The project as it stands here, its build folders and git's files left out; the copy's
  # build folders stay, and unchanged files keep their times.
  mkdir -p "$root/srv/factorial"
  find "$root/srv/factorial" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf --one-file-system {} +
  tar -C "$here" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$root/srv/factorial" -xf -

  trap debian_root_end_what_is_left EXIT

  # No PID namespace: an X server in it would take a display whose lock names a process it
  # cannot see for a stale one.
  local status=0
  unshare --mount --propagation private -- bash -euo pipefail -c '
    root=$1
    shift
    # The root onto itself, so that inside it / is a mount point, as on a machine: unshare
    # --mount and overlays of / work there as they do here.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount --bind /tmp "$root/tmp"
    mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
    cat /etc/resolv.conf >"$root/etc/resolv.conf"
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root TERM="${TERM:-dumb}" /usr/bin/env --chdir=/srv/factorial "$@"
  ' "$name" "$root" "$@" || status=$?
  # What the command installed stays in the root; the packages it downloaded need not.
  find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -delete
  exit "$status"
}

debian_root_say() { echo "$name: $*" >&2; }

debian_root_stale() {
  [[ -f "$root/.factorial-made" ]] || return 0
  [[ -n "$(find "$root/.factorial-made" -mtime "+$((max_age - 1))")" ]]
}

# debootstrap mounts /proc and /sys in the new root itself; in a mount namespace of its own
# nothing of that outlives it, even when it fails halfway.
debian_root_make() {
  local new=$cache/root.new
  rm -rf --one-file-system "$new"
  debian_root_say "making a $release root in $root with debootstrap"
  local args=(--merged-usr --keyring=/usr/share/keyrings/debian-archive-keyring.gpg "$suite" "$new" "$mirror")
  [[ -z "${script:-}" ]] || args+=("/usr/share/debootstrap/scripts/$script")
  unshare --mount --propagation private -- debootstrap "${args[@]}" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 30 "$cache/debootstrap.log" >&2; debian_root_say "debootstrap failed"; exit 1; }
  # The sources of a fresh installation.
  rm -f "$new/etc/apt/sources.list"
  sources >"$new/etc/apt/sources.list.d/debian.sources"
  [[ -z "${apt_conf:-}" ]] || printf '%s\n' "$apt_conf" >"$new/etc/apt/apt.conf.d/50factorial"
  # Installs start no services in the root; the tests start their own buses and servers.
  printf '#!/bin/sh\nexit 101\n' >"$new/usr/sbin/policy-rc.d"
  chmod 755 "$new/usr/sbin/policy-rc.d"
  touch "$new/.factorial-made"
  rm -rf --one-file-system "$root"
  mv "$new" "$root"
}

# What the command left running in the root (daemons its tests' buses started), by their ids.
debian_root_processes() {
  local process
  for process in /proc/[0-9]*; do
    [[ "$(readlink "$process/root" 2>/dev/null)" == "$root" ]] && echo "${process#/proc/}"
  done
  return 0
}
debian_root_end_what_is_left() {
  local pids
  mapfile -t pids < <(debian_root_processes)
  ((${#pids[@]} == 0)) && return 0
  kill "${pids[@]}" 2>/dev/null || true
  sleep 1
  mapfile -t pids < <(debian_root_processes)
  ((${#pids[@]} == 0)) || kill -KILL "${pids[@]}" 2>/dev/null || true
}

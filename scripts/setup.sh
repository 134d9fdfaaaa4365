#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; skips what is already there.
# When another package manager holds apt's lock, waits for it up to REEF_LOCK_TIMEOUT seconds
# (default 600) instead of failing at once.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
timeout=${REEF_LOCK_TIMEOUT:-600}
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt-get waits for dpkg's lock by itself but not for the package lists' lock, so both are
# waited for here, by retrying while apt reports a held lock.
apt_waiting_for_lock() {
  local deadline=$((SECONDS + timeout)) told=0
  while true; do
    if "${sudo_cmd[@]}" apt-get "$@" 2>"$errors"; then
      cat "$errors" >&2
      return 0
    fi
    if ! grep -q -e "Could not get lock" -e "Unable to lock" -e "Unable to acquire" "$errors"; then
      cat "$errors" >&2
      return 1
    fi
    if [ $SECONDS -ge "$deadline" ]; then
      grep -m 1 "held by" "$errors" >&2 || true
      echo "setup: another package manager still holds apt's lock after ${timeout} s; run this again when it has finished (REEF_LOCK_TIMEOUT sets the wait)" >&2
      return 1
    fi
    if [ $told -eq 0 ]; then
      echo "setup: waiting up to ${timeout} s for another package manager to finish..." >&2
      grep -m 1 "held by" "$errors" >&2 || true
      told=1
    fi
    sleep 2
  done
}

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_waiting_for_lock update -qq
apt_waiting_for_lock install -y -qq --no-install-recommends "${missing[@]}"

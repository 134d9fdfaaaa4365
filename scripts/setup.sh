#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and any more named as
# arguments (`scripts/setup.sh lintian`); skips what is already there. Prints one line a step and
# keeps apt's own output in build/setup.log (REEF_SETUP_LOG), which an error names. When another
# package manager holds apt's lock, waits for it up to REEF_LOCK_TIMEOUT seconds (default 600)
# instead of failing at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libfreetype-dev
  dpkg-dev nlohmann-json3-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Box2D is compiled into the game from Debian's source package (the same physics in every
# build), which apt reaches through deb-src entries.
fetch_box2d_source() { "$root/scripts/box2d-source.sh" >/dev/null; }
has_sources=1
apt-cache showsrc box2d 2>/dev/null | grep -q '^Package:' || has_sources=0
if [ ${#missing[@]} -eq 0 ] && [ $has_sources -eq 1 ]; then
  fetch_box2d_source
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
timeout=${REEF_LOCK_TIMEOUT:-600}
log=${REEF_SETUP_LOG:-$root/build/setup.log}
mkdir -p "$(dirname "$log")"
: >"$log"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt-get waits for dpkg's lock by itself but not for the package lists' lock, so both are
# waited for here, by retrying while apt reports a held lock.
apt_waiting_for_lock() {
  local deadline=$((SECONDS + timeout)) told=0
  while true; do
    local status=0
    "${sudo_cmd[@]}" apt-get "$@" >>"$log" 2>"$errors" || status=$?
    cat "$errors" >>"$log"
    [ $status -eq 0 ] && return 0
    if ! grep -q -e "Could not get lock" -e "Unable to lock" -e "Unable to acquire" "$errors"; then
      return 1
    fi
    if [ $SECONDS -ge "$deadline" ]; then
      grep -m 1 "held by" "$errors" >&2 || true
      echo "setup: another package manager still holds apt's lock after ${timeout} s; run this again when it has finished (REEF_LOCK_TIMEOUT sets the wait)" >&2
      return 2
    fi
    if [ $told -eq 0 ]; then
      echo "setup: waiting up to ${timeout} s for another package manager to finish..." >&2
      grep -m 1 "held by" "$errors" >&2 || true
      told=1
    fi
    sleep 2
  done
}

# One line says the step; a failure adds apt's own reason and where the whole story is.
step() {
  local what=$1 status=0
  shift
  echo "setup: $what"
  apt_waiting_for_lock "$@" || status=$?
  [ $status -eq 0 ] && return 0
  if [ $status -eq 1 ]; then
    grep -m 3 "^E:" "$log" >&2 || tail -n 3 "$log" >&2
    echo "setup: $what failed; the full log is in $log" >&2
  fi
  exit 1
}

# The machine's own apt sources again as deb-src entries (same suites, same mirror).
add_source_entries() {
  local dir=/etc/apt/sources.list.d tmp
  tmp=$(mktemp)
  for f in "$dir"/*.sources; do
    [ -e "$f" ] && [ "$f" != "$dir/reefrun-deb-src.sources" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb( |\n|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  [ -s "$tmp" ] && "${sudo_cmd[@]}" install -m 0644 "$tmp" "$dir/reefrun-deb-src.sources"
  : >"$tmp"
  for f in /etc/apt/sources.list "$dir"/*.list; do
    [ -e "$f" ] && [ "$f" != "$dir/reefrun-deb-src.list" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$tmp"
  done
  [ -s "$tmp" ] && "${sudo_cmd[@]}" install -m 0644 "$tmp" "$dir/reefrun-deb-src.list"
  rm -f "$tmp"
}

export DEBIAN_FRONTEND=noninteractive
if [ $has_sources -eq 0 ]; then
  echo "setup: adding deb-src entries for the machine's apt sources"
  add_source_entries
fi
step "updating the package lists" update -q
[ ${#missing[@]} -eq 0 ] || step "installing ${missing[*]}" install -y -q --no-install-recommends "${missing[@]}"
fetch_box2d_source
echo "setup: done (log: $log)"

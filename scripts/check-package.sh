#!/usr/bin/env bash
# What a new player and a Debian packager do with this commit, each step checked, in fresh clones
# in a temporary folder (removed at the end; nothing else is touched):
#   1. scripts/play.sh in a clone (no display needed: a short headless run);
#   2. the README's install into a prefix with a space in it, beside a file already there;
#   3. cpack -G DEB, and lintian on the package: no error, warning or hardening tag;
#   4. the README's uninstall: the prefix is as it was;
#   5. a second clone in another folder builds a byte-identical package;
#   6. the source package holds no build output.
# Needs lintian (scripts/setup.sh lintian). JOBS sets the build's parallel jobs.
#   scripts/check-package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
fail() { echo "check-package: FAILED: $*" >&2; exit 1; }
step() { echo "check-package: $*"; }
command -v lintian >/dev/null || fail "lintian is missing (scripts/setup.sh lintian)"
[ -z "$(git -C "$root" status --porcelain)" ] || step "note: uncommitted changes are not checked, only $commit"

clone() {
  git clone -q --no-hardlinks "$root" "$1"
  git -C "$1" checkout -q "$commit"
}

clone "$work/first"
step "1. scripts/play.sh in a fresh clone"
(cd "$work/first" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
  scripts/play.sh --headless --frames 2 --settings "$work/settings") >"$work/play.log" 2>&1 ||
  { tail -n 20 "$work/play.log"; fail "scripts/play.sh"; }

prefix="$work/a prefix"
mkdir -p "$prefix/share/applications"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
listing() { (cd "$1" && find . -printf '%y %m %s %p\n' | sort); }
before=$(listing "$prefix")
step "2. cmake --install build/release --prefix '$prefix'"
(cd "$work/first" && cmake --install build/release --prefix "$prefix") >"$work/install.log" ||
  { cat "$work/install.log"; fail "install"; }
installed=$(grep -c '^file ' "$prefix/share/games/reefrun/install-manifest.txt")
"$prefix/bin/reefrun" --version >/dev/null || fail "the installed reefrun does not start"

step "3. cpack -G DEB, then lintian"
(cd "$work/first/build/release" && cpack -G DEB) >"$work/cpack.log" || { cat "$work/cpack.log"; fail "cpack"; }
deb=("$work"/first/build/release/reefrun_*_amd64.deb)
lintian --tag-display-limit 0 "${deb[0]}" >"$work/lintian.log" 2>&1 || true
grep -v "running with root privileges" "$work/lintian.log" | grep -E '^[EW]: |hardening' &&
  fail "lintian (above)"

step "4. scripts/uninstall.sh '$prefix'"
(cd "$work/first" && scripts/uninstall.sh "$prefix")
after=$(listing "$prefix")
[ "$before" = "$after" ] || fail "the prefix is not as it was:
$(diff <(echo "$before") <(echo "$after"))"

step "5. a second clone elsewhere, built and packaged"
clone "$work/second clone"
(cd "$work/second clone" && TARGET=reefrun scripts/build.sh && cd build/release && cpack -G DEB) >"$work/second.log" 2>&1 ||
  { tail -n 20 "$work/second.log"; fail "the second package"; }
second=("$work/second clone"/build/release/reefrun_*_amd64.deb)
cmp "${deb[0]}" "${second[0]}" || fail "the two packages of $commit differ"

step "6. the source package"
bash "$root/tests/packaging/source_package.sh" "$work/first/build/release"

echo "check-package: all good for $commit: $installed files installed and removed, $(basename "${deb[0]}")" \
  "$(sha256sum "${deb[0]}" | cut -c1-16) twice, lintian clean"

#!/usr/bin/env bash
# An install (twice) into a prefix with a space in it, beside files and folders that were there
# before; then another install elsewhere, which rewrites the build folder's install_manifest.txt as
# cpack does; then scripts/uninstall.sh of the first prefix: every file and folder it installed is
# gone and the prefix is as it was. A manifest naming a path outside its prefix is refused whole.
#   install_round_trip.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix="$work/a prefix"
mkdir -p "$prefix/share/applications" "$prefix/share/metainfo" "$prefix/bin"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
echo "#!/bin/sh" >"$prefix/bin/other"
listing() { (cd "$1" && find . -printf '%y %p\n' | sort); }
before=$(listing "$prefix")

# Twice: the second install finds the folders the first made, and still counts them as made.
for round in 1 2; do
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install $round"; }
done
installed=$(grep -c '^file ' "$prefix/share/games/reefrun/install-manifest.txt")
[ "$installed" -gt 30 ] || fail "only $installed files in the manifest"
# The link on the PATH starts the installed game, which finds its installed assets.
[ -L "$prefix/bin/reefrun" ] || fail "no link in bin/"
"$prefix/bin/reefrun" --version | grep -q '^reefrun ' || fail "the linked program does not start"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$prefix/bin/reefrun" --headless --frames 2 \
  --settings "$work/settings" >/dev/null || fail "the installed game does not play"

cmake --install "$build" --prefix "$work/elsewhere" >/dev/null
"$source/scripts/uninstall.sh" "$prefix"
after=$(listing "$prefix")
[ "$before" = "$after" ] || fail "the prefix is not as it was:
$(diff <(echo "$before") <(echo "$after"))"
[ -x "$work/elsewhere/games/reefrun" ] || fail "the other install was touched"

# Each bad entry is refused before anything is removed.
for bad in "file ../outside" "file /etc/passwd" "file games/../../outside" "folder ./games" "link games"; do
  printf 'file games/reefrun\n%s\n' "$bad" >"$work/elsewhere/share/games/reefrun/install-manifest.txt"
  if "$source/scripts/uninstall.sh" "$work/elsewhere" 2>/dev/null; then fail "took: $bad"; fi
  [ -x "$work/elsewhere/games/reefrun" ] || fail "removed a file before refusing: $bad"
done
echo "install round trip: $installed files installed and removed"

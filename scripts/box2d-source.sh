#!/usr/bin/env bash
# Fetches Debian's source package of Box2D and unpacks it, once per package version, into the
# cache folder the build reads it from (every worktree and clone of this machine shares it); the
# game compiles it in, so the desktop and the page run the same physics. Prints the folder.
set -euo pipefail
cache=${XDG_CACHE_HOME:-$HOME/.cache}/reefrun
dir=$cache/box2d-source
version=$(apt-cache showsrc box2d 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1)
if [ -z "$version" ]; then
  echo "box2d-source: apt knows no source package box2d (no deb-src entry in its sources)" >&2
  exit 1
fi
mkdir -p "$cache"
exec 9>"$cache/box2d-source.lock"
flock 9  # one fetch at a time, however many builds start together
if [ "$(cat "$dir/.debian-version" 2>/dev/null)" = "$version" ]; then
  echo "$dir"
  exit 0
fi
work=$(mktemp -d "$cache/box2d-fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source -qq "box2d=$version" >&2)
unpacked=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'box2d-*' | head -n 1)
echo "$version" >"$unpacked/.debian-version"
rm -rf "$dir"
mv "$unpacked" "$dir"
echo "$dir"

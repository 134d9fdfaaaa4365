#!/usr/bin/env bash
# Removes what `cmake --install BUILD --prefix PREFIX` put under PREFIX, whatever ran since:
#   scripts/uninstall.sh PREFIX
# The install keeps its own manifest in the installed tree (share/games/reefrun/install-manifest.txt):
# the files it lists go, then the folders that install made, each only if nothing else is in it.
# Nothing outside the manifest is touched. A Debian package is removed with apt, not with this.
set -euo pipefail
[ $# -eq 1 ] && [ -n "$1" ] || { echo "usage: scripts/uninstall.sh PREFIX" >&2; exit 2; }
prefix=$1
manifest="$prefix/share/games/reefrun/install-manifest.txt"
[ -f "$manifest" ] || { echo "uninstall: no Reef Run installed under $prefix (no $manifest)" >&2; exit 1; }

# Every entry is checked before anything goes: a kind and a plain path inside the prefix.
entries=()
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in '#'* | '') continue ;; esac
  kind=${line%% *} path=${line#* }
  case "$kind" in file | folder) ;; *) echo "uninstall: $manifest: not an entry: $line" >&2; exit 1 ;; esac
  case "/$path/" in
    //* | */../* | */./*) echo "uninstall: $manifest: not a path inside the prefix: $path" >&2; exit 1 ;;
  esac
  entries+=("$kind $path")
done <"$manifest"

files=0 folders=0
for entry in "${entries[@]}"; do
  [ "${entry%% *}" = file ] || continue
  target="$prefix/${entry#* }"
  if [ -L "$target" ] || [ -f "$target" ]; then
    rm -f -- "$target"
    files=$((files + 1))
  fi
done
# Deepest first, as the manifest lists them.
for entry in "${entries[@]}"; do
  [ "${entry%% *}" = folder ] || continue
  target="$prefix/${entry#* }"
  if [ -d "$target" ] && [ ! -L "$target" ] && rmdir -- "$target" 2>/dev/null; then
    folders=$((folders + 1))
  fi
done
echo "uninstall: removed $files files and $folders folders from $prefix"

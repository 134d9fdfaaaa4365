#!/usr/bin/env bash
# The source package holds the source: no build folder, no build output, no version control.
#   source_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
cpack --config "$build/CPackSourceConfig.cmake" -B "$work" >"$work/cpack.log" || { cat "$work/cpack.log"; fail "cpack"; }
archives=("$work"/reefrun-*.tar.xz)
[ -f "${archives[0]}" ] || fail "no source archive in $work"
tar -tJf "${archives[0]}" >"$work/entries"
for wanted in CMakeLists.txt NEWS LICENSE scripts/uninstall.sh packaging/CMakeLists.txt assets/scenes/game.json; do
  grep -qx "reefrun-[0-9.]*/$wanted" "$work/entries" || fail "no $wanted"
done
if grep -E '/(build|_CPack_Packages|CMakeFiles)/|/\.git|\.deb$|CMakeCache\.txt$|install_manifest\.txt$' "$work/entries"; then
  fail "build output or version control in the source package (above)"
fi
echo "source package: $(wc -l <"$work/entries") entries, $(du -h "${archives[0]}" | cut -f1)"

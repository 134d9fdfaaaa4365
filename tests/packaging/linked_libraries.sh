#!/usr/bin/env bash
# The program is linked to SDL, its image library and FreeType, and to no sound mixer, no text
# shaper and no SDL font library: the engine mixes its sounds itself on SDL's device and draws its
# glyphs itself with FreeType, and the Debian package depends on none of them either.
#   linked_libraries.sh PROGRAM CPACK_CONFIG
set -euo pipefail
program=$1 cpack_config=$2
fail() { echo "FAILED: $program: $*" >&2; exit 1; }
needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libSDL2-2.0.so.0 libSDL2_image-2.0.so.0 libfreetype.so.6; do
  grep -qx "$library" <<<"$needed" || fail "not linked to $library"
done
unwanted='mixer|ttf|harfbuzz'
if grep -qiE "$unwanted" <<<"$needed"; then fail "linked to $(grep -iE "$unwanted" <<<"$needed" | tr '\n' ' ')"; fi
depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$cpack_config")
[ -n "$depends" ] || fail "no Depends in $cpack_config"
if grep -qiE "$unwanted" <<<"$depends"; then fail "the package depends on a mixer, shaper or SDL font library: $depends"; fi
echo "linked to: $(tr '\n' ' ' <<<"$needed"); the package depends on: $depends"

#!/usr/bin/env bash
# The program is linked to SDL and its image and font libraries, and to no sound mixer: the engine
# mixes its sounds itself on SDL's device, and the Debian package depends on no mixer either.
#   linked_libraries.sh PROGRAM CPACK_CONFIG
set -euo pipefail
program=$1 cpack_config=$2
fail() { echo "FAILED: $program: $*" >&2; exit 1; }
needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libSDL2-2.0.so.0 libSDL2_image-2.0.so.0 libSDL2_ttf-2.0.so.0; do
  grep -qx "$library" <<<"$needed" || fail "not linked to $library"
done
if grep -qi 'mixer' <<<"$needed"; then fail "linked to a sound mixer"; fi
depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$cpack_config")
[ -n "$depends" ] || fail "no Depends in $cpack_config"
if grep -qi 'mixer' <<<"$depends"; then fail "the package depends on a sound mixer: $depends"; fi
echo "linked to: $(tr '\n' ' ' <<<"$needed"); the package depends on: $depends"

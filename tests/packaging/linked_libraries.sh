#!/usr/bin/env bash
# The program is linked to what its first frame needs and no more: SDL and its image and font
# libraries are loaded with it, the sound mixer (and the decoders it brings) only by the thread
# that opens the sound device.
#   linked_libraries.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAILED: $program: $*" >&2; exit 1; }
needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libSDL2-2.0.so.0 libSDL2_image-2.0.so.0 libSDL2_ttf-2.0.so.0; do
  grep -qx "$library" <<<"$needed" || fail "not linked to $library"
done
if grep -q '^libSDL2_mixer' <<<"$needed"; then fail "linked to the sound mixer, which the sound device loads"; fi
echo "linked to: $(tr '\n' ' ' <<<"$needed")"

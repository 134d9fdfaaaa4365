#!/usr/bin/env bash
# Sets up the machine, builds Release with tests and benchmarks (switched on whatever an earlier
# build left in the cache), and runs every test. Fails when a test fails or when none ran.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# REEF_CMAKE_ARGS adds configure options (CI: warnings as errors).
dir=$("$root/scripts/build.sh" -DREEF_BUILD_TESTS=ON -DREEF_BUILD_BENCH=ON ${REEF_CMAKE_ARGS:-} | tail -n 1)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "${JOBS:-$(nproc)}"

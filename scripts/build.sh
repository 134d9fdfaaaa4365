#!/usr/bin/env bash
# Configures and builds in build/<type> (Release unless BUILD_TYPE says otherwise), showing
# CMake's progress on standard error, and prints the build folder as the last line of standard
# output. Extra arguments go to CMake's configure step; TARGET builds one target instead of all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${BUILD_TYPE:-Release}
dir=${BUILD_DIR:-$root/build/$(echo "$type" | tr '[:upper:]' '[:lower:]')}
jobs=${JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >&2
cmake --build "$dir" -j "$jobs" ${TARGET:+--target "$TARGET"} >&2
echo "$dir"

#!/usr/bin/env bash
# Builds the page into build/web/ (index.html, index.js, index.wasm, index.data, and the game's own
# privacy.html beside them): the same game compiled to WebAssembly with Debian's emscripten, on
# libraries built from Debian's sources once into a cache (scripts/web-deps.sh). `scripts/web.sh --serve [PORT]` then serves it on localhost
# (default port 8080) and prints the address.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=0
port=8080
if [ "${1:-}" = "--serve" ]; then
  serve=1
  port=${2:-8080}
fi
# Debian's emscripten, dpkg-dev for the libraries' source packages, Chromium and Python's
# websockets for the browser test.
"$root/scripts/setup.sh" emscripten dpkg-dev chromium python3-websockets
# Debian's emscripten runs its JavaScript tools on the node on the PATH, which may not look in
# Debian's own module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
prefix=$("$root/scripts/web-deps.sh" | tail -n 1)
dir=${BUILD_DIR:-$root/build/web}
jobs=${JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$root" -B "$dir/cmake" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DREEF_BUILD_TESTS=OFF -DREEF_BUILD_BENCH=OFF ${REEF_CMAKE_ARGS:-} >&2
cmake --build "$dir/cmake" -j "$jobs" >&2
for f in index.html index.js index.wasm index.data privacy.html; do cp "$dir/cmake/$f" "$dir/$f"; done
echo "$dir"
if [ $serve -eq 1 ]; then
  echo "Reef Run is served at http://localhost:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$dir" "$port"
fi

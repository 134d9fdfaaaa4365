#!/usr/bin/env bash
# Builds the page's libraries (SDL2, SDL2_image, FreeType, and
# nlohmann-json's headers; Box2D is compiled with the game, third_party/box2d) from Debian's source
# packages as static WebAssembly libraries, once, into a cache outside the tree that every
# worktree and clone on this machine shares
# (${XDG_CACHE_HOME:-~/.cache}/reefrun/web-deps/<emscripten and package versions>). Prints the
# cache's install prefix as its last line. A cache already built for this emscripten and these
# package versions is reused as it is; a cold build takes about four minutes.
set -euo pipefail

sources=(libsdl2 libsdl2-image freetype nlohmann-json3)

# scripts/setup.sh (which scripts/web.sh runs first) adds the deb-src entries apt-get source needs.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  echo "web-deps: apt knows no source packages: run scripts/setup.sh first" >&2
  exit 1
fi

version_of() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1; }
emver=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
key="emscripten-$emver"
for s in "${sources[@]}"; do key+="_$s-$(version_of "$s")"; done
key=$(echo "$key" | tr -c 'A-Za-z0-9._+\n-' '_')
cache=${XDG_CACHE_HOME:-$HOME/.cache}/reefrun/web-deps/$key
prefix=$cache/prefix
# One build at a time: another worktree's build of the same cache is waited for, then used.
mkdir -p "$(dirname "$cache")"
exec 9>"$cache.lock"
flock 9
if [ -f "$cache/complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "web-deps: building the page's libraries into $cache (once; several minutes)" >&2
start=$SECONDS
rm -rf "$cache"
mkdir -p "$cache/src" "$prefix"
jobs=${JOBS:-$(nproc)}
# apt-get source reads the package files as its own user.
chmod 755 "$cache" "$cache/src"
(cd "$cache/src" && apt-get source -qq "${sources[@]}" >&2)
src() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

build() {  # build NAME SOURCE_DIR CMAKE_ARGS...
  local name=$1 dir=$2; shift 2
  echo "web-deps: $name" >&2
  emcmake cmake -S "$dir" -B "$cache/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build-$name.log" 2>&1
  cmake --install "$cache/build/$name" >>"$cache/build-$name.log" 2>&1
}

build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
build sdl2_image "$(src libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build nlohmann_json "$(src nlohmann-json3)" -DJSON_BuildTests=OFF
rm -rf "$cache/src" "$cache/build"
touch "$cache/complete"
echo "web-deps: built in $((SECONDS - start)) s" >&2
echo "$prefix"

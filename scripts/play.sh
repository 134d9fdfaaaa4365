#!/usr/bin/env bash
# Sets up the machine, builds Release and starts the game. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir=$("$root/scripts/build.sh" -DREEF_BUILD_TESTS=OFF -DREEF_BUILD_BENCH=OFF | tail -n 1)
exec "$dir/reefrun" "$@"

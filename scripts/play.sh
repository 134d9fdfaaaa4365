#!/usr/bin/env bash
# Sets up the machine, builds the game (Release) and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir=$(TARGET=reefrun "$root/scripts/build.sh" | tail -n 1)
exec "$dir/reefrun" "$@"

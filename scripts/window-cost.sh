#!/usr/bin/env bash
# The game's windowed CPU and peak memory against two floors, measured side by side on one display
# server, A B C A B C, so that the ratios hold however busy the machine is: the present-only floor
# (a window that only clears and presents) and the floor plus one full-window opaque texture a frame,
# the least any drawn frame costs. All three run at the same window size; the game starts with fresh
# settings each round, so neither the player's stored window nor anything else of theirs counts.
#   scripts/window-cost.sh [--size WxH] [--seconds S] [--rounds N] [BUILD_DIR] [-- GAME_ARGS...]
# Default game arguments: the idle title. Pass `-- --autoplay` for a game being played.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size=540x960 seconds=8 rounds=2 dir="$root/build/release"
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --) shift; break ;;
    *) dir=$1; shift ;;
  esac
done
game_args=("$@")
w=${size%x*} h=${size#*x}
[ "$seconds" -gt 2 ] || { echo "window-cost.sh: --seconds must be more than the 2 s skipped at the start" >&2; exit 2; }
for program in "$dir/bench/present_floor" "$dir/reefrun"; do
  [ -x "$program" ] || { echo "window-cost.sh: $program is missing (build with -DREEF_BUILD_BENCH=ON)" >&2; exit 1; }
done

. "$root/scripts/xvfb-display.sh"
start_display "$(( w > 1080 ? w : 1080 ))" "$(( h > 1920 ? h : 1920 ))"
export SDL_AUDIODRIVER=dummy
settings=$(mktemp -d)
trap 'kill "$display_server" 2>/dev/null; rm -rf "$settings"' EXIT

measure() {  # prints "cpu_share peak_rss_kib" of a command run for $seconds (the first 2 s skipped)
  local log; log=$(mktemp)
  "$@" >/dev/null 2>"$log" &
  local pid=$! hz a b t0 t1 rss
  hz=$(getconf CLK_TCK)
  sleep 2
  if ! kill -0 $pid 2>/dev/null; then
    echo "window-cost.sh: $1 stopped early:" >&2; cat "$log" >&2; rm -f "$log"; exit 1
  fi
  a=$(awk '{print $14+$15}' /proc/$pid/stat); t0=$(date +%s.%N)
  sleep $((seconds - 2))
  b=$(awk '{print $14+$15}' /proc/$pid/stat); t1=$(date +%s.%N)
  rss=$(awk '/VmHWM/{print $2}' /proc/$pid/status)
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  rm -f "$log"
  python3 -c "print(f'{($b-$a)/$hz/($t1-$t0):.3f} $rss')"
}

floor=() texture=() game=()
for _ in $(seq "$rounds"); do
  floor+=("$(measure "$dir/bench/present_floor" "$w" "$h")")
  texture+=("$(measure "$dir/bench/present_floor" "$w" "$h" --texture)")
  rm -rf "${settings:?}"/*
  game+=("$(measure "$dir/reefrun" --window "$size" --settings "$settings" "${game_args[@]}")")
done
python3 - "$size" "${floor[@]}" -- "${texture[@]}" -- "${game[@]}" <<'PY'
import sys
size, args = sys.argv[1], sys.argv[2:]
a = args.index('--'); b = args.index('--', a + 1)
parse = lambda xs: [tuple(map(float, x.split())) for x in xs]
floor, texture, game = parse(args[:a]), parse(args[a + 1:b]), parse(args[b + 1:])
mib = lambda kib: kib / 1024
print(f"{size}, share of one core and peak RSS:")
for i, (f, t, g) in enumerate(zip(floor, texture, game), 1):
    print(f"round {i}: floor {f[0]:.3f}, floor+texture {t[0]:.3f}, game {g[0]:.3f}: "
          f"game/floor {g[0] / f[0]:.2f}, game/(floor+texture) {g[0] / t[0]:.2f}; "
          f"peak RSS {mib(f[1]):.1f} / {mib(t[1]):.1f} / {mib(g[1]):.1f} MiB (game {mib(g[1] - t[1]):+.1f} over floor+texture)")
total = lambda xs: sum(x[0] for x in xs)
print(f"over all rounds: game/floor {total(game) / total(floor):.2f}, "
      f"game/(floor+texture) {total(game) / total(texture):.2f}")
PY

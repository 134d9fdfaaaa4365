#!/usr/bin/env bash
# The game's windowed CPU over the present-only floor's, measured side by side on one display
# server, A B A B, so that the ratio holds however busy the machine is.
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
# The game opens at 540x960 on its own; another size is asked for.
window_args=(); [ "$size" = 540x960 ] || window_args=(--window "$size")
w=${size%x*} h=${size#*x}
screen_w=$(( w > 1080 ? w : 1080 )) screen_h=$(( h > 1920 ? h : 1920 ))

measure() {  # prints "cpu_share peak_rss_kib" of a command run for $seconds (the first 2 s skipped)
  "$@" >/dev/null 2>&1 &
  local pid=$! hz a b t0 t1
  hz=$(getconf CLK_TCK)
  sleep 2
  a=$(awk '{print $14+$15}' /proc/$pid/stat); t0=$(date +%s.%N)
  sleep $((seconds - 2))
  b=$(awk '{print $14+$15}' /proc/$pid/stat); t1=$(date +%s.%N)
  local rss; rss=$(awk '/VmHWM/{print $2}' /proc/$pid/status)
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  python3 -c "print(f'{($b-$a)/$hz/($t1-$t0):.3f} $rss')"
}

display=:$(( 90 + RANDOM % 9 ))
Xvfb "$display" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
floor=() game=()
for _ in $(seq "$rounds"); do
  floor+=("$(measure "$dir/bench/present_floor" "$w" "$h")")
  game+=("$(measure "$dir/reefrun" "${window_args[@]}" "${game_args[@]}")")
done
python3 - "${floor[@]}" -- "${game[@]}" <<'PY'
import sys
args = sys.argv[1:]; cut = args.index('--')
floor = [tuple(map(float, a.split())) for a in args[:cut]]
game = [tuple(map(float, a.split())) for a in args[cut + 1:]]
for i, (f, g) in enumerate(zip(floor, game), 1):
    print(f"round {i}: floor {f[0]:.3f} core, game {g[0]:.3f} core, ratio {g[0] / f[0]:.2f}; "
          f"peak RSS floor {f[1] / 1024:.1f} MiB, game {g[1] / 1024:.1f} MiB (+{(g[1] - f[1]) / 1024:.1f})")
fs = sum(f[0] for f in floor); gs = sum(g[0] for g in game)
print(f"ratio over all rounds: {gs / fs:.2f}")
PY

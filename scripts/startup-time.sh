#!/usr/bin/env bash
# Exec to the first presented frame, the game's and the present-only floor's, under one Xvfb, run by
# run (A B A B), with the median of each. The game starts with fresh settings every run, the way a
# first launch does; its window is its own choice on the display unless --size asks for one.
#   scripts/startup-time.sh [--size WxH] [--runs N] [BUILD_DIR] [-- GAME_ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size="" runs=5 dir="$root/build/release"
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --) shift; break ;;
    *) dir=$1; shift ;;
  esac
done
w=1080 h=1920
[ -z "$size" ] || { w=${size%x*}; h=${size#*x}; }
screen_w=$(( w > 1080 ? w : 1080 )) screen_h=$(( h > 1920 ? h : 1920 ))

. "$root/scripts/xvfb-display.sh"
start_display "$screen_w" "$screen_h"
python3 - "$dir" "$runs" "$size" "$w" "$h" "$@" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
build, runs, size, w, h = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
game_args = sys.argv[6:] + (["--window", size] if size else [])

def first_frame(command):
    """Milliseconds from exec to the line the program prints at its first present, and its own figure."""
    start = time.monotonic()
    p = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        for line in p.stdout:
            if "first frame presented" in line:
                seen = time.monotonic()
                return (seen - start) * 1000, float(line.split("presented")[1].split()[0])
        raise SystemExit(f"{command[0]} ended before its first frame")
    finally:
        p.terminate()
        p.wait()

floor, game = [], []
for _ in range(runs):
    floor.append(first_frame([f"{build}/bench/present_floor", w, h]))
    with tempfile.TemporaryDirectory() as settings:
        game.append(first_frame([f"{build}/reefrun", "--stats", "--settings", settings] + game_args))
for name, figures in (("floor", floor), ("game", game)):
    execs = " ".join(f"{e:.0f}" for e, _ in figures)
    print(f"{name}: exec to first frame {execs} ms; median {statistics.median(e for e, _ in figures):.0f} ms "
          f"(its own count from launch: median {statistics.median(o for _, o in figures):.0f} ms)")
PY

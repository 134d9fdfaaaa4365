#!/usr/bin/env bash
# Exec to the first presented frame, the game's and the present-only floor's, under one Xvfb, run by
# run (A B A B), with the median of each. The game starts with fresh settings every run, the way a
# first launch does; its window is its own choice on the display unless --size asks for one. Given
# several build folders, each run launches every one's game in turn after the floor (of the first).
#   scripts/startup-time.sh [--size WxH] [--runs N] [BUILD_DIR...] [-- GAME_ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size="" runs=5 dirs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --) shift; break ;;
    *) dirs+=("$1"); shift ;;
  esac
done
w=1080 h=1920
[ -z "$size" ] || { w=${size%x*}; h=${size#*x}; }
[ ${#dirs[@]} -gt 0 ] || dirs=("$root/build/release")
screen_w=$(( w > 1080 ? w : 1080 )) screen_h=$(( h > 1920 ? h : 1920 ))

. "$root/scripts/xvfb-display.sh"
start_display "$screen_w" "$screen_h"
python3 - "$(IFS=:; echo "${dirs[*]}")" "$runs" "$size" "$w" "$h" "$@" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
builds, runs, size, w, h = sys.argv[1].split(":"), int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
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

floor, games = [], {build: [] for build in builds}
for _ in range(runs):
    floor.append(first_frame([f"{builds[0]}/bench/present_floor", w, h]))
    for build in builds:
        with tempfile.TemporaryDirectory() as settings:
            games[build].append(first_frame([f"{build}/reefrun", "--stats", "--settings", settings] + game_args))
rows = [("floor", floor)] + [("game" if len(builds) == 1 else f"game {build}", games[build]) for build in builds]
for name, figures in rows:
    execs = " ".join(f"{e:.0f}" for e, _ in figures)
    print(f"{name}: exec to first frame {execs} ms; median {statistics.median(e for e, _ in figures):.0f} ms "
          f"(its own count from launch: median {statistics.median(o for _, o in figures):.0f} ms)")
PY

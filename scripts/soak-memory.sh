#!/usr/bin/env bash
# Resident memory of `reefrun --headless --autoplay --frames N` (an hour by default), read from
# /proc every couple of milliseconds: after the first minute of play, its highest until the last
# minute, and the growth between. Minutes are told by the run's own pace; the start-up (timed by a
# one-frame run) is not play, and the last minute is left out, since the quit writes the run.
# Exact by frame, with the heap in use as well: build/release/bench/soak_bench.
#   scripts/soak-memory.sh [--frames N] [--allow KIB] [BUILD_DIR] [-- GAME_ARGS...]
# Fails when the memory grew by more than --allow KiB (default 256).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
frames=216000 allow=256 dir="$root/build/release"
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames=$2; shift 2 ;;
    --allow) allow=$2; shift 2 ;;
    --) shift; break ;;
    *) dir=$1; shift ;;
  esac
done
exec python3 - "$dir/reefrun" "$frames" "$allow" "$@" <<'EOF'
import subprocess, sys, tempfile, time
game, frames, allow, extra = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
minutes = frames / 3600

def run(frames, folder, sample):
    command = [game, "--headless", "--autoplay", "--frames", str(frames), "--settings", folder, *extra]
    began = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []
    while sample and process.poll() is None:
        try:
            with open(f"/proc/{process.pid}/status") as status:
                kib = next((int(l.split()[1]) for l in status if l.startswith("VmRSS:")), None)
        except OSError:
            break
        if kib is not None:
            samples.append((time.monotonic() - began, kib))
        time.sleep(0.002)
    if process.wait() != 0:
        sys.exit(f"soak-memory: {' '.join(command)} failed (exit {process.returncode})")
    return time.monotonic() - began, samples

with tempfile.TemporaryDirectory() as folder:
    startup, _ = run(1, folder + "/startup", False)
    total, samples = run(frames, folder + "/soak", True)
minute = max(total - startup, 1e-9) / minutes
played = [kib for t, kib in samples if startup + minute <= t <= startup + (minutes - 1) * minute]
if len(played) < 10:
    sys.exit(f"soak-memory: only {len(played)} samples of play; run more frames")
first, highest = played[0], max(played)
print(f"{frames} frames ({minutes:g} minutes of play) in {total:.2f} s, {len(samples)} samples")
print(f"resident after the first minute {first} KiB, highest until the last minute {highest} KiB, "
      f"growth {highest - first:+d} KiB")
if highest - first > allow:
    sys.exit(f"soak-memory: grew {highest - first} KiB after the first minute (allowed {allow})")
EOF

#!/usr/bin/env bash
# The best run survives a killed game: SESSIONS headless autoplay sittings (200 by default), each
# in a fresh settings folder with its own seed, killed with SIGKILL at a random moment; after each,
# the kept best-run replay must replay to exactly the stored HighScore (or there is no best yet).
# A best run that scored more than the stored best (killed between the run's death and its reset,
# which stores the best) must bring the stored best up to it at the next launch.
#   scripts/kill-best-run.sh [--sessions N] [--seconds MAX] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sessions=200 seconds=2 dir="$root/build/release"
while [ $# -gt 0 ]; do
  case "$1" in
    --sessions) sessions=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) dir=$1; shift ;;
  esac
done
exec python3 - "$dir/reefrun" "$sessions" "$seconds" <<'EOF'
import os, random, re, signal, subprocess, sys, tempfile, time
game, sessions, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

def stored_best(folder):
    try:
        with open(os.path.join(folder, "settings.txt")) as settings:
            for line in settings:
                if line.startswith("HighScore="):
                    return int(line.split("=", 1)[1])
    except FileNotFoundError:
        pass
    return 0

def launch(folder, *args):
    return subprocess.run([game, "--headless", "--settings", folder, *args], env=env, capture_output=True, text=True)

failures, bests, none, caught_up = [], 0, 0, 0
with tempfile.TemporaryDirectory(prefix="reefrun-kills-") as top:
    for n in range(sessions):
        folder = os.path.join(top, str(n))
        seed = random.randrange(1, 1 << 30)
        sitting = subprocess.Popen([game, "--headless", "--autoplay", "--seed", str(seed), "--frames", "2000000000",
                                    "--settings", folder], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(random.uniform(0.01, seconds))
        sitting.send_signal(signal.SIGKILL)
        sitting.wait()
        kept = os.path.join(folder, "best-run.replay")
        best = stored_best(folder)
        if not os.path.exists(kept):
            none += 1
            if best != 0:
                failures.append(f"session {n} (seed {seed}): HighScore {best} but no best run")
            continue
        recorded = int(re.search(r"^score (\d+)$", open(kept).read(), re.M).group(1))
        if recorded > best:
            launch(folder, "--frames", "1")
            caught_up += 1
            best = stored_best(folder)
        replay = launch(os.path.join(top, "replays"), "--replay", kept)
        if replay.returncode != 0 or f"best score {best}\n" not in replay.stderr or recorded != best:
            failures.append(f"session {n} (seed {seed}): HighScore {best}, kept run scored {recorded}; "
                            f"replay exit {replay.returncode}: {replay.stderr.strip()}")
        else:
            bests += 1
print(f"kill-best-run: {sessions} sittings killed: {bests} best runs replayed to the stored HighScore "
      f"({caught_up} of them brought the stored best up at the next launch), {none} with no best yet, "
      f"{len(failures)} wrong")
for failure in failures:
    print("  " + failure)
sys.exit(1 if failures else 0)
EOF

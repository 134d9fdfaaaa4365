#!/usr/bin/env bash
# The browser test: builds the page (scripts/web.sh) and, in headless Chromium, loads it, taps,
# hides it, reloads it, and compares a headless run's trace with the desktop program's
# (REEF_DESKTOP, default build/release/reefrun, which scripts/test.sh builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export REEF_PAGE
REEF_PAGE=$("$root/scripts/web.sh" | tail -n 1)
export REEF_DESKTOP=${REEF_DESKTOP:-$root/build/release/reefrun}
[ -x "$REEF_DESKTOP" ] || { echo "web-test: no desktop program at $REEF_DESKTOP (run scripts/test.sh first)" >&2; exit 1; }
# Debian's Python, which has the websockets package the setup installed.
cd "$root" && exec /usr/bin/python3 -m unittest -v tests/web/page_test.py

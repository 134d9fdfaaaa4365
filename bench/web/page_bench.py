"""The page's figures in headless Chromium on software WebGL (SwiftShader), at 540 x 960: the time
from the start of the page's load to its first drawn title (the median of 5 loads, each in a fresh
profile), and the frame rate and frame time of 60 s of autoplay as `?stats` prints them. Fails
when the load takes over 1.5 s, or the run falls under 59 frames a second or its p99 over 20 ms.

    scripts/web.sh && /usr/bin/python3 bench/web/page_bench.py [PAGE_FOLDER] [SECONDS]
"""

import asyncio
import os
import re
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from browser import Browser  # noqa: E402
from page_server import PageServer  # noqa: E402

STATS = re.compile(r"stats: ([\d.]+) fps, frame ([\d.]+) ms mean, ([\d.]+) ms p99")


async def load_time(url):
    with tempfile.TemporaryDirectory(prefix="reefrun-bench-") as profile:
        async with Browser(profile) as b:
            await b.open(url)
            return await b.wait_for("window.reefFirstFrameMs", 30, poll=0.01)


async def autoplay(url, seconds):
    with tempfile.TemporaryDirectory(prefix="reefrun-bench-") as profile:
        async with Browser(profile) as b:
            await b.open(url + "?autoplay&stats")
            await asyncio.sleep(seconds + 2)
            return [tuple(map(float, m.groups())) for _, t in b.console for m in [STATS.search(t)] if m]


def main():
    root = os.path.join(HERE, "..", "..")
    page = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "web")
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    with PageServer(page) as server:
        loads = [asyncio.run(load_time(server.url)) for _ in range(5)]
        lines = asyncio.run(autoplay(server.url, seconds))
    steady = lines[1:int(seconds)]  # the first second loads the art
    median = statistics.median(loads)
    print("page load to first drawn title: " + ", ".join(f"{t:.0f}" for t in loads) + f" ms; median {median:.0f} ms")
    slowest = min(fps for fps, _, _ in steady)
    worst = max(p99 for _, _, p99 in steady)
    mean = statistics.mean(fps for fps, _, _ in steady)
    print(f"{len(steady)} s of autoplay: {mean:.1f} fps mean, {slowest:.1f} fps slowest second, "
          f"frame p99 {worst:.2f} ms worst second")
    ok = median <= 1500 and slowest >= 59 and worst <= 20
    print("ok" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

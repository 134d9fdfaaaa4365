"""The page in headless Chromium: it loads and draws the title, a tap starts the run and its sound,
autoplay scores and the best is there after a reload, hiding the page pauses the run, a headless
run's trace is the desktop program's, line for line (also the fish's and the coral's every pose),
and a day's daily course deals the desktop's heights. Needs the built page (REEF_PAGE, default
build/web) and the desktop program (REEF_DESKTOP, default build/release/reefrun)."""

import asyncio
import datetime
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, trace_lines  # noqa: E402
from page_server import PageServer  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PAGE = os.environ.get("REEF_PAGE", os.path.join(ROOT, "build", "web"))
DESKTOP = os.environ.get("REEF_DESKTOP", os.path.join(ROOT, "build", "release", "reefrun"))


def distinct_colours(png):
    """How many colours a PNG screenshot (8-bit RGB or RGBA, as Chromium writes them) holds."""
    data = io.BytesIO(png)
    assert data.read(8) == b"\x89PNG\r\n\x1a\n"
    width = height = channels = 0
    idat = b""
    while True:
        length = int.from_bytes(data.read(4), "big")
        kind, body = data.read(4), data.read(length)
        data.read(4)
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            channels = {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    colours = set()
    at = 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        colours.update(bytes(line[i:i + 3]) for i in range(0, stride, channels * 7))
        previous = line
    return len(colours)


def frames_of(console):
    return [json.loads(line) for line in trace_lines(console)]


def events_of(frames):
    return [(f["frame"], e) for f in frames for e in f.get("events", [])]


# Counts the buffers the page's sound device fills after this, and the loudest sample of them.
HEAR_THE_PAGE = """(() => {
    const node = Module.SDL2.audio.scriptProcessorNode, fill = node.onaudioprocess;
    window.heard = {buffers: 0, silent: 0, loudest: 0};
    node.onaudioprocess = (e) => {
        fill(e);
        const samples = e.outputBuffer.getChannelData(0);
        let loudest = 0;
        for (let i = 0; i < samples.length; ++i) loudest = Math.max(loudest, Math.abs(samples[i]));
        window.heard.buffers++;
        window.heard.silent += loudest === 0;
        window.heard.loudest = Math.max(window.heard.loudest, loudest);
    };
    return true;
})()"""


async def start_a_run(b, url):
    """Opens the page, taps the title and waits until the fish is in place for the run."""
    await b.open(url)
    await b.wait_for("window.reefFirstFrameMs !== undefined")
    await b.tap(270, 600)
    await b.wait_for_console(lambda t: "OnCharacterInPlace" in t)


def run(coroutine):
    return asyncio.run(asyncio.wait_for(coroutine, 300))


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(PAGE, "index.html")):
            raise unittest.SkipTest(f"no page built in {PAGE} (scripts/web.sh)")
        cls.server = PageServer(PAGE).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def setUp(self):
        self.profile = tempfile.TemporaryDirectory(prefix="reefrun-page-")

    def tearDown(self):
        # The browser's last helper processes may still be writing to the profile for a moment.
        for _ in range(50):
            try:
                self.profile.cleanup()
                return
            except OSError:
                time.sleep(0.1)
        self.profile.cleanup()

    def url(self, query=""):
        return self.server.url + ("?" + query if query else "")

    def test_the_page_loads_and_draws_the_title_without_an_error(self):
        async def go():
            async with Browser(self.profile.name) as b:
                await b.open(self.url())
                await b.wait_for("window.reefFirstFrameMs !== undefined")
                await asyncio.sleep(0.5)
                shot = await b.screenshot()
                self.assertEqual(b.errors, [])
                self.assertEqual([t for level, t in b.console if level == "error"], [])
                return shot
        # The title's water, sand, fish and words: a blank or one-colour page has a handful.
        self.assertGreater(distinct_colours(run(go())), 200)

    def test_without_webgl_the_page_says_so_in_words(self):
        async def go():
            async with Browser(self.profile.name, flags=["--disable-webgl"]) as b:
                await b.open(self.url())
                await asyncio.sleep(1)
                return await b.evaluate("document.getElementById('status-text').textContent")
        self.assertIn("needs WebGL", run(go()))

    def test_a_tap_starts_the_run_and_its_sound_and_a_later_tap_thrusts(self):
        async def go():
            async with Browser(self.profile.name) as b:
                await start_a_run(b, self.url("trace=console"))
                # Browsers hold sound back until a gesture: the first tap started it.
                self.assertEqual(await b.evaluate("Module.SDL2.audioContext.state"), "running")
                # And the page's mixer fills what the browser plays: the music, with no silent buffer.
                await b.evaluate(HEAR_THE_PAGE)
                await b.wait_for("window.heard.buffers >= 10")
                heard = json.loads(await b.evaluate("JSON.stringify(window.heard)"))
                self.assertEqual(heard["silent"], 0, heard)
                self.assertGreater(heard["loudest"], 0.1, heard)
                placed = max(f for f, e in events_of(frames_of(b.console)) if e == "OnCharacterInPlace")
                await b.tap(270, 600)
                await b.wait_for_console(lambda t: '"clip":"thrust"' in t)
                self.assertEqual(b.errors, [])
                return placed, frames_of(b.console)
        placed, frames = run(go())
        thrusts = [f["frame"] for f in frames for s in f.get("sounds", []) if s["clip"] == "thrust"]
        self.assertTrue(thrusts)
        self.assertGreaterEqual(min(thrusts), placed)

    def test_autoplay_scores_and_a_reload_shows_the_stored_best(self):
        async def go():
            async with Browser(self.profile.name) as b:
                await b.open(self.url("autoplay&trace=console"))
                await b.wait_for_console(lambda t: re.search(r'"key":"HighScore","value":[1-9]', t), 120)
                synced = await b.evaluate("Module.reefStorageSyncs || 0")
                # Stored in the browser's database by the next sync (one runs every few seconds).
                await b.wait_for(f"(Module.reefStorageSyncs || 0) > {synced}", 30)
                played = frames_of(b.console)
                b.console.clear()
                await b.open(self.url("trace=console"))
                await b.wait_for_console(lambda t: t.startswith('{"') and '"frame":1' in t)
                self.assertEqual(b.errors, [])
                return played, frames_of(b.console)
        played, reloaded = run(go())
        stored = [s["value"] for f in played for s in f.get("settings", []) if s["key"] == "HighScore"]
        self.assertGreater(max(stored), 0)
        first = next(f for f in reloaded if f["frame"] == 1)
        # The best stored when the sync ran, or one beaten later and stored as the page went.
        shown = [int(m.group(1)) for e in first.get("events", []) for m in [re.match(r"OnHighScoreChange\((\d+)\)", e)] if m]
        self.assertEqual(len(shown), 1, first.get("events"))
        self.assertGreater(shown[0], 0)
        self.assertIn(shown[0], stored)

    def test_hiding_the_page_pauses_the_run_until_tap_to_resume_and_the_count(self):
        # As a browser tells a page that it was hidden or shown again.
        visibility = """Object.defineProperty(document, 'hidden', {configurable: true, get: () => %s});
                        Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => '%s'});
                        document.dispatchEvent(new Event('visibilitychange'));"""

        async def go():
            async with Browser(self.profile.name) as b:
                await start_a_run(b, self.url("trace=console&trace-objects=Fish"))
                await b.tap(270, 600)
                await b.evaluate(visibility % ("true", "hidden"))
                await asyncio.sleep(1)
                await b.evaluate(visibility % ("false", "visible"))
                # The app-open card first: a tap takes it away.
                await b.wait_for_console(lambda t: "ad card app-open" in t)
                await asyncio.sleep(0.5)
                await b.tap(270, 600)
                await b.wait_for_console(lambda t: '{"active":true,"object":"Pause/Prompt"}' in t)
                await asyncio.sleep(1)
                await b.tap(270, 600)
                await b.wait_for_console(lambda t: '"object":"Pause/Count","text":"1"' in t, 30)
                await asyncio.sleep(2)
                self.assertEqual(b.errors, [])
                return frames_of(b.console)
        frames = run(go())

        def first(found):
            return min(f["frame"] for f in frames if found(f))
        hidden = first(lambda f: "App State changed to : Background" in f.get("log", []))
        shown = first(lambda f: "App State changed to : Foreground" in f.get("log", []))
        prompt = first(lambda f: {"active": True, "object": "Pause/Prompt"} in f.get("ui", []))
        counted = first(lambda f: {"object": "Pause/Count", "text": "1"} in f.get("ui", []))
        self.assertLess(hidden, shown)
        self.assertLess(shown, prompt)
        self.assertLess(prompt, counted)
        fish = {f["frame"]: f["objects"]["Fish"]["position"] for f in frames if "Fish" in f.get("objects", {})}
        paused = [fish[n] for n in sorted(fish) if hidden < n <= counted]
        self.assertGreater(len(paused), 60)
        self.assertEqual(min(paused), max(paused), "the fish moved while the run was paused")
        later = [fish[n] for n in sorted(fish) if n > counted + 30]
        self.assertTrue(later and later[-1] != paused[-1], "the fish did not fly on after the count")

    PRIVACY_TITLE = "Reef Run — Privacy"

    def test_the_privacy_option_opens_the_pages_own_privacy_page_in_a_new_tab(self):
        async def go():
            async with Browser(self.profile.name) as b:
                await b.open(self.url("trace=console"))
                await b.wait_for("window.reefFirstFrameMs !== undefined")
                await b.tap(62, 62)  # the gear, at the top left
                await b.wait_for_console(lambda t: '"object":"Title/Fan/Options/Privacy"' in t)
                await asyncio.sleep(0.5)
                await b.tap(288, 62)  # the shield, fourth of the row it fans out
                await b.wait_for_console(lambda t: "The privacy page is open in your browser." in t, 10)
                # Every tab but the game's, once the new one has its title (it has loaded) or time is up.
                deadline = time.monotonic() + 30
                while True:
                    tabs = [t for t in b.targets() if t["type"] == "page" and not t["url"].startswith(self.server.url)]
                    if time.monotonic() > deadline or any(t["title"] == self.PRIVACY_TITLE for t in tabs):
                        break
                    await asyncio.sleep(0.1)
                self.assertEqual(b.errors, [])
                return tabs
        tabs = run(go())
        self.assertEqual([t["url"] for t in tabs], [self.url().replace("index.html", "privacy.html")])
        self.assertEqual(tabs[0]["title"], self.PRIVACY_TITLE, "the page opened did not load")

    def test_a_trace_line_the_page_cannot_write_ends_the_run_with_status_1_and_says_why(self):
        # The page's console refuses the trace's closing line, as a full disk would a file's.
        refuse = """(() => { const log = console.log;
                     console.log = function (...a) {
                       if (String(a[0]).startsWith('{"end":true')) throw new Error('refused');
                       return log.apply(console, a); }; })();"""

        async def go():
            async with Browser(self.profile.name) as b:
                await b.send("Page.addScriptToEvaluateOnNewDocument", source=refuse)
                await b.open(self.url("headless&frames=120&trace=console"))
                await b.wait_for("document.body.dataset.ended !== undefined", 60, poll=0.2)
                return await b.evaluate("document.body.dataset.ended"), [t for _, t in b.console]
        ended, console = run(go())
        self.assertEqual(ended, "1")
        self.assertIn("reefrun: cannot write the trace file -: I/O error", console)

    def assert_same_headless_trace(self, options):
        """A headless run of seed 7 with autoplay and `options` (name: value) traces in the page
        exactly what it traces in the desktop program."""
        frames = int(os.environ.get("REEF_SAME_TRACE_FRAMES", "36000"))
        with tempfile.TemporaryDirectory(prefix="reefrun-desktop-") as data:
            env = {**os.environ, "XDG_DATA_HOME": data, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "dummy"}
            extra = [a for name, value in options.items() for a in (f"--{name}", value)]
            desktop = subprocess.run([DESKTOP, "--headless", "--seed", "7", "--autoplay", "--frames", str(frames),
                                      "--trace", "-", *extra], env=env, capture_output=True, text=True, check=True)
        expected = desktop.stdout.splitlines()
        query = "".join(f"&{name}={value}" for name, value in options.items())

        async def go():
            async with Browser(self.profile.name) as b:
                await b.open(self.url(f"headless&seed=7&autoplay&frames={frames}&trace=console{query}"))
                await b.wait_for("document.body.dataset.ended !== undefined", 240, poll=0.2)
                self.assertEqual(await b.evaluate("document.body.dataset.ended"), "0")
                return trace_lines(b.console)
        page = run(go())
        for number, (want, got) in enumerate(zip(expected, page), start=1):
            if want != got:
                at = next(i for i, (x, y) in enumerate(zip(want + "\0", got + "\0")) if x != y)
                self.fail(f"line {number} differs at character {at + 1}:\n"
                          f"  desktop: ...{want[max(0, at - 60):at + 100]}\n"
                          f"  page:    ...{got[max(0, at - 60):at + 100]}")
        self.assertEqual(len(page), len(expected), "the page's trace has another number of lines")

    def test_a_headless_run_traces_what_the_desktop_program_traces(self):
        self.assert_same_headless_trace({})

    # One bit of a sine is enough for the fish and the coral to part ways long before an event does.
    def test_a_headless_run_moves_the_fish_and_the_coral_as_the_desktop_program_does(self):
        self.assert_same_headless_trace({"trace-objects": "Fish,Coral"})

    # The heights tests/game/scene/daily_course_test.cpp holds for the desktop.
    CHRISTMAS_EVE_2026 = [float.fromhex(h) for h in ("-0x1.3be2a4p-1", "0x1.5325fap-3", "-0x1.c8fde2p-5")]

    def test_the_daily_course_of_a_day_deals_the_heights_the_desktop_deals(self):
        noon = datetime.datetime(2026, 12, 24, 12, tzinfo=datetime.timezone.utc).timestamp() * 1000
        # The page reads the day from the browser's clock, which starts at that noon here.
        clock = f"(() => {{ const now = Date.now, shift = {noon} - now(); Date.now = () => now() + shift; }})();"

        async def go():
            async with Browser(self.profile.name) as b:
                await b.send("Page.addScriptToEvaluateOnNewDocument", source=clock)
                await b.open(self.url("trace=console&trace-objects=Coral"))
                await b.wait_for("window.reefFirstFrameMs !== undefined")
                await b.tap(270, 770)  # Daily, under "Tap to start"
                await b.wait_for_console(lambda t: '"Coral"' in t, 30)
                self.assertEqual(b.errors, [])
                return frames_of(b.console)
        frames = run(go())
        texts = {u.get("text") for f in frames for u in f.get("ui", [])}
        self.assertIn("Daily · 24 Dec 2026", texts, "the press dealt that day's course")
        first = next(f["objects"]["Coral"] for f in frames if "Coral" in f.get("objects", {}))
        self.assertEqual([coral["position"][1] for coral in first], self.CHRISTMAS_EVE_2026)

if __name__ == "__main__":
    unittest.main(verbosity=2)

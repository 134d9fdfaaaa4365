"""Headless Chromium driven over the DevTools protocol: open a page, read its console, tap, take
screenshots. Chromium is found on PATH (or REEF_CHROMIUM); its profile lives in a folder the
caller owns, so a reload in the same profile keeps the page's stored data."""

import asyncio
import base64
import json
import os
import shutil
import subprocess
import urllib.request

import websockets

# Without the background-networking flags Chromium keeps knocking on a closed network.
FLAGS = [
    "--headless", "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--mute-audio", "--autoplay-policy=user-gesture-required",
    "--remote-debugging-port=0", "--remote-allow-origins=*",
]


def chromium_path():
    found = os.environ.get("REEF_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise RuntimeError("no chromium on PATH (set REEF_CHROMIUM)")
    return found


class Browser:
    """One Chromium with one page. Use as `async with Browser(profile) as b:`."""

    def __init__(self, profile, width=540, height=960, flags=()):
        self.profile = profile
        self.extra_flags = list(flags)
        self.width, self.height = width, height
        self.console = []  # (level, text) in order
        self.errors = []   # uncaught exceptions and console errors
        self._next_id = 0
        self._pending = {}
        self._listeners = []

    async def __aenter__(self):
        flags = FLAGS + self.extra_flags + [f"--user-data-dir={self.profile}", f"--window-size={self.width},{self.height}"]
        # Chromium refuses to start as root with its sandbox; a user's run keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        # Chromium's own temporary files go inside the profile, and with it.
        scratch = os.path.join(self.profile, "tmp")
        os.makedirs(scratch, exist_ok=True)
        self.process = subprocess.Popen([chromium_path(), *flags, "about:blank"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env={**os.environ, "TMPDIR": scratch})
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(400):
            if os.path.exists(port_file):
                with open(port_file) as f:
                    lines = f.read().split("\n")
                if len(lines) >= 2:
                    break
            await asyncio.sleep(0.05)
        else:
            raise RuntimeError("chromium did not open its DevTools port")
        self.port = int(lines[0])
        page = next(t for t in self.targets() if t["type"] == "page")
        self.socket = await websockets.connect(page["webSocketDebuggerUrl"], max_size=None)
        self._reader = asyncio.ensure_future(self._read())
        await self.send("Runtime.enable")
        await self.send("Page.enable")
        await self.send("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                        deviceScaleFactor=1, mobile=True)
        await self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        return self

    def targets(self):
        """What the browser has open (tabs among them), as its DevTools list says: type, url, title."""
        return json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json"))

    async def __aexit__(self, *exc):
        # Closed as a user closes it, so that its helper processes are gone with it.
        try:
            await self.send("Browser.close")
        except (RuntimeError, asyncio.TimeoutError, websockets.ConnectionClosed):
            pass
        self._reader.cancel()
        # A browser that has gone may not answer the closing handshake.
        try:
            await self.socket.close()
        except websockets.ConnectionClosed:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    async def _read(self):
        async for raw in self.socket:
            message = json.loads(raw)
            if "id" in message:
                future = self._pending.pop(message["id"], None)
                if future and not future.done():
                    future.set_result(message)
                continue
            method, params = message.get("method"), message.get("params", {})
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                self.console.append((params["type"], text))
                if params["type"] == "error":
                    self.errors.append(text)
            elif method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                self.errors.append(details.get("exception", {}).get("description", details.get("text", "")))
            for listener in list(self._listeners):
                listener(method, params)

    async def send(self, method, **params):
        self._next_id += 1
        future = asyncio.get_running_loop().create_future()
        self._pending[self._next_id] = future
        await self.socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        reply = await asyncio.wait_for(future, 120)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    async def open(self, url):
        loaded = asyncio.get_running_loop().create_future()

        def on_load(method, _):
            if method == "Page.loadEventFired" and not loaded.done():
                loaded.set_result(True)
        self._listeners.append(on_load)
        await self.send("Page.navigate", url=url)
        await asyncio.wait_for(loaded, 60)
        self._listeners.remove(on_load)

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def wait_for(self, expression, seconds=60, poll=0.05):
        deadline = asyncio.get_running_loop().time() + seconds
        while True:
            value = await self.evaluate(expression)
            if value:
                return value
            if asyncio.get_running_loop().time() > deadline:
                raise TimeoutError(f"waited {seconds} s for {expression}")
            await asyncio.sleep(poll)

    async def wait_for_console(self, predicate, seconds=60):
        deadline = asyncio.get_running_loop().time() + seconds
        while not any(predicate(text) for _, text in self.console):
            if asyncio.get_running_loop().time() > deadline:
                raise TimeoutError("waited for a console line")
            await asyncio.sleep(0.05)

    async def tap(self, x, y):
        point = [{"x": x, "y": y, "id": 0}]
        await self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        await asyncio.sleep(0.05)
        await self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    async def screenshot(self):
        shot = await self.send("Page.captureScreenshot", format="png")
        return base64.b64decode(shot["data"])


def trace_lines(console):
    """The JSON lines of the trace, in order, from the console."""
    return [text for level, text in console if level == "log" and text.startswith("{")]

"""Headless Chromium driven over --remote-debugging-pipe (no npm package), and a local server for the
page, for the web test and the page's measurement script.

    with PageServer(directory) as server, Browser() as browser:
        page = browser.open(server.url("index.html?seed=7&debug-objects"))
        page.wait_line(r"^button PlayButton \\d")
"""

import http.server
import json
import os
import re
import shutil
import socketserver
import subprocess
import tempfile
import threading
import time


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".json": "application/json"}

    # Every visit reads the files as they are now: the test rebuilds between runs.
    cache_control = "no-cache"

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", self.cache_control)
        super().end_headers()


class PageServer:
    """Serves a directory on 127.0.0.1 at a free port the system picks, every file with the given
    Cache-Control header; `types` changes the Content-Type of some extensions."""

    def __init__(self, directory, cache_control="no-cache", types=None):
        handler_class = type("Handler", (_QuietHandler,), {"cache_control": cache_control,
                                                           "extensions_map": {**_QuietHandler.extensions_map, **(types or {})}})
        handler = lambda *a, **k: handler_class(*a, directory=directory, **k)
        socketserver.ThreadingTCPServer.allow_reuse_address = True
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


class Failure(Exception):
    pass


class Browser:
    """One headless Chromium with a fresh profile, spoken to as JSON messages over two pipes."""

    def __init__(self, width=1280, height=720):
        chromium = find_chromium()
        if chromium is None:
            raise Failure("chromium is missing")
        self.profile = tempfile.mkdtemp(prefix="twinpath-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        args = [chromium, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + self.profile,
                "--remote-debugging-pipe", "--window-size=%d,%d" % (width, height), "--mute-audio",
                "--autoplay-policy=no-user-gesture-required", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to run as root inside its sandbox
        # The pipe's two ends must be the child's descriptors 3 (commands) and 4 (answers).
        def child_fds():
            commands, answers = os.dup(to_browser_r), os.dup(from_browser_w)  # neither is clobbered below
            os.dup2(commands, 3)
            os.dup2(answers, 4)
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        pass_fds=(3, 4), preexec_fn=child_fds)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.events = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                return None
            import select
            ready, _, _ = select.select([self._from_browser], [], [], max(0.0, min(0.2, deadline - time.monotonic())))
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise Failure("chromium closed its pipe (it ended)")
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def pump(self, seconds):
        """Reads events for up to `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            message = self._read_message(deadline)
            if message is None:
                return
            if "id" not in message:
                self.events.append(message)

    def call(self, method, params=None, session=None, timeout=30):
        self._next_id += 1
        request = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            request["sessionId"] = session
        os.write(self._to_browser, json.dumps(request).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message is None:
                raise Failure("no answer to %s within %d s" % (method, timeout))
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise Failure("%s: %s" % (method, message["error"].get("message")))
                return message.get("result", {})
            if "id" not in message:
                self.events.append(message)

    def open(self, url=None, before_load=None, width=1280, height=720, scale=1.0, mobile=False, first_entry=None):
        """A new tab; `first_entry` is a page it opens on as the first entry of its history (a shared
        link in a new tab, a home-screen launch), else it starts on about:blank."""
        target = self.call("Target.createTarget", {"url": first_entry or "about:blank"})["targetId"]
        page = self.attach(target)
        page.emulate(width, height, scale, mobile)
        if before_load:
            page.call("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
        if url:
            page.navigate(url)
        return page


    def attach(self, target):
        """The tab `target`, listened to."""
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session, target)
        for domain in ("Page", "Runtime", "Network", "WebAudio"):
            page.call(domain + ".enable")
        return page


class Page:
    """One tab: its console lines, clicks, keys, screenshots and script."""

    def __init__(self, browser, session, target):
        self.browser = browser
        self.session = session
        self.target = target
        self.lines = []  # the console's lines, in order
        self.audio = {"contexts": 0, "gains": 0, "sources": 0}  # Web Audio objects the page made
        self.started = time.monotonic()

    def call(self, method, params=None, timeout=30):
        result = self.browser.call(method, params, self.session, timeout)
        self._collect()
        return result

    def _collect(self):
        keep = []
        for event in self.browser.events:
            if event.get("sessionId") != self.session:
                keep.append(event)
                continue
            if event.get("method") == "Runtime.consoleAPICalled":
                args = event["params"].get("args", [])
                self.lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            elif event.get("method") == "WebAudio.contextCreated":
                self.audio["contexts"] += 1
            elif event.get("method") == "WebAudio.audioNodeCreated":
                kind = event["params"]["node"].get("nodeType", "")
                if kind == "Gain":
                    self.audio["gains"] += 1
                elif kind == "AudioBufferSource":
                    self.audio["sources"] += 1
            elif event.get("method") == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                self.lines.append("exception " + details.get("exception", {}).get("description", details.get("text", "")))
        self.browser.events = keep

    def emulate(self, width, height, scale=1.0, mobile=False):
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5 if mobile else 1})

    def hide(self):
        """Another tab comes to the front: this page is hidden, as a phone's home screen hides it."""
        self.other = self.browser.call("Target.createTarget", {"url": "about:blank", "background": False})["targetId"]
        self.browser.call("Target.activateTarget", {"targetId": self.other})

    def show(self):
        self.browser.call("Target.activateTarget", {"targetId": self.target})
        self.browser.call("Target.closeTarget", {"targetId": self.other})

    def navigate(self, url):
        self.lines = []
        self.call("Page.navigate", {"url": url})

    def close(self):
        self.browser.call("Target.closeTarget", {"targetId": self.target})

    def closed(self):
        """True once the tab is gone (the page closed itself)."""
        return all(t["targetId"] != self.target for t in self.browser.call("Target.getTargets")["targetInfos"])

    def reload(self):
        self.lines = []
        self.call("Page.reload", {"ignoreCache": False})

    def pump(self, seconds=0.05):
        self.browser.pump(seconds)
        self._collect()

    def mark(self):
        return len(self.lines)

    def wait_line(self, pattern, after=0, timeout=20):
        """The first console line from `after` on that matches; fails after `timeout` seconds."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            for line in self.lines[after:]:
                if regex.search(line):
                    return line
            if time.monotonic() > deadline:
                raise Failure("no console line matching '%s' within %d s; last lines:\n  %s"
                              % (pattern, timeout, "\n  ".join(self.lines[-15:])))
            self.pump(0.05)

    def last_line(self, pattern):
        regex = re.compile(pattern)
        for line in reversed(self.lines):
            if regex.search(line):
                return line
        return None

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise})
        if "exceptionDetails" in result:
            raise Failure("script failed: %s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def click(self, x, y, touch=False):
        if touch:
            for kind in ("touchStart", "touchEnd"):
                points = [{"x": x, "y": y}] if kind == "touchStart" else []
                self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
            return
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def key(self, key, code=None, key_code=0):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code or key,
                                                 "windowsVirtualKeyCode": key_code})

    def picture(self):
        """The page as PNG bytes."""
        import base64
        return base64.b64decode(self.call("Page.captureScreenshot", {"format": "png"})["data"])

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(self.picture())

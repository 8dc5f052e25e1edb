#!/usr/bin/env python3
"""The page in headless Chromium, played as the window test plays the window: a seeded game started by
clicks, a hint pair matched (partial redraws checked against a whole one, the sound started by that
first tap), pause and resume by Escape and by clicks, Main Menu, Continue, the page hidden behind
another tab (it pauses and saves); the saved game checked in localStorage; the page installable as an
app and reloaded offline from its service worker; a corrupt store moved aside and told on screen; a
storage that refuses writes told once, with play going on; the rating's store page
in a new tab; a game by the keys, and the back key leaving the page from the main menu; a game by a
game controller (a stand-in for the Gamepad API's), polled only while it is connected; on a phone the
portrait card, a touch tap at pixel ratio 3 and a
double tap that zooms nothing, and a timer game paused and saved behind the card as the phone turns
upright; the window's blur pausing a game; Back on the bare main menu closing a page that is its tab's
first entry (a shared link, a launch from the home screen); the splash on a slow first load, its bar
moving with the download, and a wasm served as plain bytes still starting; an update served with Cache-Control: max-age=600 arriving whole behind "A new
version is ready" and its Restart; no breach of the page's Content-Security-Policy. A screenshot of each
step goes to OUT_DIR.

    tests/web/page_test.py WEB_DIR OUT_DIR

Exits 77 (skipped) only when chromium is missing or the page was not built for want of emscripten.
"""

import hashlib
import json
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Failure, PageServer, find_chromium  # noqa: E402

PREFS = "twinpath.prefs"
# Every breach of the page's Content-Security-Policy, kept for the test to read.
WATCH_POLICY = """
window.__breaches = [];
document.addEventListener('securitypolicyviolation', (e) => window.__breaches.push(e.violatedDirective + ' ' + e.blockedURI));
"""
# An odd pixel ratio: taps must land where the pointer is at any ratio, and the art must stay crisp.
RATIO = 1.5


class Run:
    def __init__(self, page, out):
        self.page = page
        self.out = out
        self.step = 0

    def shot(self, name, settle=0.6):
        self.page.pump(settle)  # let the motion settle
        self.step += 1
        path = os.path.join(self.out, "%02d-%s.png" % (self.step, name))
        self.page.screenshot(path)
        print("screenshot " + path)

    def button(self, name):
        line = self.page.last_line(r"^button %s " % name)
        if line is None or line.endswith("hidden"):
            raise Failure("button %s is not shown; last lines:\n  %s" % (name, "\n  ".join(self.page.lines[-10:])))
        x, y = line.split()[2:4]
        return float(x), float(y)

    def click(self, name):
        x, y = self.button(name)
        print("click %s at %g %g" % (name, x, y))
        self.page.click(x, y)

    def press(self, name, shows, settle=0.6):
        """Clicks a button and waits for the button `shows` to be shown, and its motion to settle."""
        mark = self.page.mark()
        self.click(name)
        self.page.wait_line(r"^button %s \d" % shows, mark)
        self.page.pump(settle)

    def prefs(self):
        text = self.page.evaluate("localStorage.getItem(%s)" % json.dumps(PREFS))
        return json.loads(text) if text else {}

    def saved_game(self):
        saved = self.prefs().get("SavedGameState", "")
        return json.loads(saved) if saved else None


# The count of a square icon's pixels that a launcher's mask may cut but that are not the background
# (the background is a vertical gradient: each row's colour at its left edge), or that are see-through.
MASK_MARGIN = """
fetch(%s).then((r) => r.blob()).then(createImageBitmap).then((icon) => {
  const side = icon.width, c = document.createElement('canvas').getContext('2d');
  c.canvas.width = c.canvas.height = side;
  c.drawImage(icon, 0, 0);
  const p = c.getImageData(0, 0, side, side).data;
  let stray = 0;
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      const i = 4 * (y * side + x), edge = 4 * y * side;
      if (p[i + 3] !== 255) { ++stray; continue; }
      if (Math.hypot(x + 0.5 - side / 2, y + 0.5 - side / 2) < 0.4 * side) continue;
      if ([0, 1, 2].some((k) => Math.abs(p[i + k] - p[edge + k]) > 2)) ++stray;
    }
  }
  return stray;
})
"""


def still_picture(page, timeout=10):
    """The page's picture once two in a row, a moment apart, are the same (the motion is over)."""
    deadline = time.monotonic() + timeout
    last = page.picture()
    while True:
        page.pump(0.3)
        now = page.picture()
        if now == last or time.monotonic() > deadline:
            return now
        last = now


def expect(condition, message):
    if not condition:
        raise Failure(message)


def play(browser, server, out):
    page = browser.open(scale=RATIO, before_load=WATCH_POLICY)
    run = Run(page, out)
    page.navigate(server.url("index.html?seed=7&debug-objects&debug-hint"))
    page.wait_line(r"^button PlayButton \d")
    run.shot("main-menu")
    expect(run.saved_game() is None, "a fresh browser profile already holds a saved game: %s" % run.prefs())

    expect(page.audio["contexts"] == 0, "sound started before the first tap: %s" % page.audio)

    # A normal game by a click on Play; the tap starts the sound: a master gain over the two buses,
    # the music looping and the button's sound.
    mark = page.mark()
    run.click("PlayButton")
    page.wait_line(r"^hint \d", mark)
    page.wait_line(r"^button PauseButton \d", mark)
    run.shot("new-game")
    expect(page.audio["contexts"] == 1 and page.audio["gains"] >= 3 and page.audio["sources"] >= 1,
           "the first tap did not start the sound: %s" % page.audio)

    # The hint pair is connectable: tapping it scores, moves the hint and saves the game.
    x1, y1, x2, y2 = map(float, page.last_line(r"^hint \d").split()[1:5])
    mark = page.mark()
    print("tap the pair at %g %g and %g %g" % (x1, y1, x2, y2))
    page.click(x1, y1)
    page.pump(0.2)
    page.click(x2, y2)
    page.wait_line(r"^hint \d", mark)
    run.shot("matched")
    # What the partial redraws left on the canvas is what a whole redraw draws.
    partial = still_picture(page)
    page.evaluate("window.dispatchEvent(new Event('resize'))")  # the page then draws all of it again
    expect(still_picture(page) == partial, "the canvas redrawn whole differs from the one redrawn in parts")
    saved = run.saved_game()
    expect(saved is not None and saved.get("score") == 10,
           "localStorage does not hold the score of one match: %s" % run.prefs())

    # Pause and resume by the keyboard (Escape), then by the buttons.
    mark = page.mark()
    page.key("Escape", key_code=27)
    page.wait_line(r"^button ResumeButton \d", mark)
    run.shot("paused-by-escape")
    mark = page.mark()
    page.key("Escape", key_code=27)
    page.wait_line(r"^button ResumeButton hidden", mark)
    mark = page.mark()
    run.click("PauseButton")
    page.wait_line(r"^button ResumeButton \d", mark)
    page.pump(0.6)
    mark = page.mark()
    run.click("ResumeButton")
    page.wait_line(r"^button ResumeButton hidden", mark)
    run.shot("resumed")

    # Back to the main menu, which offers to continue the saved game.
    mark = page.mark()
    run.click("PauseButton")
    page.wait_line(r"^button PopupPause/MainMenuButton \d", mark)
    page.pump(0.6)
    mark = page.mark()
    run.click("PopupPause/MainMenuButton")
    page.wait_line(r"^button ContinueButton \d", mark)
    run.shot("main-menu-with-continue")
    saved = run.saved_game()
    expect(saved is not None and saved.get("level") == 1 and saved.get("score") == 10 and not saved.get("loadNextLevel"),
           "the saved game is not level 1's board with its score: %s" % run.prefs())

    # Continue: the game goes on with its score.
    mark = page.mark()
    run.click("ContinueButton")
    page.wait_line(r"^button PauseButton \d", mark)
    page.wait_line(r"^hint \d", mark)
    run.shot("continued")
    expect(run.saved_game().get("score") == 10, "the continued game lost its score: %s" % run.prefs())

    # Another tab in front hides the page: the game loses focus, pauses and keeps its saved game.
    # (A hidden page gets no animation frames: the pause popup is drawn when it comes back.)
    mark = page.mark()
    page.evaluate("localStorage.removeItem('twinpath.prefs')")
    page.hide()
    deadline = time.monotonic() + 10
    while run.saved_game() is None:
        expect(time.monotonic() < deadline, "the game was not saved as the page was hidden: %s" % run.prefs())
        page.pump(0.1)
    expect(page.evaluate("document.visibilityState") == "hidden", "the page is not hidden behind the other tab")
    expect(run.saved_game().get("score") == 10, "the game saved as the page was hidden lost its score: %s" % run.prefs())
    page.show()
    expect(page.evaluate("document.visibilityState") == "visible", "the page did not come back")
    page.wait_line(r"^button ResumeButton \d", mark)
    run.shot("paused-while-hidden")
    mark = page.mark()
    run.click("ResumeButton")
    page.wait_line(r"^button ResumeButton hidden", mark)

    # The window losing focus pauses and saves the game too, as the desktop window does.
    mark = page.mark()
    page.evaluate("localStorage.removeItem('twinpath.prefs')")
    page.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
    page.wait_line(r"^button ResumeButton \d", mark)
    expect(run.saved_game() is not None and run.saved_game().get("score") == 10,
           "the game was not saved as the window lost focus: %s" % run.prefs())
    page.evaluate("window.dispatchEvent(new FocusEvent('focus'))")
    mark = page.mark()
    run.click("ResumeButton")
    page.wait_line(r"^button ResumeButton hidden", mark)
    expect(page.evaluate("window.__breaches") == [], "the page breached its Content-Security-Policy: %s"
           % page.evaluate("window.__breaches"))

    # Chromium finds the page installable as an app: the manifest, its icons, the worker.
    errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors")
    expect(errors == [], "the page cannot be installed: %s" % errors)
    manifest = page.call("Page.getAppManifest")
    expect(manifest.get("errors") == [] and manifest["manifest"].get("display") == "kFullscreen"
           and manifest["manifest"].get("orientation") == "LANDSCAPE", "the manifest is not read as ours: %s" % manifest)
    read = manifest["manifest"]
    expect(read.get("id", "").endswith("/com.twinpath.game"), "the manifest has not the game's id: %s" % read.get("id"))
    # The install prompt's pictures are the page's own files.
    screenshots = [shot["image"]["url"] for shot in read.get("screenshots", [])]
    expect(len(screenshots) >= 1, "the manifest has no screenshots: %s" % read)
    for url in screenshots:
        expect(url.startswith(server.url("")) and page.evaluate("fetch(%s).then(r => r.ok)" % json.dumps(url),
                                                                await_promise=True),
               "the manifest's screenshot %s is not one of the page's files" % url)
    # Maskable icons fill their square, and their picture keeps inside the circle every launcher's mask
    # keeps (80 % of the side): outside it each row is the background's colour at its left edge.
    raw = json.loads(manifest["data"])
    maskable = [icon["src"] for icon in raw["icons"] if "maskable" in icon.get("purpose", "").split()]
    expect(len(maskable) >= 2, "no maskable icons in the manifest: %s" % raw["icons"])
    for src in maskable:
        stray = page.evaluate(MASK_MARGIN % json.dumps(src), await_promise=True)
        expect(stray == 0, "the maskable icon %s draws %s pixels outside its safe circle or is not full-bleed"
               % (src, stray))

    # The whole page reloads offline from its service worker, with the saved game.
    # (The worker takes the page over once it has cached every file.)
    page.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
    deadline = time.monotonic() + 10
    while not page.evaluate("!!navigator.serviceWorker.controller"):
        expect(time.monotonic() < deadline, "no service worker controls the page")
        page.pump(0.1)
    page.call("Network.emulateNetworkConditions",
              {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    page.reload()
    page.wait_line(r"^button ContinueButton \d")
    run.shot("offline-reload")
    page.call("Network.emulateNetworkConditions",
              {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    # A store that is not the game's JSON is moved aside, said so, and the game starts afresh.
    page.evaluate("localStorage.setItem(%s, '{\"SavedGameState\": [broken')" % json.dumps(PREFS))
    page.reload()
    page.wait_line(r"^button PlayButton \d")
    page.wait_line(r"Preferences in storage \"twinpath.prefs\" are damaged .*moved the whole text to twinpath.prefs.corrupt-")
    aside = page.evaluate("Object.keys(localStorage).filter(k => k.startsWith('twinpath.prefs.corrupt-'))")
    expect(len(aside) == 1 and "[broken" in page.evaluate("localStorage.getItem(%s)" % json.dumps(aside[0])),
           "the corrupt text was not kept aside: %s" % aside)
    page.pump(0.6)
    last = page.last_line(r"^button ContinueButton ")
    expect(last is None or last.endswith("hidden"), "a corrupt store still offers Continue")
    # The player is told, once, on a card over the menu.
    put_away_store_notice(run, "corrupt-store-notice")
    run.shot("corrupt-store-started-afresh")

    # The rating opens the store's page in a new tab, and is remembered.
    page.evaluate("window.__opened = []; window.open = (url, target) => { window.__opened.push([url, target]); return null; }")
    mark = page.mark()
    run.click("MainMenu/RateButton")
    page.wait_line(r"^button PopupRate/RateButton \d", mark)
    page.pump(0.6)
    run.click("PopupRate/RateButton")
    page.pump(0.3)
    opened = page.evaluate("window.__opened")
    expect(len(opened) == 1 and opened[0][0] == "https://play.google.com/store/apps/details?id=com.twinpath.game"
           and opened[0][1] == "_blank", "the rating did not open the store page in a new tab: %s" % opened)
    expect(run.prefs().get("Rated") == 1, "the rating is not remembered: %s" % run.prefs())
    return run


def put_away_store_notice(run, shot):
    """Waits for the store's notice, takes its screenshot and puts it away by its button."""
    run.page.wait_line(r"^button PopupStoreNotice/OkButton \d")
    run.shot(shot)
    mark = run.page.mark()
    run.click("PopupStoreNotice/OkButton")
    run.page.wait_line(r"^button PopupStoreNotice/OkButton hidden", mark)
    return mark


def refusing_storage(browser, server, run):
    # Private mode, storage turned off or full: one notice, and the game plays on from memory.
    page = browser.open(scale=RATIO, before_load="Storage.prototype.setItem = function () { "
                        "throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };")
    page.navigate(server.url("index.html?seed=3&debug-objects"))
    page.wait_line(r"Preferences cannot be saved in storage \"twinpath.prefs\"")
    run.page = page
    mark = put_away_store_notice(run, "storage-refused-notice")
    page.pump(0.3)
    run.click("PlayButton")
    # The earlier pages left a saved game: it is asked about first.
    if page.wait_line(r"^button (PauseButton|PopupConfirm/NewGameButton) \d", mark).startswith("button Popup"):
        page.pump(0.6)
        run.click("PopupConfirm/NewGameButton")
    page.wait_line(r"^button PauseButton \d", mark)
    last = page.last_line(r"^button PopupStoreNotice/OkButton ")
    expect(last.endswith("hidden"), "the notice came back: %s" % last)


def keyboard(browser, server, run):
    # The window's keys: Enter on the main menu plays, P pauses.
    page = browser.open(scale=RATIO)
    page.navigate(server.url("index.html?seed=3&debug-objects"))
    page.wait_line(r"^button PlayButton \d")
    page.pump(0.6)
    mark = page.mark()
    page.key("Enter", key_code=13)
    page.wait_line(r"^button PauseButton \d", mark)
    page.pump(0.6)
    mark = page.mark()
    page.key("p", code="KeyP", key_code=80)
    page.wait_line(r"^button ResumeButton \d", mark)
    run.page = page
    run.shot("keyboard-played-and-paused")

    # On the bare main menu the back key leaves the page for the one before, as a phone's back leaves
    # an app (the page came from about:blank).
    page.navigate(server.url("index.html?seed=3&debug-objects"))
    page.wait_line(r"^button PlayButton \d")
    page.pump(0.6)
    page.key("Escape", key_code=27)
    deadline = time.monotonic() + 15
    while location(page) != "about:blank":
        expect(time.monotonic() < deadline, "the back key on the main menu did not leave the page")
        page.pump(0.1)


# A standard pad in place of the browser's: the test presses its buttons and plugs it in and out; the
# page's polls are counted.
FAKE_PAD = """
(function () {
  var pad = {id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
             timestamp: 0, axes: [0, 0, 0, 0], buttons: []};
  for (var i = 0; i < 17; ++i) pad.buttons.push({pressed: false, touched: false, value: 0});
  window.testPad = {pad: pad, polls: 0, plugged: false};
  Object.defineProperty(navigator, 'getGamepads', {configurable: true, value: function () {
    window.testPad.polls += 1;
    return [window.testPad.plugged ? pad : null];
  }});
  window.testPadEvent = function (type) {
    window.testPad.plugged = type === 'gamepadconnected';
    var e = new Event(type);
    Object.defineProperty(e, 'gamepad', {value: pad});
    window.dispatchEvent(e);
  };
})();
"""


def gamepad(browser, server, run):
    page = browser.open(scale=RATIO, before_load=FAKE_PAD)
    page.navigate(server.url("index.html?seed=3&debug-objects"))
    page.wait_line(r"^button PlayButton \d")
    # No saved game of the runs above (Play would first ask about it).
    page.evaluate("localStorage.clear()")
    page.reload()
    page.wait_line(r"^button PlayButton \d")
    page.pump(0.6)
    expect(page.evaluate("testPad.polls") == 0, "the page polled for controllers before one was connected")

    def push(index):
        page.evaluate("testPad.pad.buttons[%d].pressed = true" % index)
        page.pump(0.15)
        page.evaluate("testPad.pad.buttons[%d].pressed = false" % index)
        page.pump(0.15)

    page.evaluate("testPadEvent('gamepadconnected')")
    page.wait_line(r"^Game controller connected: Test pad")
    mark = page.mark()
    push(0)  # A on the main menu: Play
    page.wait_line(r"^button PauseButton \d", mark)
    page.pump(0.6)
    # The stick held up-left for a moment walks the cursor to the top rows, the d-pad one cell right.
    page.evaluate("testPad.pad.axes[0] = -0.3; testPad.pad.axes[1] = -0.9")
    page.pump(0.7)
    page.evaluate("testPad.pad.axes[0] = 0; testPad.pad.axes[1] = 0")
    push(15)
    run.page = page
    run.shot("controller-cursor")
    mark = page.mark()
    push(9)  # Start pauses
    page.wait_line(r"^button ResumeButton \d", mark)
    run.shot("controller-paused")
    mark = page.mark()
    push(1)  # B is back: it resumes
    page.wait_line(r"^button ResumeButton hidden", mark)

    page.evaluate("testPadEvent('gamepaddisconnected')")
    page.wait_line(r"^Game controller disconnected: Test pad")
    page.pump(0.3)
    polls = page.evaluate("testPad.polls")
    page.pump(1.0)
    expect(page.evaluate("testPad.polls") == polls,
           "the page still polls with no controller connected (%d polls, then %d)"
           % (polls, page.evaluate("testPad.polls")))


def location(page):
    """The page's address, or None while it is leaving (a script asked then finds no page to run in)."""
    try:
        return page.evaluate("location.href")
    except Failure as failure:
        if "navigated or closed" in str(failure):
            return None
        raise


def phone(browser, server, out, run):
    # Upright on a phone: the card asks to turn it; sideways: the game, played by touch.
    page = browser.open(width=390, height=844, scale=3, mobile=True)
    page.navigate(server.url("index.html?seed=7&debug-objects"))
    page.wait_line(r"^button PlayButton \d")
    # A phone of its own: no saved game of the runs above (Play would first ask about it).
    page.evaluate("localStorage.clear()")
    page.reload()
    page.wait_line(r"^button PlayButton \d")
    expect(page.evaluate("getComputedStyle(document.getElementById('turn')).display") == "flex",
           "no 'turn your phone' card in portrait")
    run.page = page
    run.shot("phone-portrait")
    page.emulate(844, 390, 3, True)
    page.pump(0.5)
    expect(page.evaluate("getComputedStyle(document.getElementById('turn')).display") == "none",
           "the 'turn your phone' card stays in landscape")
    mark = page.mark()
    page.wait_line(r"^button PlayButton \d")
    page.pump(0.6)
    x, y = run.button("PlayButton")
    page.click(x, y, touch=True)
    page.wait_line(r"^button PauseButton \d", mark)
    # A quick double tap on the board zooms nothing, and nothing is selected.
    page.click(420, 200, touch=True)
    page.click(420, 200, touch=True)
    page.pump(0.5)
    expect(page.evaluate("document.scrollingElement.scrollTop + window.visualViewport.scale") == 1,
           "the page scrolled or zoomed under the taps")
    expect(page.evaluate("String(window.getSelection())") == "", "a tap selected text")
    run.shot("phone-landscape-game")

    # A timer game, and the phone turned upright for three seconds: behind the card the game pauses and
    # saves, and the clock does not run.
    page.reload()
    page.wait_line(r"^button TimerButton \d")
    page.pump(0.6)
    mark = page.mark()
    x, y = run.button("TimerButton")
    page.click(x, y, touch=True)
    page.wait_line(r"^button PopupConfirm/NewGameButton \d", mark)  # over the game saved as the page went
    page.pump(0.6)
    x, y = run.button("PopupConfirm/NewGameButton")
    page.click(x, y, touch=True)
    page.wait_line(r"^button PauseButton \d", mark)
    page.pump(1.5)
    page.evaluate("localStorage.removeItem('twinpath.prefs')")
    page.emulate(390, 844, 3, True)
    deadline = time.monotonic() + 10
    while run.saved_game() is None:
        expect(time.monotonic() < deadline, "the timer game was not saved as the phone turned upright")
        page.pump(0.1)
    covered = run.saved_game()
    expect(covered.get("isTimer") and 0 < covered.get("timeRemain", 0) < 300,
           "the game saved behind the card is not a timer game under way: %s" % covered)
    run.shot("phone-portrait-timer-game")
    page.pump(3.0)
    page.emulate(844, 390, 3, True)
    page.wait_line(r"^button PopupPause/MainMenuButton \d", mark)
    page.pump(0.6)
    mark = page.mark()
    x, y = run.button("PopupPause/MainMenuButton")
    page.click(x, y, touch=True)
    page.wait_line(r"^button TimerButton \d", mark)
    left = run.saved_game().get("timeRemain")
    expect(abs(left - covered["timeRemain"]) < 0.5,
           "the clock ran behind the card: %.2f s left as it turned upright, %.2f s after" % (covered["timeRemain"], left))


def share_daily(browser, server, run):
    # Today's daily result: "Copy result" writes its line with the clipboard permission granted, "Share"
    # (where the browser has a share sheet) offers the same line, and a refusal is said.
    page = browser.open(scale=RATIO)
    run.page = page
    page.navigate(server.url("index.html?debug-objects"))
    page.wait_line(r"^button PlayButton \d")
    today = page.evaluate("(d => d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' +"
                          " String(d.getDate()).padStart(2, '0'))(new Date())")
    page.evaluate("localStorage.setItem(%s, %s)" % (json.dumps(PREFS), json.dumps(json.dumps(
        {"DailyResults": json.dumps({today: [3, 120, 1]})}))))
    page.reload()
    page.wait_line(r"^button PlayButton \d")
    line = "TwinPath daily %s: level 3, 120 points, 1 shuffle" % today  # the plural entry's form for one
    page.browser.call("Browser.grantPermissions", {"origin": server.url("")[:-1],
                                                   "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    # A share sheet of the page's own, as a phone's browser has.
    page.evaluate("window.__shared = []; navigator.share = (data) => (window.__shared.push(data.text), Promise.resolve())")
    page.pump(0.6)
    run.press("MainMenu/StatsButton", "PopupStats/DailyTab")
    run.press("PopupStats/DailyTab", "PopupStats/ShareButton", 0.3)
    run.click("PopupStats/CopyButton")
    page.pump(0.5)
    copied = page.evaluate("navigator.clipboard.readText()", await_promise=True)
    expect(copied == line, "Copy result put %r on the clipboard, not %r" % (copied, line))
    run.click("PopupStats/ShareButton")
    page.pump(0.5)
    expect(page.evaluate("window.__shared") == [line], "Share offered %s" % page.evaluate("window.__shared"))
    run.shot("daily-result-shared")

    # Refused: the clipboard's permission taken back, the share sheet saying no.
    page.browser.call("Browser.setPermission", {"origin": server.url("")[:-1], "permission": {"name": "clipboard-write"},
                                                "setting": "denied"})
    page.evaluate("navigator.share = () => Promise.reject(new DOMException('no', 'NotAllowedError'))")
    mark = page.mark()
    run.click("PopupStats/CopyButton")
    page.wait_line(r"^twinpath: copy refused", mark, timeout=5)
    run.click("PopupStats/ShareButton")
    page.wait_line(r"^twinpath: share refused", mark, timeout=5)
    run.shot("daily-result-refused")


def back_as_first_entry(browser, server, run):
    # Back on the bare main menu closes a page that is its tab's first entry: a shared link opened in a
    # new tab, and a launch from the home screen (a window of its own on the manifest's start page).
    for name, url, window in (("a shared link", server.url("index.html?debug-objects&verbose"), False),
                              ("a home-screen launch", server.url("?debug-objects&verbose"), True)):
        page = browser.open(first_entry=url)
        if window:
            # Opened on the page, but in its own window: made again, as a launcher makes it.
            page.close()
            target = browser.call("Target.createTarget", {"url": url, "newWindow": True})["targetId"]
            page = browser.attach(target)
        deadline = time.monotonic() + 20
        while page.evaluate("(s => s ? getComputedStyle(s).display : 'loading')(document.getElementById('splash'))") != "none":
            expect(time.monotonic() < deadline, "%s: the game did not start" % name)
            page.pump(0.1)
        expect(page.evaluate("history.length") == 1, "%s: the page is not its tab's first entry" % name)
        page.wait_line(r"^button PlayButton \d")
        page.pump(0.6)
        run.page = page
        run.shot("first-entry-main-menu")
        page.key("Escape", key_code=27)
        deadline = time.monotonic() + 10
        while not page.closed():
            expect(time.monotonic() < deadline, "%s: Back on the bare main menu did not leave the game; last lines:\n  %s"
                   % (name, "\n  ".join(page.lines[-6:])))
            page.pump(0.1)


def throttled_first_load(server, run):
    # On a slow link (200 KB/s, 150 ms a round trip) and a first visit, the splash is up at once and its
    # bar moves with the download until the game draws its own loading screen.
    with Browser() as browser:
        page = browser.open()
        page.call("Network.emulateNetworkConditions",
                  {"offline": False, "latency": 150, "downloadThroughput": 200 * 1024, "uploadThroughput": 200 * 1024})
        started = time.monotonic()
        page.navigate(server.url("index.html?debug-objects"))
        shown_at = None
        shares = []
        shot = False
        while page.last_line(r"^button PlayButton \d") is None:
            expect(time.monotonic() - started < 60, "the game did not start on a slow link")
            try:
                state = page.evaluate("[getComputedStyle(splash).display, +splash.getAttribute('aria-valuenow')]")
            except Failure:
                state = None  # the document is not there yet
            if state and state[0] != "none":
                shown_at = shown_at or time.monotonic() - started
                shares.append(state[1])
                if not shot and state[1] >= 40:
                    shot = True
                    run.page = page
                    run.shot("splash-on-a-slow-link", settle=0)
            page.pump(0.1)
        menu_at = time.monotonic() - started
        print("slow link: splash at %.2f s, bar at %s, main menu at %.2f s" % (shown_at or -1, sorted(set(shares)), menu_at))
        expect(shown_at is not None and shown_at < 1.0, "the splash was not shown within a second: %s" % shown_at)
        moving = [share for share in sorted(set(shares)) if 0 < share < 100]
        expect(len(moving) >= 3 and shares == sorted(shares),
               "the splash's bar did not move forward with the download: %s" % shares)
        page.pump(0.3)
        expect(page.evaluate("getComputedStyle(splash).display") == "none", "the splash stays over the game")


def wasm_as_plain_bytes(web, run):
    # A host that serves the wasm as application/octet-stream: the page compiles it once it is in.
    with PageServer(web, types={".wasm": "application/octet-stream"}) as server, Browser() as browser:
        page = browser.open()
        page.navigate(server.url("index.html?debug-objects"))
        page.wait_line(r"^twinpath: the wasm compiles after its download")
        page.wait_line(r"^button PlayButton \d")


def release(site, marker, stale_wasm=False):
    """A new build of the page in `site`: the script and the wasm changed (a custom section appended
    keeps it valid), and the worker's version made from the new contents, as the build makes it. With
    `stale_wasm` the host then still serves the former wasm (a half-finished upload): a mix."""
    with open(os.path.join(site, "twinpath.js"), "a") as f:
        f.write("\n// %s\n" % marker)
    name = marker.encode()
    wasm = os.path.join(site, "twinpath.wasm")
    former = open(wasm, "rb").read()
    with open(wasm, "ab") as f:
        f.write(bytes([0, len(name) + 2, len(name)]) + name + b"!")
    worker = open(os.path.join(site, "sw.js")).read()
    files = [f.strip().strip("'") for f in re.search(r"const FILES = \[(.*?)\];", worker).group(1).split(",")]
    digest = hashlib.sha256()
    for file in files[1:]:
        digest.update(open(os.path.join(site, file), "rb").read())
    version = digest.hexdigest()[:16]
    worker = re.sub(r"const VERSION = '[0-9a-f]+';", "const VERSION = '%s';" % version, worker)
    open(os.path.join(site, "sw.js"), "w").write(worker)
    if stale_wasm:
        open(wasm, "wb").write(former)
    # Each release a second later than the last at least: the server's Last-Modified counts whole
    # seconds, and a browser asking If-Modified-Since would be told that nothing changed.
    for file in ("sw.js", "twinpath.js", "twinpath.wasm"):
        path = os.path.join(site, file)
        later = max(time.time(), os.path.getmtime(path) + 1) + 1
        os.utime(path, (later, later))
    return version


def update_under_max_age(web, run):
    # A host that lets browsers keep every file ten minutes: a new release still arrives whole, waits
    # behind "A new version is ready", and Restart starts it with the game under way saved.
    site = os.path.join(tempfile.mkdtemp(prefix="twinpath-site-"), "site")
    shutil.copytree(web, site, ignore=shutil.ignore_patterns("cmake", "include", "web-test", "twinpath-autoplay.*"))
    try:
        with PageServer(site, cache_control="max-age=600") as server, Browser() as browser:
            page = browser.open(scale=RATIO)
            run.page = page
            page.navigate(server.url("index.html?seed=5&debug-objects"))
            page.wait_line(r"^button PlayButton \d")
            deadline = time.monotonic() + 10
            while not page.evaluate("!!navigator.serviceWorker.controller"):
                expect(time.monotonic() < deadline, "no service worker controls the page")
                page.pump(0.1)
            page.pump(0.6)
            mark = page.mark()
            run.click("PlayButton")
            page.wait_line(r"^button PauseButton \d", mark)
            expect(page.evaluate("getComputedStyle(document.getElementById('update')).display") == "none",
                   "a first visit offers an update")

            # A host serving the new script beside the former wasm: the new worker refuses the mix, and
            # the running version stays in charge with its cache.
            before = page.evaluate("caches.keys()", await_promise=True)
            release(site, "a half-finished upload", stale_wasm=True)
            refused = page.evaluate("""navigator.serviceWorker.getRegistration().then((r) => r.update().then(() =>
                new Promise((done) => { const w = r.installing; if (!w) return done(w && w.state);
                  w.addEventListener('statechange', () => { if (w.state === 'redundant' || w.state === 'installed') done(w.state); }); })))""",
                                    await_promise=True)
            expect(refused == "redundant", "a worker of a mixed upload was not refused: %s" % refused)
            page.pump(0.5)
            expect(page.evaluate("getComputedStyle(document.getElementById('update')).display") == "none",
                   "a mixed upload was offered as a new version")
            expect(page.evaluate("caches.keys()", await_promise=True) == before,
                   "a mixed upload changed the kept files: %s" % page.evaluate("caches.keys()", await_promise=True))

            version = release(site, "the next version")
            check = "navigator.serviceWorker.getRegistration().then((r) => r.update())"
            page.evaluate(check, await_promise=True)
            # Chromium now and then skips a check made just after a refused worker; the browser checks
            # again at the next visit, the test a few seconds later (with room for a loaded machine).
            deadline = time.monotonic() + 45
            checked = time.monotonic()
            visited = None
            while page.evaluate("getComputedStyle(document.getElementById('update')).display") == "none":
                if time.monotonic() - checked > 5:
                    page.evaluate(check, await_promise=True)
                    checked = time.monotonic()
                    # Still nothing after a few checks: a second visit, in another tab, makes the
                    # browser look again as it does at every navigation.
                    if visited is None and deadline - time.monotonic() < 30:
                        visited = browser.open(scale=RATIO)
                        visited.navigate(server.url("index.html?seed=5"))
                        visited.pump(2.0)
                        visited.close()
                expect(time.monotonic() < deadline, "the page did not say that a new version is ready; workers %s"
                       % page.evaluate("navigator.serviceWorker.getRegistration().then(async (r) => [[r.installing,"
                                       " r.waiting, r.active].map((w) => w && w.state), await caches.keys()])",
                                       await_promise=True))
                page.pump(0.1)
            expect(page.evaluate("document.getElementById('update').textContent").startswith("A new version is ready"),
                   "the update notice says: %s" % page.evaluate("document.getElementById('update').textContent"))
            run.shot("update-ready")
            # What the new worker keeps is the new script with the new wasm, not the HTTP cache's.
            kept = page.evaluate("""caches.open('twinpath-%s').then((c) => Promise.all([
                c.match('twinpath.js').then((r) => r.text()), c.match('twinpath.wasm').then((r) => r.arrayBuffer())]))
                .then(([js, wasm]) => [js.includes('the next version'), wasm.byteLength])""" % version, await_promise=True)
            expect(kept == [True, os.path.getsize(os.path.join(site, "twinpath.wasm"))],
                   "the new version's cache holds old files (new script, wasm bytes): %s" % kept)

            box = page.evaluate("(() => { const b = document.getElementById('update-restart').getBoundingClientRect();"
                                " return [b.x + b.width / 2, b.y + b.height / 2]; })()")
            mark = page.mark()
            page.click(*box)
            page.wait_line(r"^button ContinueButton \d", mark)
            served = page.evaluate("fetch('twinpath.js').then((r) => r.text()).then((t) => t.includes('the next version'))",
                                   await_promise=True)
            expect(served, "after Restart the page still runs the old script")
            caches = page.evaluate("caches.keys()", await_promise=True)
            expect(caches == ["twinpath-" + version], "the old version's cache was not deleted: %s" % caches)
            run.shot("update-restarted")
    finally:
        shutil.rmtree(os.path.dirname(site), ignore_errors=True)


# The backdrop's colour at the page's top left corner (the menu's backdrop; nothing else lies there).
CORNER_COLOUR = """
(function () {
  const p = document.querySelector('canvas').getContext('2d').getImageData(3, 3, 1, 1).data;
  return [p[0], p[1], p[2]].join(' ');
})()
"""


def system_wishes(browser, server, run):
    # The system's wishes the page follows until the player chooses: with reduced motion nothing on the
    # main menu moves (its star turns otherwise); with more contrast the backdrop is plain and dark.
    for media, value in (("prefers-reduced-motion", "reduce"), ("prefers-contrast", "more"), (None, None)):
        page = browser.open(scale=RATIO)
        if media:
            page.call("Emulation.setEmulatedMedia", {"features": [{"name": media, "value": value}]})
        page.navigate(server.url("index.html?seed=3&debug-objects"))
        page.wait_line(r"^button PlayButton \d")
        page.pump(1.0)
        first = page.picture()
        page.pump(1.0)
        still = page.picture() == first
        red, green, blue = (int(v) for v in page.evaluate(CORNER_COLOUR).split())
        print("%s: main menu still %s, corner %d %d %d" % (media or "no wish", still, red, green, blue))
        expect(still == (media == "prefers-reduced-motion"),
               "%s: the main menu %s" % (media or "no wish", "moves" if not still else "keeps still"))
        plain = green < 60
        expect(plain == (media == "prefers-contrast"),
               "%s: the backdrop's corner is %d %d %d" % (media or "no wish", red, green, blue))
        run.page = page
        run.shot("wish-" + (media or "none"))


def ready_to_test(web, out):
    """None when the page is built and chromium is here (OUT_DIR made empty), else the exit status:
    77 for skipped, 1 for failed."""
    if find_chromium() is None:
        print("SKIPPED: chromium is missing (scripts/install-deps.sh installs it)")
        return 77
    if not os.path.exists(os.path.join(web, "index.html")):
        if shutil.which("emcc") is None:
            print("SKIPPED: emscripten is missing (scripts/install-deps.sh installs it)")
            return 77
        print("FAILED: %s/index.html was not built" % web)
        return 1
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    return None


def main():
    web, out = sys.argv[1], sys.argv[2]
    status = ready_to_test(web, out)
    if status is not None:
        return status
    try:
        with PageServer(web) as server, Browser() as browser:
            run = play(browser, server, out)
            keyboard(browser, server, run)
            refusing_storage(browser, server, run)
            gamepad(browser, server, run)
            phone(browser, server, out, run)
            share_daily(browser, server, run)
            back_as_first_entry(browser, server, run)
            system_wishes(browser, server, run)
            throttled_first_load(server, run)
        update_under_max_age(web, run)
        wasm_as_plain_bytes(web, run)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    print("PASSED: %d screenshots in %s" % (run.step, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

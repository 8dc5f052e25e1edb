#!/usr/bin/env python3
"""The page in headless Chromium, played as the window test plays the window: a seeded game started by
clicks, a hint pair matched (partial redraws checked against a whole one, the sound started by that
first tap), pause and resume by Escape and by clicks, Main Menu, Continue, the page hidden behind
another tab (it pauses and saves); the saved game checked in localStorage; the page installable as an
app and reloaded offline from its service worker; a corrupt store moved aside and told on screen; a
storage that refuses writes told once, with play going on; the rating's store page
in a new tab; a game by the keys, and the back key leaving the page from the main menu; a game by a
game controller (a stand-in for the Gamepad API's), polled only while it is connected; on a phone the portrait card, a touch tap at pixel ratio 3 and a
double tap that zooms nothing. A screenshot of each step goes to OUT_DIR.

    tests/web/page_test.py WEB_DIR OUT_DIR

Exits 77 (skipped) only when chromium is missing or the page was not built for want of emscripten.
"""

import json
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Failure, PageServer, find_chromium  # noqa: E402

PREFS = "twinpath.prefs"
# An odd pixel ratio: taps must land where the pointer is at any ratio, and the art must stay crisp.
RATIO = 1.5


class Run:
    def __init__(self, page, out):
        self.page = page
        self.out = out
        self.step = 0

    def shot(self, name):
        self.page.pump(0.6)  # let the motion settle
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

    def prefs(self):
        text = self.page.evaluate("localStorage.getItem(%s)" % json.dumps(PREFS))
        return json.loads(text) if text else {}

    def saved_game(self):
        saved = self.prefs().get("SavedGameState", "")
        return json.loads(saved) if saved else None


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
    page = browser.open(scale=RATIO)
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

    # Chromium finds the page installable as an app: the manifest, its icons, the worker.
    errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors")
    expect(errors == [], "the page cannot be installed: %s" % errors)
    manifest = page.call("Page.getAppManifest")
    expect(manifest.get("errors") == [] and manifest["manifest"].get("display") == "kFullscreen"
           and manifest["manifest"].get("orientation") == "LANDSCAPE", "the manifest is not read as ours: %s" % manifest)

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


def main():
    web, out = sys.argv[1], sys.argv[2]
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
    try:
        with PageServer(web) as server, Browser() as browser:
            run = play(browser, server, out)
            keyboard(browser, server, run)
            refusing_storage(browser, server, run)
            gamepad(browser, server, run)
            phone(browser, server, out, run)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    print("PASSED: %d screenshots in %s" % (run.step, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

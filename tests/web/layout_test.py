#!/usr/bin/env python3
"""The page on phones in headless Chromium: a landscape phone (844 x 390 at pixel ratio 3), a small
one (667 x 375 at 2) and a phone with a notch at each side and a home bar (safe-area insets). The
canvas fills the screen (no black bar at any edge), the board's tiles are a thumb apart (at least 44,
40 and 40 CSS pixels), every button's hit box is at least 44 x 44 CSS pixels and inside the safe area
on the menu, the settings, the statistics, in play and on the pause popup, and a tap on a switch's
caption flips it. Sizes come from the page's own `button` and `board` lines. A screenshot of each
screen goes to OUT_DIR.

    tests/web/layout_test.py WEB_DIR OUT_DIR

Exits 77 (skipped) only when chromium is missing or the page was not built for want of emscripten.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Failure, PageServer  # noqa: E402
from page_test import Run, expect, ready_to_test  # noqa: E402

THUMB = 44
# The colour of the canvas's picture at a few device pixels in from the middle of each edge.
EDGE_PIXELS = """(function () {
  var c = document.getElementById('game'), g = c.getContext('2d'), w = c.width, h = c.height;
  function at(x, y) { return Array.from(g.getImageData(x, y, 1, 1).data); }
  return JSON.stringify({size: [w, h], pixels: {left: at(2, h >> 1), right: at(w - 3, h >> 1),
                                                top: at(w >> 1, 2), bottom: at(w >> 1, h - 3)}});
})()"""
PHONES = [
    # name, width, height, pixel ratio, the least tile pitch (CSS pixels), safe-area insets (left,
    # right, top, bottom: a notch and the home bar, as env(safe-area-inset-*) gives them)
    ("phone", 844, 390, 3, 44, None),
    ("small-phone", 667, 375, 2, 40, None),
    ("notched-phone", 844, 390, 3, 40, (47, 47, 0, 21)),
]


def shown_buttons(page, after):
    """The buttons shown now, from the lines since `after`: name to (x, y, w, h)."""
    buttons = {}
    for line in page.lines[after:]:
        parts = line.split()
        if len(parts) < 3 or parts[0] != "button":
            continue
        if parts[2] == "hidden":
            buttons.pop(parts[1], None)
        elif len(parts) == 6:
            buttons[parts[1]] = tuple(float(v) for v in parts[2:6])
    return buttons


def check_thumbs(page, screen, width, height, safe=(0, 0, 0, 0)):
    buttons = shown_buttons(page, 0)
    expect(buttons, "no button lines on the %s" % screen)
    left, right, top, bottom = safe
    for name, (x, y, w, h) in sorted(buttons.items()):
        # Whole CSS pixels in the lines: a box of 43.6 reads 44.
        expect(w >= THUMB - 0.5 and h >= THUMB - 0.5, "%s on the %s: hit box %gx%g CSS px" % (name, screen, w, h))
        expect(left - 1 <= x - w / 2 and x + w / 2 <= width - right + 1 and top - 1 <= y - h / 2
               and y + h / 2 <= height - bottom + 1,
               "%s on the %s: hit box %gx%g at %g %g is not inside the safe area" % (name, screen, w, h, x, y))
    return buttons


def box(buttons, name):
    return "%gx%g" % buttons[name][2:4]


def board(page):
    line = page.last_line(r"^board \d")
    expect(line is not None, "no board line")
    x, y, w, h = map(float, line.split()[1:5])
    return x, y, w, h


def phone(browser, server, out, run, name, width, height, ratio, least_pitch, insets):
    page = browser.open(width=width, height=height, scale=ratio, mobile=True)
    run.page = page
    safe = insets or (0, 0, 0, 0)
    if insets:
        page.call("Emulation.setSafeAreaInsetsOverride",
                  {"insets": {"left": insets[0], "right": insets[1], "top": insets[2], "bottom": insets[3]}})
    page.navigate(server.url("index.html?seed=7&debug-objects&no-ads"))
    page.wait_line(r"^button PlayButton \d")
    # A fresh store but for a full table of ten best games: the statistics' widest rows.
    table = [{"score": 98760 - 1111 * i, "level": 13 - i, "date": "2026-12-%02d" % (20 + i)} for i in range(10)]
    page.evaluate("localStorage.clear(); localStorage.setItem('twinpath.prefs', %s)"
                  % json.dumps(json.dumps({"HighscoreTableNormal": json.dumps(table)})))
    page.reload()
    page.wait_line(r"^button PlayButton \d")
    page.pump(0.6)
    # No black bar: the game's picture reaches every edge of the canvas, which fills the page.
    edges = json.loads(page.evaluate(EDGE_PIXELS))
    print("%s: canvas %s, edge pixels %s" % (name, edges["size"], edges["pixels"]))
    expect(edges["size"] == [width * ratio, height * ratio], "the canvas is %s, not the page" % edges["size"])
    for side, pixel in edges["pixels"].items():
        expect(sum(pixel[:3]) > 30, "a black bar at the %s edge: %s" % (side, pixel))
    buttons = check_thumbs(page, "main menu", width, height, safe)
    run.shot("layout-%s-menu" % name)

    run.click("MainMenu/SettingsButton")
    page.wait_line(r"^button PopupSettings/SoundToggle \d")
    page.pump(0.6)
    settings = check_thumbs(page, "settings", width, height, safe)
    print("%s sizes: switch %s" % (name, box(settings, "PopupSettings/MusicToggle")))
    run.shot("layout-%s-settings" % name)
    # A tap on the caption "Music", left of its switch, flips the switch.
    mx, my, mw, mh = shown_buttons(page, 0)["PopupSettings/MusicToggle"]
    before = run.prefs().get("KEY_BGM_MUTE", 0)
    page.click(mx - mw * 0.45, my, touch=True)
    page.pump(0.4)
    expect(run.prefs().get("KEY_BGM_MUTE", 0) != before, "a tap on the switch's caption did not flip it")
    run.click("PopupSettings/CloseButton")
    page.pump(0.4)

    run.click("MainMenu/StatsButton")
    page.wait_line(r"^button PopupStats/DailyTab \d")
    page.pump(0.6)
    stats = check_thumbs(page, "statistics", width, height, safe)
    print("%s sizes: statistics tab %s" % (name, box(stats, "PopupStats/DailyTab")))
    run.shot("layout-%s-stats" % name)
    run.click("PopupStats/CloseButton")
    page.pump(0.4)

    mark = page.mark()
    x, y = run.button("TimerButton")
    page.click(x, y, touch=True)
    page.wait_line(r"^button PauseButton \d", mark)
    page.wait_line(r"^board \d", mark)
    page.pump(2.0)  # the level's banner goes
    bx, by, bw, bh = board(page)
    pitch = bw / 15.0
    print("%s: board %gx%g at %g %g, pitch %.1f CSS px" % (name, bw, bh, bx, by, pitch))
    expect(pitch >= least_pitch - 0.1, "tile pitch %.1f CSS px, under %d" % (pitch, least_pitch))
    expect(bx - bw / 2 >= safe[0] - 0.5 and bx + bw / 2 <= width - safe[1] + 0.5 and by - bh / 2 >= safe[2] - 0.5
           and by + bh / 2 <= height - safe[3] + 0.5,
           "the board %gx%g at %g %g is not wholly in the safe area" % (bw, bh, bx, by))
    game = check_thumbs(page, "game", width, height, safe)
    run.shot("layout-%s-game" % name)
    print("%s sizes: pitch %.1f, pause %s, round %s" % (name, pitch, box(game, "PauseButton"), box(game, "HintButton")))

    run.click("PauseButton")
    page.wait_line(r"^button ResumeButton \d")
    page.pump(0.6)
    popup = check_thumbs(page, "pause popup", width, height, safe)
    print("%s sizes: popup button %s" % (name, box(popup, "ResumeButton")))
    run.shot("layout-%s-pause" % name)
    run.click("ResumeButton")
    page.pump(0.3)


def main():
    web, out = sys.argv[1], sys.argv[2]
    status = ready_to_test(web, out)
    if status is not None:
        return status
    run = Run(None, out)
    try:
        with PageServer(web) as server, Browser() as browser:
            for phone_case in PHONES:
                phone(browser, server, out, run, *phone_case)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    print("PASSED: %d screenshots in %s" % (run.step, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

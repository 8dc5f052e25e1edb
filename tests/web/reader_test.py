#!/usr/bin/env python3
"""The page as a screen reader reads it, through Chromium's accessibility tree: the main menu's buttons
named (the icon-only ones too) and one pressed through its <button>; in play the buttons with their
counts, the board a grid of 8 rows by 15 named cells, a hint pair matched by pressing two cells and
the match told in the live region; the arrow keys moving the reader's focus through the grid as they
move the keyboard's cursor, and Enter on two cells selecting a pair. A screenshot of each step goes to OUT_DIR.

    tests/web/reader_test.py WEB_DIR OUT_DIR

Exits 77 (skipped) only when chromium is missing or the page was not built for want of emscripten.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Failure, PageServer  # noqa: E402
from page_test import Run, expect, ready_to_test  # noqa: E402


def tree(page):
    """The accessibility tree's nodes as (role, name), the ignored ones left out."""
    page.call("Accessibility.enable")
    nodes = page.call("Accessibility.getFullAXTree")["nodes"]
    out = []
    for node in nodes:
        if node.get("ignored"):
            continue
        role = node.get("role", {}).get("value", "")
        name = node.get("name", {}).get("value", "")
        out.append((role, name))
    return out


def named(nodes, role):
    return [name for r, name in nodes if r == role and name]


def press_reader_button(page, name):
    found = page.evaluate("(function (n) { var b = Array.from(document.querySelectorAll('#reader button'))"
                          ".find(function (e) { return e.textContent === n; }); if (b) b.click(); return !!b; })(%s)"
                          % json.dumps(name))
    expect(found, "no reader button named %r" % name)


def press_cell_at(page, x, y):
    """Clicks the reader grid's cell over canvas point (x, y), as a screen reader activates it."""
    return page.evaluate(
        "(function (x, y) { var cells = Array.from(document.querySelectorAll('#reader [role=gridcell]'));"
        " var c = cells.find(function (e) { var r = e.getBoundingClientRect();"
        " return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });"
        " if (c) c.click(); return c ? c.textContent : null; })(%g, %g)" % (x, y))


def focus_cell_at(page, x, y):
    """Gives the reader's focus to the grid's cell over canvas point (x, y)."""
    return page.evaluate(
        "(function (x, y) { var cells = Array.from(document.querySelectorAll('#reader [role=gridcell]'));"
        " var c = cells.find(function (e) { var r = e.getBoundingClientRect();"
        " return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });"
        " if (c) c.focus(); return c ? c.textContent : null; })(%g, %g)" % (x, y))


def live_text(page):
    return page.evaluate("Array.from(document.querySelectorAll('[aria-live]')).map(function (e)"
                         " { return e.textContent; }).join(' | ')")


def reader(browser, server, out):
    page = browser.open()
    run = Run(page, out)
    page.navigate(server.url("index.html?seed=7&debug-objects&debug-hint"))
    page.wait_line(r"^button PlayButton \d")
    page.pump(0.5)
    nodes = tree(page)
    menu_buttons = named(nodes, "button")
    print("main menu: %d named buttons: %s" % (len(menu_buttons), ", ".join(menu_buttons)))
    for name in ("Play", "Timer", "Daily", "Statistics", "Rate us", "Settings"):
        expect(name in menu_buttons, "the main menu has no button named %r: %s" % (name, menu_buttons))
    expect(not [r for r, n in nodes if r == "button" and not n], "a button without a name")
    run.shot("reader-menu")

    # The keyboard's focus is the reader's: Tab shows the ring on the first button, and the page's
    # focus is on that button too.
    page.key("Tab", key_code=9)
    page.key("Tab", key_code=9)
    page.pump(0.4)
    focused = page.evaluate("document.activeElement.tagName + ': ' + document.activeElement.textContent")
    print("focus after Tab, Tab: %s" % focused)
    expect(focused == "BUTTON: Timer", "the reader's focus did not follow Tab: %r" % focused)

    # A press on the page's Play button plays, as a click on the drawn one does.
    mark = page.mark()
    press_reader_button(page, "Play")
    page.wait_line(r"^hint \d", mark)
    page.wait_line(r"^button PauseButton \d", mark)
    page.pump(0.8)
    nodes = tree(page)
    game_buttons = named(nodes, "button")
    cells = named(nodes, "gridcell")
    grids = named(nodes, "grid")
    rows = [n for r, n in nodes if r == "row"]
    print("in play: %d named buttons (%s), grids %s, %d rows, %d named cells" %
          (len(game_buttons), ", ".join(game_buttons), grids, len(rows), len(cells)))
    expect(grids == ["Board"], "no grid named Board: %s" % grids)
    expect(len(cells) == 120 and len(rows) == 8, "the grid has %d cells in %d rows" % (len(cells), len(rows)))
    expect(all(", row " in c and ", column " in c for c in cells), "a cell without its place: %s" % cells[:5])
    expect("Pause" in game_buttons, "no Pause button: %s" % game_buttons)
    expect(any(b.startswith("Hint, ") and b.endswith(" left") for b in game_buttons),
           "the Hint button does not say its count: %s" % game_buttons)
    run.shot("reader-game")

    # The hint pair pressed through the grid's cells is matched, and the match is told.
    x1, y1, x2, y2 = map(float, page.last_line(r"^hint \d").split()[1:5])
    first = press_cell_at(page, x1, y1)
    page.pump(0.2)
    second = press_cell_at(page, x2, y2)
    print("pressed the cells %r and %r" % (first, second))
    expect(first is not None and second is not None, "no reader cell over the hint pair")
    page.pump(1.0)
    said = live_text(page)
    print("live region: %s" % said)
    expect("10 points" in said, "the live region did not tell the match: %r" % said)
    live = [n for r, n in tree(page) if r in ("status", "StaticText") and "10 points" in n]
    expect(live, "the accessibility tree has no live message of the match")

    # The reader's focus on a cell puts the keyboard's cursor there; the arrows move both.
    page.evaluate("document.querySelector('#reader [role=gridcell]').focus()")
    page.pump(0.3)
    page.key("ArrowRight", key_code=39)
    page.key("ArrowDown", key_code=40)
    page.pump(0.5)
    focused = page.evaluate("document.activeElement.getAttribute('role') + ': ' + document.activeElement.textContent")
    print("focus after Right and Down: %s" % focused)
    expect(focused.startswith("gridcell: ") and focused.endswith(", row 2, column 2"),
           "the reader's focus did not follow the cursor: %r" % focused)
    run.shot("reader-cursor")

    # Enter selects the focused cell: the next hint pair, each tile focused and selected by Enter.
    page.wait_line(r"^hint \d")
    x1, y1, x2, y2 = map(float, page.last_line(r"^hint \d").split()[1:5])
    for x, y in ((x1, y1), (x2, y2)):
        name = focus_cell_at(page, x, y)
        expect(name is not None, "no reader cell at %g %g" % (x, y))
        page.pump(0.2)
        page.key("Enter", key_code=13)
        page.pump(0.3)
    page.pump(1.0)
    said = live_text(page)
    print("after Enter on %s and its twin: %s" % (name, said))
    expect("10 points" in said and name.split(",")[0] in said, "Enter on the pair's cells matched nothing: %r" % said)
    return run


def main():
    web, out = sys.argv[1], sys.argv[2]
    status = ready_to_test(web, out)
    if status is not None:
        return status
    try:
        with PageServer(web) as server, Browser() as browser:
            run = reader(browser, server, out)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    print("PASSED: %d screenshots in %s" % (run.step, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

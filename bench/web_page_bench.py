#!/usr/bin/env python3
"""The page's whole-page figures in headless Chromium (a measurement, not a test):

  first frame   performance.now() at the first drawn frame after navigation, fresh browser each visit
  size          every file the page loads (the service worker's list): its bytes, gzipped -9, and as a
                server sends it (gzipped where that is smaller: WebP and WOFF2 are compressed already);
                with a second directory (an older build), the two tables side by side
  frame time    wasm + canvas calls per frame with a full board, every frame drawn whole (?redraw-always)
  idle          animation frames and timers the page asks for while nothing moves, in game and on the menu

    bench/web_page_bench.py [WEB_DIR [OLDER_WEB_DIR]]   (default build-web, as `make web` builds it)
    bench/web_page_bench.py --sizes-only WEB_DIR [OLDER_WEB_DIR]
"""

import gzip
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, PageServer  # noqa: E402

VISITS = 5
# Counts what the page schedules: every requestAnimationFrame and setTimeout call.
COUNTERS = """
window.__frames = 0; window.__timers = 0;
const raf = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (f) => { window.__frames++; return raf(f); };
const timeout = window.setTimeout.bind(window);
window.setTimeout = (f, ms, ...rest) => { window.__timers++; return timeout(f, ms, ...rest); };
"""


def page_files(web):
    text = open(os.path.join(web, "sw.js")).read()
    listed = re.search(r"const FILES = \[(.*?)\];", text).group(1)
    return [f.strip().strip("'") for f in listed.split(",") if f.strip().strip("'") not in ("./", "")] + ["sw.js"]


def file_sizes(web):
    """name -> (bytes, gzipped, sent) for every file the page loads."""
    table = {}
    for name in page_files(web):
        data = open(os.path.join(web, name), "rb").read()
        packed = len(gzip.compress(data, 9))
        table[name] = (len(data), packed, min(len(data), packed))
    return table


def sizes(web, older=None):
    now = file_sizes(web)
    before = file_sizes(older) if older else {}
    print("  %-30s %9s %9s %9s" % ("file", "bytes", "gzipped", "sent") + ("   %9s %9s" % ("before", "sent") if older else ""))
    for name in list(before) + [n for n in now if n not in before]:
        row = "  %-30s" % name
        row += " %9d %9d %9d" % now[name] if name in now else " %9s %9s %9s" % ("-", "-", "-")
        if older:
            row += "   %9s %9s" % ((before[name][0], before[name][2]) if name in before else ("-", "-"))
        print(row)
    totals = [sum(v[i] for v in now.values()) for i in range(3)]
    line = "  %-30s %9d %9d %9d" % ("total", *totals)
    if older:
        line += "   %9d %9d" % (sum(v[0] for v in before.values()), sum(v[2] for v in before.values()))
    print(line)
    return totals[0], totals[2]


def first_frames(server):
    samples = []
    for _ in range(VISITS):
        with Browser() as browser:
            page = browser.open()
            page.navigate(server.url("index.html?debug-timing"))
            line = page.wait_line(r"^first-frame ms=")
            samples.append(float(line.split("=")[1]))
    return samples


def frame_times(server):
    with Browser() as browser:
        page = browser.open()
        page.navigate(server.url("index.html?seed=1&debug-objects&debug-timing&redraw-always&no-ads"))
        line = page.wait_line(r"^button PlayButton \d")
        x, y = map(float, line.split()[2:4])
        mark = page.mark()
        page.click(x, y)
        page.wait_line(r"^button PauseButton \d", mark)
        page.pump(1.5)  # the deal's motion is over: a full board, still
        mark = page.mark()
        page.pump(3.0)
        frames = [l for l in page.lines[mark:] if l.startswith("frame ")]
        totals = []
        for l in frames:
            update = float(re.search(r"update=([\d.e-]+)", l).group(1))
            draw = float(re.search(r"draw=([\d.e-]+)", l).group(1))
            totals.append(update + draw)
        return totals


def idle(server):
    with Browser() as browser:
        page = browser.open(before_load=COUNTERS)
        page.navigate(server.url("index.html?seed=1&debug-objects&no-ads"))
        line = page.wait_line(r"^button PlayButton \d")
        page.pump(3.0)
        menu = count(page, 5.0)
        x, y = map(float, line.split()[2:4])
        mark = page.mark()
        page.click(x, y)
        page.wait_line(r"^button PauseButton \d", mark)
        page.pump(3.0)
        game = count(page, 5.0)
        return menu, game


def count(page, seconds):
    before = page.evaluate("[window.__frames, window.__timers]")
    page.pump(seconds)
    after = page.evaluate("[window.__frames, window.__timers]")
    return (after[0] - before[0]) / seconds, (after[1] - before[1]) / seconds


def main():
    args = [a for a in sys.argv[1:] if a != "--sizes-only"]
    web = args[0] if args else "build-web"
    print("== files of the page")
    raw, sent = sizes(web, args[1] if len(args) > 1 else None)
    print("total: %.0f KB, %.0f KB sent (target <= 550 KB; 1 KB = 1000 bytes)" % (raw / 1000, sent / 1000))
    if "--sizes-only" in sys.argv:
        return
    with PageServer(web) as server:
        samples = first_frames(server)
        print("first frame after navigation: median %.0f ms, worst %.0f ms of %d fresh visits (target < 300 ms)"
              % (statistics.median(samples), max(samples), len(samples)))
        totals = frame_times(server)
        totals.sort()
        print("frame with a full board, drawn whole: median %.2f ms, 95th %.2f ms, of %d frames (target < 4 ms)"
              % (statistics.median(totals), totals[int(len(totals) * 0.95)], len(totals)))
        (menu_frames, menu_timers), (game_frames, game_timers) = idle(server)
        print("main menu (its decorations move): %.1f animation frames/s, %.1f timers/s" % (menu_frames, menu_timers))
        print("in game, nothing moving: %.1f animation frames/s, %.1f timers/s (target 0 frames)"
              % (game_frames, game_timers))


if __name__ == "__main__":
    main()

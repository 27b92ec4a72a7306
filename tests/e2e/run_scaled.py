#!/usr/bin/env python3
"""The real program on screens of a scale other than 1, compared with what
it holds, pixel by pixel, in named steps that each report:

- sway at output scale 1, 1.5 and 2 (presses through a virtual pointer of
  our own, keys through wtype, pictures through grim);
- Xvfb under openbox with QT_SCALE_FACTOR=2, and with two monitors of
  scales 1 and 2 (QT_SCREEN_SCALE_FACTORS), the window moved onto the
  second (xdotool, import).

At each: the start grid drawn whole; four presses on a stopped grid, each
shown within 250 ms, before the next input, with every other cell as it
was (a frame waits for the compositor's answer at most a refresh or two;
the fallback when no answer comes waits 1 s); New drawn whole; every frame
of a run drawn whole; after Stop and Save, the screen the saved grid, cell
for cell.

Usage: run_scaled.py {sway,x11} QUORL_BINARY OUTPUT_FOLDER [--only NAME]
"""

import argparse
import os
import subprocess
import sys
import time

from displayservers import DisplayServer, end_process
import programs
from e2esupport import GRID, KEY_PACE_S, PATTERN_SIZE, SIDE, Failure, Screenshot, XClient, choose_file, find_grid, \
    generations_between, read_pattern, run_steps, stopped_when_ended_from_outside, wait_for
from waylandinput import WaylandInput

SPLASH_SIZE = (279, 140)
START_EXTENT = (37, 32)  # the start window's cells
PRESSED = [(5, 5), (8, 5), (11, 5), (14, 5)]
SHOWN_WITHIN = 0.25  # seconds: a refresh or two, well short of the 1 s fallback
FRAMES_CHECKED = 8


class Session:
    """What the steps share: the server, the program, its grid on the screen."""

    def __init__(self, quorl, out, name, scale):
        self.quorl = quorl
        self.out = out
        self.name = name
        self.scale = scale
        self.server = None
        self.app = None
        self.grid = None

    def whole_screen(self):
        return self.screen()

    def shot(self, name):
        try:
            screen = self.whole_screen()
        except Exception:  # the failure being reported matters more
            return None
        path = os.path.join(self.out, "%s-%s.png" % (self.name, name))
        header = b"P6\n%d %d\n255\n" % (screen.width, screen.height)
        programs.run(["convert", "ppm:-", path], input=header + screen.pixels, capture_output=True)
        return path

    def hidden_cells(self, cell):
        """The cells the pointer may hide in a picture: none, where pictures leave it out."""
        return set()

    def describe_screen(self):
        return "the program %s" % ("running" if self.app and self.app.poll() is None else "ended")

    def start_quorl(self, env):
        self.quorl = self.server.runnable(self.quorl)
        self.app = programs.start(self.server.run_as([self.quorl]), env=env, stdout=subprocess.DEVNULL,
                                  stderr=open(os.path.join(self.out, self.name + "-quorl.log"), "w"))

    def stop(self):
        if self.app:
            end_process(self.app)
        if self.server:
            self.server.stop()


class SwaySession(Session):
    def start(self):
        self.server = DisplayServer("sway", 1920, 1080, self.out, scale=self.scale).start()
        self.files = self.server.make_folder("files")
        self.layout = (round(1920 / self.scale), round(1080 / self.scale))
        self.start_quorl(self.server.env)
        splash = wait_for("the splash window", lambda: [
            v for v in self.server.sway_windows() if (v[1]["width"], v[1]["height"]) == SPLASH_SIZE], timeout=20)
        rect = wait_for("the main window", lambda: [r for name, r in self.server.sway_windows()
                                                    if name == "Quorl"], timeout=20)[0]
        wait_for("the splash to close", lambda: splash[0] not in self.server.sway_windows())
        self.inside = (rect["x"], rect["y"], rect["width"], rect["height"])
        self.pointer = WaylandInput(self.server.runtime, self.server.env["WAYLAND_DISPLAY"])
        self.park_pointer()

    def screen(self):
        shot = programs.run(self.server.run_as(["grim", "-t", "ppm", "-"]), env=self.server.env,
                            capture_output=True)
        if shot.returncode != 0:
            raise Failure("a picture from grim", shot.stderr.decode(errors="replace"))
        return Screenshot(shot.stdout)

    def press(self, x, y):
        self.pointer.press(x, y, *self.layout)

    def park_pointer(self):
        """The pointer away from the grid, so that it hides no cell."""
        self.pointer.move(self.layout[0] - 1, self.layout[1] - 1, *self.layout)

    def hidden_cells(self, cell):
        """The cells that sway's pointer, drawn into its pictures, may hide
        when it stands at the bottom-right corner of cell's outline: those
        right of and below it, not the cell itself."""
        x, y = cell
        return {(cx, cy) for cx in range(x, x + 3) for cy in range(y, y + 4)} - {cell}

    def keys(self, *typed):
        done = programs.run(self.server.run_as(["wtype", "-s", "300", *typed]), env=self.server.env,
                            capture_output=True)
        if done.returncode != 0:
            raise Failure("wtype to type", done.stderr.decode(errors="replace"))

    def ctrl(self, key):
        self.keys("-M", "ctrl", "-k", key, "-m", "ctrl")

    def menu_item(self, menu, item):
        self.keys("-M", "alt", menu, "-m", "alt", item)

    def file_chooser(self):
        return next((name for name, _ in self.server.sway_windows() if name not in ("Quorl", "quorl")), None)

    def type_path(self, chooser, path):
        self.keys("-M", "ctrl", "-k", "a", "-m", "ctrl", "-d", "12", path, "-k", "Return")

    def stop(self):
        if getattr(self, "pointer", None):
            self.pointer.close()
        super().stop()


class XSession(Session, XClient):
    """Xvfb under openbox: one screen at QT_SCALE_FACTOR, or two monitors of
    scales 1 and 2 with the window moved onto the second."""

    def __init__(self, quorl, out, name, scale, monitors):
        super().__init__(quorl, out, name, scale)
        self.monitors = monitors

    def start(self):
        size = (3200, 1080) if self.monitors else (1920, 1080)
        self.server = DisplayServer("xvfb", *size, self.out, window_manager="openbox").start()
        self.files = self.server.make_folder("files")
        env = dict(self.server.env)
        if self.monitors:
            for monitor in ("A 1920/508x1080/286+0+0", "B 1280/338x1024/270+1920+0"):
                programs.run(["xrandr", "--setmonitor", *monitor.split(), "none"], env=env, check=True,
                             capture_output=True)
            env["QT_SCREEN_SCALE_FACTORS"] = "A=1;B=2;screen=1"
        else:
            env["QT_SCALE_FACTOR"] = "%g" % self.scale
        self.env = env
        self.start_quorl(env)
        # The splash opens on the first monitor, at its scale.
        splash_scale = 1 if self.monitors else self.scale
        splash_size = tuple(round(splash_scale * side) for side in SPLASH_SIZE)
        splash = wait_for("the splash window", lambda: [w for w in self.visible_windows()
                                                        if self.geometry(w)[2:] == splash_size], timeout=20)
        self.main = wait_for("the main window", lambda: self.windows("^Quorl$"), timeout=20)[0]
        wait_for("the splash to close", lambda: splash[0] not in self.visible_windows())
        if self.monitors:
            self.xdotool("windowmove", "--sync", self.main, "2200", "100")
            wait_for("the window on the second monitor", lambda: self.geometry(self.main)[0] >= 1920)
        self.inside = tuple(side / self.scale for side in self.geometry(self.main))

    def screen(self):
        return Screenshot(programs.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                                       check=True, capture_output=True).stdout)

    def press(self, x, y):
        self.xdotool("mousemove", "--sync", str(round(self.scale * x)), str(round(self.scale * y)))
        self.xdotool("click", "1")

    def park_pointer(self):
        self.xdotool("mousemove", "--sync", "0", "1079")

    def keys(self, *keys):
        self.xdotool("windowfocus", "--sync", self.main)
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(KEY_PACE_S)

    def ctrl(self, key):
        self.keys("ctrl+" + key)

    def menu_item(self, menu, item):
        self.keys("alt+" + menu)
        popup = wait_for("the menu open", lambda: [w for w in self.visible_windows() if w != self.main],
                         timeout=3)[0]
        self.xdotool("key", "--window", popup, item)

    def file_chooser(self):
        return next((w for w in self.visible_windows() if w != self.main and self.geometry(w)[2] > 400), None)

    def type_path(self, chooser, path):
        self.xdotool("windowfocus", "--sync", chooser)
        self.xdotool("key", "--clearmodifiers", "ctrl+a")
        self.xdotool("type", "--delay", "12", path)
        self.xdotool("key", "Return")


# --- the steps ---------------------------------------------------------

def start(s):
    """The splash, then the main window, and the grid found in it at the
    screen's scale; the cells checked are those of the start grid that the
    window shows."""
    s.start()
    left, top, width, height = s.inside
    try:
        s.grid = wait_for("the grid drawn in the main window at scale %g" % s.scale,
                          lambda: find_grid(s.screen(), left, top, height, s.scale), timeout=10)
    except Failure:
        if find_grid(s.screen(), left * s.scale, top * s.scale, height * s.scale):
            raise Failure("the grid drawn at the window's scale %g, its cells %g screen pixels apart"
                          % (s.scale, 10 * s.scale),
                          "the grid drawn at scale 1, its cells 10 screen pixels apart") from None
        raise
    s.extent = (min(START_EXTENT[0], int((left + width - s.grid.origin[0]) / 10) - 1),
                min(START_EXTENT[1], int((top + height - s.grid.origin[1]) / 10) - 1))


def start_grid_whole(s):
    """Every cell of the start grid drawn whole and empty."""
    screen = s.screen()
    shown = [(x, y) for y in range(1, s.extent[1] + 1) for x in range(1, s.extent[0] + 1)
             if s.grid.cell_shown(screen, x, y) != GRID]
    if shown:
        raise Failure("all %d x %d start cells drawn whole and empty" % s.extent,
                      "%d cells not, the first %s" % (len(shown), shown[:6]))


def shown_within(s, what, check, seen):
    """Polls screenshots until check(screen) is true, failing when one taken
    from 250 ms on still is not: what was expected, and seen(screen)."""
    deadline = time.monotonic() + SHOWN_WITHIN
    while True:
        started = time.monotonic()
        screen = s.screen()
        if check(screen):
            return screen
        if started > deadline:
            raise Failure("%s within %d ms" % (what, SHOWN_WITHIN * 1000), seen(screen))


def presses_shown_at_once(s):
    """Each press toggles the cell under the pointer, shown within 250 ms,
    before the next press; the cells pressed before stay as they are."""
    for number, (x, y) in enumerate(PRESSED):
        # At the bottom-right corner of the cell's outline, the pointer
        # stays where a user leaves it: moved away, it would make the main
        # window draw again, and that would show a press held back for it.
        s.press(s.grid.origin[0] + 10 * x + s.grid.half, s.grid.origin[1] + 10 * y + s.grid.half)
        hidden = s.hidden_cells((x, y))
        alive = sorted(PRESSED[:number + 1], key=lambda cell: (cell[1], cell[0]))
        shown_within(s, "after press %d on cell %s, the cells %s alive on the screen, every cell whole"
                     % (number + 1, (x, y), alive),
                     lambda screen: s.grid.live_cells(screen, *s.extent, hidden) == alive and
                     not s.grid.broken_cells(screen, *s.extent, hidden),
                     lambda screen: "the cells %s alive, %s not whole" % (
                         s.grid.live_cells(screen, *s.extent, hidden), s.grid.broken_cells(screen, *s.extent,
                                                                                          hidden)[:6]))
    s.park_pointer()


def new_whole(s):
    """New: a soup, every cell of it drawn whole, within a second."""
    s.ctrl("n")
    soup = s.extent[0] * s.extent[1] // 8  # far fewer live cells than New's soup makes
    def whole_soup():
        screen = s.screen()
        if len(s.grid.live_cells(screen, *s.extent)) < soup:
            return None
        return screen if not s.grid.broken_cells(screen, *s.extent) else None
    try:
        wait_for("New drawn", lambda: len(s.grid.live_cells(s.screen(), *s.extent)) >= soup, timeout=5)
        wait_for("every cell whole", whole_soup, timeout=1)
    except Failure:
        broken = s.grid.broken_cells(s.screen(), *s.extent)
        raise Failure("every cell drawn whole a second after New's soup is shown",
                      "%d cells with a missing edge, the first %s" % (len(broken), broken[:6])) from None


def repeats_soon(cells, extent):
    """Whether these live cells come back within three generations: a still
    life, or oscillators of period 2 or 3, which two pictures of a run may
    show the same however fast its frames come. Judged where the cells seen
    tell it: cells beyond those checked (a row the window's frame hides, the
    grid's outer cells) reach three cells in within three generations, so
    the cells that near the edge are left out."""
    max_x, max_y = extent
    image = bytearray(SIDE * SIDE)
    for x, y in cells:
        image[x + SIDE * y] = 1
    inner = [x + SIDE * y for y in range(4, max_y - 2) for x in range(4, max_x - 2)]
    return generations_between(image, image, max_x, max_y, limit=3, compared=inner) is not None


def run_whole(s):
    """Go: a new frame within 250 ms of the one before, each drawn whole,
    until the soup of a small window has settled into what repeats."""
    cells = lambda screen: s.grid.live_cells(screen, *s.extent)
    before = cells(s.screen())
    s.menu_item("q", "g")
    last = wait_for("the grid to run", lambda: (lambda now: now if now != before else None)(cells(s.screen())),
                    timeout=5)
    for frame in range(2, FRAMES_CHECKED + 2):
        try:
            screen = shown_within(s, "frame %d of the run after the one before" % frame,
                                  lambda shown: cells(shown) != last, lambda shown: "the same live cells")
        except Failure:
            if repeats_soon(last, s.extent):
                print("%s: the soup settled after %d frames of the run" % (s.name, frame - 1))
                return
            raise
        broken = s.grid.broken_cells(screen, *s.extent)
        if broken:
            raise Failure("every cell drawn whole while the grid runs",
                          "frame %d: %d cells with a missing edge, the first %s" % (frame, len(broken), broken[:6]))
        last = cells(screen)


def stopped_grid_saved(s):
    """Stop and Save: the screen shows the saved grid, cell for cell."""
    s.menu_item("q", "s")
    path = os.path.join(s.files, "grid.qrl")
    s.ctrl("s")
    choose_file(s, path)
    wait_for("the saved file", lambda: os.path.exists(path) and os.path.getsize(path) == PATTERN_SIZE)
    saved = read_pattern(path)
    try:
        wait_for("the screen to show the saved grid",
                 lambda: not s.grid.differences(s.screen(), saved, *s.extent), timeout=1)
    except Failure:
        raise Failure("the screen to show the saved grid within a second",
                      "cells drawn otherwise: %s" % s.grid.differences(s.screen(), saved, *s.extent)) from None


def quit_cleanly(s):
    s.ctrl("q")
    wait_for("the program to end", lambda: s.app.poll() is not None, timeout=10)
    if s.app.returncode != 0:
        raise Failure("status 0 after Ctrl+Q", "status %d" % s.app.returncode)


STEPS = [
    ("the splash, then the main window and its grid", start),
    ("the start grid drawn whole", start_grid_whole),
    ("each press shown within 250 ms, before the next", presses_shown_at_once),
    ("New drawn whole", new_whole),
    ("every frame of a run drawn whole", run_whole),
    ("Stop, and the screen the saved grid", stopped_grid_saved),
    ("Ctrl+Q ends the program with status 0", quit_cleanly),
]

SET_UPS = {
    "sway": [("sway-scale-1", lambda q, o: SwaySession(q, o, "sway-scale-1", 1)),
             ("sway-scale-1.5", lambda q, o: SwaySession(q, o, "sway-scale-1.5", 1.5)),
             ("sway-scale-2", lambda q, o: SwaySession(q, o, "sway-scale-2", 2))],
    "x11": [("x11-scale-1", lambda q, o: XSession(q, o, "x11-scale-1", 1, monitors=False)),
            ("x11-scale-factor-2", lambda q, o: XSession(q, o, "x11-scale-factor-2", 2, monitors=False)),
            ("x11-monitors-1-and-2", lambda q, o: XSession(q, o, "x11-monitors-1-and-2", 2, monitors=True))],
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("platform", choices=sorted(SET_UPS))
    parser.add_argument("quorl")
    parser.add_argument("out")
    parser.add_argument("--only", help="one set-up by its name")
    options = parser.parse_args()
    running = stopped_when_ended_from_outside()
    out = os.path.abspath(options.out)
    os.makedirs(out, exist_ok=True)
    os.chmod(out, 0o777)  # sway's user writes its logs here
    failed = []
    for name, make in SET_UPS[options.platform]:
        if options.only and name != options.only:
            continue
        session = make(os.path.abspath(options.quorl), out)
        running[:] = [session]
        try:
            if not run_steps(name, STEPS, session):
                failed.append(name)
        finally:
            session.stop()
    print("scaled %s: %s" % (options.platform, "failed at " + ", ".join(failed) if failed else "all passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

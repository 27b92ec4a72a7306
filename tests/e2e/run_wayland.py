#!/usr/bin/env python3
"""Runs the real quorl binary on a headless Wayland compositor at 3840 x 2160.

First the given Qt Test programs run on the compositor (QT_QPA_PLATFORM=wayland):
they compare what the windows hand the compositor with what was drawn, and
run the main window at full size. Then the real program:

- under sway, driven as a user would with keys through wtype and read from
  grim screenshots: the splash then the main window, New, Save of a typed
  path with the screen equal to the saved grid, New again, Open of the typed
  path with the screen equal to it again, Exit with status 0;
- under weston, which offers no virtual keyboard or pointer: the splash then
  the main window, showing the grid file named on the command line.

No pointer can be driven on either (no seat has one), and the Quorl menu has
no keys: Go and Stop run in the Qt Test programs.

Every process started is ended, whatever happens; a failing step leaves a
screenshot in the output folder.

Usage: run_wayland.py {weston,sway} QUORL_BINARY OUTPUT_FOLDER [--qt-test BINARY]...
"""

import argparse
import glob
import os
import random
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from displayservers import DisplayServer, end_process  # noqa: E402
from e2esupport import GRID, PATTERN_SIZE, RED, SIDE, WHITE, Failure, Screenshot, print_test_failures, \
    read_pattern, wait_for  # noqa: E402

CELL = 10  # the default cell size
SPLASH_SIZE = (279, 140)
SCREEN = (3840, 2160)


def nearest_even(value):
    """Rounds to the nearest whole number, halves to the even one, as the program does."""
    return round(value)


class Session:
    def __init__(self, kind, quorl, out):
        self.kind = kind
        self.quorl = quorl
        self.out = out
        self.server = None
        self.app = None
        self.origin = None

    # --- the compositor --------------------------------------------------
    def start(self):
        self.server = DisplayServer(self.kind, *SCREEN, self.out).start()
        self.files = self.server.make_folder("files")
        self.quorl = self.server.runnable(self.quorl)

    def run(self, command, **options):
        return subprocess.run(self.server.run_as(command), env=self.server.env, capture_output=True, **options)

    def screen(self):
        if self.kind == "sway":
            shot = self.run(["grim", "-t", "ppm", "-"])
            if shot.returncode != 0:
                raise Failure("grim failed: " + shot.stderr.decode(errors="replace"))
            return Screenshot(shot.stdout)
        # weston-screenshooter writes a PNG into its working folder.
        folder = self.server.make_folder("shots")
        for old in glob.glob(os.path.join(folder, "*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], env=self.server.env, cwd=folder, capture_output=True, timeout=20)
        shots = glob.glob(os.path.join(folder, "*.png"))
        if not shots:
            raise Failure("weston-screenshooter took no screenshot")
        return Screenshot(subprocess.run(["convert", shots[0], "-depth", "8", "ppm:-"], check=True,
                                         capture_output=True).stdout)

    def shot(self, name):
        try:
            screen = self.screen()
        except Exception:  # the failure being reported matters more
            return
        header = b"P6\n%d %d\n255\n" % (screen.width, screen.height)
        subprocess.run(["convert", "ppm:-", os.path.join(self.out, name + ".png")], input=header + screen.pixels,
                       capture_output=True)

    def views(self):
        """Sway's windows of the program: name and rectangle of each."""
        return self.server.sway_windows()

    def keys(self, *arguments):
        """wtype, after a short delay, so that the window has the new keyboard first."""
        done = self.run(["wtype", "-s", "300", *arguments])
        if done.returncode != 0:
            raise Failure("wtype failed: " + done.stderr.decode(errors="replace"))

    def ctrl(self, key):
        self.keys("-M", "ctrl", "-k", key, "-m", "ctrl")

    # --- the program -----------------------------------------------------
    def start_quorl(self, *arguments):
        self.app = subprocess.Popen(self.server.run_as([self.quorl, *arguments]), env=self.server.env,
                                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.out, "quorl.log"), "w"))

    def find_surface(self, left=0, top=0):
        """The surface's origin: cell (1, 1)'s outline starts at (6, 6) on it."""
        def origin():
            screen = self.screen()
            for row in range(top, min(top + 200, screen.height)):
                if screen.at(left + 6, row) == GRID and screen.at(left + 14, row) == GRID:
                    return (left, row - 6)
            return None
        self.origin = wait_for("the grid drawn in the main window", origin, timeout=20)

    def extent(self, surface_width, surface_height):
        return nearest_even(surface_width / CELL) - 1, nearest_even(surface_height / CELL) - 1

    def surface_colour(self, screen, x, y):
        """The colour of cell (x, y)'s outline, at its top-left corner."""
        half = nearest_even(CELL / 2 - 1)
        return screen.at(self.origin[0] + CELL * x - half, self.origin[1] + CELL * y - half)

    def differences(self, screen, cells, max_x, max_y):
        """The visible cells whose outline's corner does not show their state."""
        wrong = []
        half = nearest_even(CELL / 2 - 1)
        for y in range(1, max_y + 1):
            for x in range(1, max_x + 1):
                colour = RED if cells[x + SIDE * y] == 1 else GRID
                px, py = self.origin[0] + CELL * x - half, self.origin[1] + CELL * y - half
                if screen.at(px, py) != colour or screen.at(px + half, py + half) != WHITE:
                    wrong.append((x, y))
                    if len(wrong) > 5:
                        return wrong
        return wrong

    def stop(self):
        if self.app:
            end_process(self.app)
        if self.server:
            self.server.stop()


def run_qt_tests(session, tests):
    for test in tests:
        name = os.path.basename(test)
        # A test function that hangs ends in a minute with its stack, well
        # before this stage's own limit.
        env = dict(session.server.env, QT_WAYLAND_DISABLE_WINDOWDECORATION="1", QTEST_FUNCTION_TIMEOUT="60000")
        with open(os.path.join(session.out, name + ".log"), "w") as log:
            done = subprocess.run(session.server.run_as([session.server.runnable(test)]), env=env, stdout=log, stderr=subprocess.STDOUT,
                                  timeout=240)
        if done.returncode != 0:
            print_test_failures(log.name)
            raise Failure("%s failed on %s (see %s.log)" % (name, session.kind, name))
        print("%s passed on %s" % (name, session.kind))


def wait_for_splash_then_main(s):
    splash = wait_for("the splash window", lambda: [v for v in s.views() if
                                                    (v[1]["width"], v[1]["height"]) == SPLASH_SIZE], timeout=20)
    if any(name == "Quorl" for name, _ in s.views()):
        raise Failure("the main window is shown while the splash is up")
    main = wait_for("the main window", lambda: [v for v in s.views() if v[0] == "Quorl"], timeout=20)[0]
    wait_for("the splash to close", lambda: splash[0] not in s.views())
    return main[1]


def choose_file(s, path):
    """Types the full path into the chooser's name box and presses Enter."""
    wait_for("the file chooser", lambda: len(s.views()) > 1)
    s.keys("-M", "ctrl", "-k", "a", "-m", "ctrl", "-d", "12", path, "-k", "Return")
    wait_for("the chooser to close", lambda: len(s.views()) == 1)


def run_sway(s):
    s.start_quorl()
    rect = wait_for_splash_then_main(s)
    s.find_surface(rect["x"], rect["y"])
    surface_width = rect["x"] + rect["width"] - s.origin[0]
    surface_height = rect["y"] + rect["height"] - s.origin[1]
    max_x, max_y = s.extent(surface_width, surface_height)
    if surface_width < SCREEN[0] - 10:
        raise Failure("the main window is %d pixels wide, not the output's width" % surface_width)

    # New: a soup over the whole window.
    s.ctrl("n")
    screen = wait_for("New to fill the grid", lambda: (lambda sc: sc if sum(
        s.surface_colour(sc, x, y) == RED for x in (1, max_x // 2, max_x) for y in range(1, max_y + 1)) > max_y // 2
        else None)(s.screen()))
    del screen

    # Save a typed path; the screen then shows exactly that grid.
    saved_path = os.path.join(s.files, "grid.qrl")
    s.ctrl("s")
    choose_file(s, saved_path)
    wait_for("the saved file", lambda: os.path.exists(saved_path) and os.path.getsize(saved_path) == PATTERN_SIZE)
    saved = read_pattern(saved_path)
    wrong = s.differences(s.screen(), saved, max_x, max_y)
    if wrong:
        raise Failure("after Save these cells do not show the saved grid: %s" % wrong)

    # New again, then Open the typed path: the saved grid comes back.
    s.ctrl("n")
    wait_for("the second New", lambda: s.differences(s.screen(), saved, max_x, max_y))
    s.ctrl("o")
    choose_file(s, saved_path)
    wait_for("Open to show the saved grid", lambda: not s.differences(s.screen(), saved, max_x, max_y))
    print("the screen shows the saved grid of %d x %d cells" % (max_x, max_y))
    s.shot("sway-after-open")

    s.ctrl("q")
    wait_for("quorl to exit", lambda: s.app.poll() is not None, timeout=10)
    if s.app.returncode != 0:
        raise Failure("quorl exited with %d" % s.app.returncode)


def run_weston(s):
    # A grid file of random cells, opened from the command line; cell (1, 1)
    # empty and cell (2, 1) alive, to find the grid by.
    path = os.path.join(s.files, "soup.qrl")
    cells = bytearray(random.Random(23).getrandbits(1) for _ in range(PATTERN_SIZE))
    cells[1 + SIDE], cells[2 + SIDE] = 0, 1
    with open(path, "wb") as f:
        f.write(cells)
    s.start_quorl(path)
    # weston places windows where it likes and lists them to no one: the
    # grid is found in the screenshot by the top edges of cells (1, 1) and (2, 1).
    edges = bytes(WHITE) + bytes(GRID) * (CELL - 1) + bytes(WHITE) + bytes(RED) * (CELL - 1) + bytes(WHITE)
    def grid_origin():
        sc = s.screen()
        at = sc.pixels.find(edges)
        while at >= 0 and at % 3:
            at = sc.pixels.find(edges, at + 1)
        if at < 0:
            return None
        pixel = at // 3 + 1  # the top-left pixel of cell (1, 1)'s outline
        corner = CELL - nearest_even(CELL / 2 - 1)
        return (pixel % sc.width - corner, pixel // sc.width - corner)
    s.origin = wait_for("the main window's grid", grid_origin, timeout=30)
    # The start window is 382 x 332 pixels: 37 x 32 cells.
    wait_for("the grid of the file", lambda: not s.differences(s.screen(), cells, 37, 32), timeout=30)
    print("the screen shows the file's grid")
    s.shot("weston-grid-file")
    if s.app.poll() is not None:
        raise Failure("quorl ended with %d" % s.app.returncode)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("compositor", choices=["weston", "sway"])
    parser.add_argument("quorl")
    parser.add_argument("out")
    parser.add_argument("--qt-test", action="append", default=[])
    options = parser.parse_args()
    out = os.path.abspath(options.out)
    os.makedirs(out, exist_ok=True)
    session = Session(options.compositor, os.path.abspath(options.quorl), out)
    started = time.monotonic()
    try:
        session.start()
        if session.server.user:
            os.chmod(out, 0o777)
        run_qt_tests(session, [os.path.abspath(t) for t in options.qt_test])
        (run_sway if options.compositor == "sway" else run_weston)(session)
    except Exception as error:  # every failure leaves its picture
        if session.server:
            session.shot("failure")
        traceback.print_exc()
        print("wayland %s: 0 passed, 1 failed (%s); screenshot in %s" % (options.compositor, error, out))
        return 1
    finally:
        session.stop()
    print("wayland %s: 1 passed, 0 failed in %.0f s" % (options.compositor, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())

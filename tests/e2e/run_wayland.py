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

The run goes in named steps that each report. Every process started is
ended, whatever happens; a failing step tells what it expected and what it
saw, and leaves a screenshot in the output folder.

Usage: run_wayland.py {weston,sway} QUORL_BINARY OUTPUT_FOLDER [--qt-test BINARY]...
"""

import argparse
import glob
import os
import random
import subprocess
import sys

from displayservers import DisplayServer, end_process
import programs
from e2esupport import PATTERN_SIZE, RED, SIDE, Failure, Screenshot, choose_file, find_grid, \
    find_grid_on_screen, print_test_failures, read_pattern, run_steps, wait_for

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
        self.grid = None

    # --- the compositor --------------------------------------------------
    def start(self):
        self.server = DisplayServer(self.kind, *SCREEN, self.out).start()
        self.files = self.server.make_folder("files")
        self.quorl = self.server.runnable(self.quorl)

    def run(self, command, **options):
        return programs.run(self.server.run_as(command), env=self.server.env, capture_output=True, **options)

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
        programs.run(["weston-screenshooter"], env=self.server.env, cwd=folder, capture_output=True, timeout=20)
        shots = glob.glob(os.path.join(folder, "*.png"))
        if not shots:
            raise Failure("weston-screenshooter took no screenshot")
        return Screenshot(programs.run(["convert", shots[0], "-depth", "8", "ppm:-"], check=True,
                                       capture_output=True).stdout)

    def shot(self, name):
        """A picture of the screen in the output folder: its path, or None."""
        try:
            screen = self.screen()
        except Exception:  # the failure being reported matters more
            return None
        path = os.path.join(self.out, "%s-%s.png" % (self.kind, name))
        header = b"P6\n%d %d\n255\n" % (screen.width, screen.height)
        programs.run(["convert", "ppm:-", path], input=header + screen.pixels, capture_output=True)
        return path

    def describe_screen(self):
        shown = ", ".join("%r" % name for name, _ in self.views()) if self.kind == "sway" else "not listed"
        ended = self.app and self.app.poll() is not None
        return "the program's windows: %s%s" % (shown, "; it ended with %d" % self.app.returncode if ended else "")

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
        self.app = programs.start(self.server.run_as([self.quorl, *arguments]), env=self.server.env,
                                  stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.out, "quorl.log"), "w"))

    def extent(self, surface_width, surface_height):
        return nearest_even(surface_width / CELL) - 1, nearest_even(surface_height / CELL) - 1

    def file_chooser(self):
        return next((name for name, _ in self.views() if name != "Quorl"), None)

    def type_path(self, chooser, path):
        self.keys("-M", "ctrl", "-k", "a", "-m", "ctrl", "-d", "12", path, "-k", "Return")

    def stop(self):
        if self.app:
            end_process(self.app)
        if self.server:
            self.server.stop()


def run_qt_tests(tests):
    """The window tests on the compositor."""
    def step(session):
        for test in tests:
            name = os.path.basename(test)
            # A test function that hangs ends in a minute with its stack, well
            # before this stage's own limit.
            env = dict(session.server.env, QT_WAYLAND_DISABLE_WINDOWDECORATION="1", QTEST_FUNCTION_TIMEOUT="60000")
            with open(os.path.join(session.out, name + ".log"), "w") as log:
                done = programs.run(session.server.run_as([session.server.runnable(test)]), env=env, stdout=log,
                                    stderr=subprocess.STDOUT, timeout=240)
            if done.returncode != 0:
                print_test_failures(log.name)
                raise Failure("%s to pass on %s" % (name, session.kind), "it failed (see %s.log)" % name)
            print("%s passed on %s" % (name, session.kind))
    return step


def start_compositor(s):
    s.start()
    if s.server.user:
        os.chmod(s.out, 0o777)


def splash_then_main(s):
    """The splash, then the main window over the whole output, its grid found."""
    s.start_quorl()
    splash = wait_for("the splash window", lambda: [v for v in s.views() if
                                                    (v[1]["width"], v[1]["height"]) == SPLASH_SIZE], timeout=20)
    if any(name == "Quorl" for name, _ in s.views()):
        raise Failure("no main window while the splash is up", "the main window shown beside it")
    rect = wait_for("the main window", lambda: [r for name, r in s.views() if name == "Quorl"], timeout=20)[0]
    wait_for("the splash to close", lambda: splash[0] not in s.views())
    s.grid = wait_for("the grid drawn in the main window", lambda: find_grid(s.screen(), rect["x"], rect["y"], 200),
                      timeout=20)
    surface_width = rect["x"] + rect["width"] - s.grid.origin[0]
    s.max = s.extent(surface_width, rect["y"] + rect["height"] - s.grid.origin[1])
    if surface_width < SCREEN[0] - 10:
        raise Failure("the main window as wide as the output", "%d pixels wide" % surface_width)


def fill_by_new(s):
    """New: a soup over the whole window."""
    max_x, max_y = s.max
    s.ctrl("n")
    wait_for("New to fill the grid", lambda: (lambda sc: sum(
        s.grid.cell_colour(sc, x, y) == RED for x in (1, max_x // 2, max_x) for y in range(1, max_y + 1)) > max_y // 2)(
        s.screen()))


def save_typed_path(s):
    """Save of a typed path; the screen then shows exactly that grid."""
    s.saved_path = os.path.join(s.files, "grid.qrl")
    s.ctrl("s")
    choose_file(s, s.saved_path)
    wait_for("the saved file", lambda: os.path.exists(s.saved_path) and os.path.getsize(s.saved_path) == PATTERN_SIZE)
    s.saved = read_pattern(s.saved_path)
    wrong = s.grid.differences(s.screen(), s.saved, *s.max)
    if wrong:
        raise Failure("the screen to show the saved grid after Save", "these cells otherwise: %s" % wrong)


def open_typed_path(s):
    """New again, then Open of the typed path: the saved grid comes back."""
    s.ctrl("n")
    wait_for("the second New", lambda: s.grid.differences(s.screen(), s.saved, *s.max))
    s.ctrl("o")
    choose_file(s, s.saved_path)
    wait_for("Open to show the saved grid", lambda: not s.grid.differences(s.screen(), s.saved, *s.max))
    print("the screen shows the saved grid of %d x %d cells" % s.max)
    s.shot("after-open")


def quit_by_keyboard(s):
    s.ctrl("q")
    wait_for("quorl to exit", lambda: s.app.poll() is not None, timeout=10)
    if s.app.returncode != 0:
        raise Failure("quorl to exit with status 0", "status %d" % s.app.returncode)


def grid_file_shown(s):
    """A grid file of random cells, opened from the command line, shown; cell
    (1, 1) empty and cell (2, 1) alive, to find the grid by: weston places
    windows where it likes and lists them to no one."""
    path = os.path.join(s.files, "soup.qrl")
    cells = bytearray(random.Random(23).getrandbits(1) for _ in range(PATTERN_SIZE))
    cells[1 + SIDE], cells[2 + SIDE] = 0, 1
    with open(path, "wb") as f:
        f.write(cells)
    s.start_quorl(path)
    s.grid = wait_for("the main window's grid", lambda: find_grid_on_screen(s.screen(), second=RED), timeout=30)
    # The start window is 382 x 332 pixels: 37 x 32 cells.
    wait_for("the grid of the file", lambda: not s.grid.differences(s.screen(), cells, 37, 32), timeout=30)
    print("the screen shows the file's grid")
    s.shot("grid-file")
    if s.app.poll() is not None:
        raise Failure("quorl still running", "it ended with %d" % s.app.returncode)


def steps(compositor, tests):
    """Each compositor's steps, in their order."""
    started = [("%s at %d x %d" % (compositor, *SCREEN), start_compositor), ("the window tests", run_qt_tests(tests))]
    if compositor == "weston":
        return started + [("the grid file from the command line shown", grid_file_shown)]
    return started + [
        ("the splash, then the main window over the output", splash_then_main),
        ("New fills the grid", fill_by_new),
        ("Save of a typed path, the screen the saved grid", save_typed_path),
        ("New, then Open of the typed path", open_typed_path),
        ("Ctrl+Q ends the program with status 0", quit_by_keyboard),
    ]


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
    try:
        passed = run_steps("wayland " + options.compositor,
                           steps(options.compositor, [os.path.abspath(t) for t in options.qt_test]), session)
    finally:
        session.stop()
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())

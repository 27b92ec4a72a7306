#!/usr/bin/env python3
"""The real program under the compositors of the two big desktops, headless,
in named steps that each report: KDE's KWin at scale 1 and 2 and its
Xwayland, GNOME's mutter and its Xwayland. Each compositor runs on a bus,
home and runtime folder of this run's own, and ends with its set-up.

- KWin: presses and keys through its fake-input protocol (a small client of
  our own), pictures of the whole workspace through its ScreenShot2 call.
- mutter: keys through its remote-desktop session; on its Xwayland, presses
  and keys through xdotool and pictures of the program's window.

Checks, where the set-up can see them: the splash, then the main window; the
start grid whole; each press on a stopped grid shown within 250 ms on the
right cell; New and every frame of a run drawn whole; after Stop, the screen
the saved grid; Ctrl+Q ending the process at once, status 0, nothing on
standard error. Prints the figures of a run of a second of a long-lived pattern: generations a second
(from the grids saved before and after it), commits a second of the grid's
surface and of all (from the protocol log, on Wayland), and the CPU of the
program and of the compositor.

Usage: run_desktops.py QUORL_BINARY OUTPUT_FOLDER [--only NAME] [--figures]  (Debian's python3, for python3-gi)
"""

import argparse
import os
import subprocess
import sys
import time

import run_scaled
from desktopbus import MutterKeys, capture, session_bus
from desktopservers import DesktopServer
from displayservers import end_process
import programs
from e2esupport import KEY_PACE_S, PATTERN_SIZE, Failure, LeftOut, Screenshot, XClient, find_grid, \
    find_grid_on_screen, choose_file, generations_between, read_pattern, run_steps, stopped_when_ended_from_outside, \
    wait_for
from protocollog import ProtocolLog
from waylandinput import KEY_CODES, WaylandInput, strokes

SCREEN = (1920, 1080)
RUN_SECONDS = 1.0


class DesktopSession(run_scaled.Session, XClient):
    """One compositor and the program on it. x11: the program on the
    compositor's Xwayland. pictures: "workspace" (KWin's), "window" (the
    program's X window) or None; input: "fake" (KWin's), "keys" (mutter's)
    or "xdotool"."""

    def __init__(self, quorl, out, name, kind, scale=1, x11=False, pictures=None, input="fake"):
        super().__init__(quorl, out, name, scale)
        self.kind, self.x11, self.pictures, self.input = kind, x11, pictures, input
        self.extent = run_scaled.START_EXTENT
        self.inside = None
        self.pointer = self.mutter_keys = None
        self.chooser_folder = None

    def start(self):
        began = time.monotonic()
        self.server = DesktopServer(self.kind, *SCREEN, self.out, scale=self.scale, xwayland=self.x11).start()
        print("%s figures: %s started in %.2f s" % (self.name, self.kind, time.monotonic() - began))
        self.files = self.server.make_folder("files")
        self.bus = session_bus(self.server.env["DBUS_SESSION_BUS_ADDRESS"])
        self.env = self.server.x_env if self.x11 else dict(self.server.env, WAYLAND_DEBUG="client")
        self.layout = (round(SCREEN[0] / self.scale), round(SCREEN[1] / self.scale))
        self.pointer = WaylandInput(self.server.runtime, self.server.env["WAYLAND_DISPLAY"]) \
            if self.input == "fake" else None
        self.mutter_keys = MutterKeys(self.bus) if self.input == "keys" else None
        self.errors = os.path.join(self.out, self.name + "-quorl.log")
        self.log = ProtocolLog(self.errors)
        # The file chooser opens in the working folder: the run's own.
        self.chooser_folder = self.files
        self.app = programs.start([self.quorl], env=self.env, cwd=self.files, stdout=subprocess.DEVNULL,
                                  stderr=open(self.errors, "w"))
        self.app_started = time.monotonic()

    # --- what the program shows ---
    def window_titles(self):
        if self.x11:
            return sorted(self.xdotool("getwindowname", w) for w in self.visible_windows())
        return self.log.titles()

    def file_chooser(self):
        """The chooser's window (X11) or title (Wayland), when shown."""
        if self.x11:
            return next((w for w in self.visible_windows()
                         if self.xdotool("getwindowname", w) not in ("Quorl", "quorl")), None)
        return next((title for title in self.window_titles() if title not in ("Quorl", "quorl")), None)

    def whole_screen(self):
        return capture(self.bus) if self.pictures == "workspace" else self.screen()

    def screen(self):
        """Once the grid is found on KWin, the picture of its part alone: taken
        in a fraction of the whole's time."""
        if self.pictures == "workspace" and self.grid:
            left, top = self.grid.origin
            return capture(self.bus, (int(left), int(top), 10 * self.extent[0] + 20, 10 * self.extent[1] + 20),
                           self.scale)
        if self.pictures == "workspace":
            return capture(self.bus)
        if self.pictures == "window":
            return Screenshot(programs.run(["import", "-window", self.main, "-depth", "8", "ppm:-"], env=self.env,
                                           check=True, capture_output=True).stdout)
        raise LeftOut("no pictures on this set-up")

    def find_grid(self):
        if self.pictures == "window":
            _, _, width, height = self.geometry(self.main)
            self.inside = (0, 0, width, height)
            return find_grid(self.screen(), 0, 0, height)
        return find_grid_on_screen(self.screen(), int(self.scale))

    # --- input ---
    def chord(self, *names):
        codes = [KEY_CODES[name] for name in names]
        self.chord_codes(codes)

    def chord_codes(self, codes):
        if self.input == "xdotool":
            raise AssertionError("xdotool takes key names")
        send = self.pointer.key if self.input == "fake" else self.mutter_keys.key
        for code in codes:
            send(code, True)
        for code in reversed(codes):
            send(code, False)

    def keys(self, *names):
        if self.input == "xdotool":
            self.xdotool("windowfocus", "--sync", self.main)
            for name in names:
                self.xdotool("key", "--clearmodifiers", name.replace("ctrl-", "ctrl+").replace("alt-", "alt+"))
                time.sleep(KEY_PACE_S)
            return
        for name in names:
            self.chord(*name.split("-"))
            time.sleep(KEY_PACE_S)

    def ctrl(self, key):
        self.keys("ctrl-" + key)

    def menu_item(self, menu, item):
        made = None if self.x11 else self.log.update().popups
        self.keys("alt-" + menu)
        # The menu open before its item's key.
        if self.x11:
            wait_for("the menu open", lambda: [w for w in self.visible_windows() if w != self.main], timeout=3)
        else:
            wait_for("the menu open", lambda: self.log.update().popups > made, timeout=3)
        self.item_chosen = time.monotonic()
        self.keys(item)
        self.keyboard_back()

    def keyboard_back(self):
        """Once a menu has closed, KWin leaves the keyboard with no window
        until the next key, which then only gives it back: a Shift, which
        does nothing, so that the next key reaches the window."""
        if self.x11:
            return
        # No event says that KWin keeps the keyboard: by a tenth of a second
        # after the menu closed it has given it back, or it will not.
        time.sleep(0.1)
        if self.log.update().keyboard_on is None:
            print("%s: the keyboard with no window after the menu closed; a Shift gives it back" % self.name)
            self.keys("shift")
            wait_for("the keyboard back on the main window", lambda: self.log.update().keyboard_on, timeout=3)

    def type_path(self, chooser, path):
        if self.input == "xdotool":
            self.xdotool("windowfocus", "--sync", chooser)
            self.xdotool("key", "--clearmodifiers", "ctrl+a")
            self.xdotool("type", "--delay", "12", path)
            self.xdotool("key", "Return")
            return
        if self.x11:
            wait_for("the keyboard on the file chooser", lambda: self.xdotool("getwindowname", self.xdotool(
                "getwindowfocus", "-f")) not in ("", "Quorl"), timeout=5)
        else:
            wait_for("the keyboard on the file chooser", lambda: self.log.keyboard_window() not in (None, "Quorl"),
                     timeout=5)
        # The chooser opens in the folder of the last save, at first the
        # working folder. There the name alone is typed: a path through
        # folders with files opens the completer's list, and when it closes,
        # KWin leaves the keyboard with no window, losing the keys typed
        # meanwhile.
        typed = os.path.basename(path) if os.path.dirname(path) == self.chooser_folder else path
        self.chooser_folder = os.path.dirname(path)
        self.keys("ctrl-a")
        for chord in strokes(typed):
            self.chord_codes(chord)
        self.keys("return")

    def press(self, x, y):
        if self.input == "xdotool":
            self.xdotool("mousemove", "--window", self.main, str(round(x)), str(round(y)))
            self.xdotool("click", "1")
            return
        if not self.pointer:
            raise LeftOut("no pointer on this set-up")
        self.pointer.press(x, y, *self.layout)

    def park_pointer(self):
        if self.input == "xdotool":
            self.xdotool("mousemove", "0", "0")
        elif self.pointer:
            self.pointer.move(self.layout[0] - 1, self.layout[1] - 1, *self.layout)

    def stop(self):
        for device in (self.pointer, self.mutter_keys):
            if device:
                device.close()
        super().stop()
        if self.server and self.server.left_running:
            print("%s: ended what the compositor left running: %s" % (self.name, ", ".join(self.server.left_running)))


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# --- the steps ---------------------------------------------------------

def splash_then_main(s):
    """The splash, then the main window once the splash has gone; the grid
    found in it where pictures are taken."""
    s.start()
    wait_for("the splash window", lambda: "quorl" in s.window_titles(), timeout=20)
    if "Quorl" in s.window_titles():
        raise Failure("no main window while the splash is up", "the main window shown beside it")
    wait_for("the main window", lambda: s.window_titles() == ["Quorl"], timeout=20)
    print("%s figures: the main window %.1f s after the start" % (s.name, time.monotonic() - s.app_started))
    if s.x11:
        s.main = [w for w in s.visible_windows() if s.xdotool("getwindowname", w) == "Quorl"][0]
    else:
        wait_for("the keyboard on the main window", lambda: s.log.keyboard_window() == "Quorl", timeout=5)
    if s.pictures:
        s.grid = wait_for("the grid drawn at scale %g" % s.scale, s.find_grid, timeout=10)


def save(s, name):
    path = os.path.join(s.files, name)
    s.ctrl("s")
    choose_file(s, path)
    wait_for("the saved file %s" % name, lambda: os.path.exists(path) and os.path.getsize(path) == PATTERN_SIZE)
    return read_pattern(path)


def with_pictures(step):
    """The step where the set-up takes pictures; left out where it does not."""
    def checked(s):
        if not s.pictures:
            raise LeftOut("no pictures on this set-up")
        step(s)
    return checked


# A pattern that changes every generation for 190 of them in the start grid:
# a second's run is counted without doubt.
LONG_LIVED = "x = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n"


def run_and_count(s):
    """Open of a pattern that lives long, Save, Go for a second, Stop and
    Save: the figures of the run, counted from Go's key to Stop's."""
    pattern = os.path.join(s.files, "long-lived.rle")
    with open(pattern, "w") as f:
        f.write(LONG_LIVED)
    s.ctrl("o")
    choose_file(s, pattern)
    s.start_cells = save(s, "start.qrl")
    if sum(s.start_cells) != 5:
        raise Failure("the opened pattern's 5 cells saved", "%d live cells" % sum(s.start_cells))
    s.menu_item("q", "g")
    went = s.item_chosen
    first_commit = len(s.log.update().commits)
    cpu = cpu_seconds(s.app.pid), cpu_seconds(s.server.process.pid)
    time.sleep(RUN_SECONDS)
    cpu = [(cpu_seconds(pid) - before) for pid, before in zip((s.app.pid, s.server.process.pid), cpu)]
    last_commit = len(s.log.update().commits)
    seconds = time.monotonic() - went
    s.menu_item("q", "s")
    stopped = s.item_chosen
    s.end_cells = save(s, "end.qrl")
    generations = generations_between(s.start_cells, s.end_cells, *s.extent, 1000)
    if generations is None:
        ticks = "not counted (no match in 1,000 generations)"
    elif generations_between(s.end_cells, s.end_cells, *s.extent, 2):
        # Settled into still lifes and blinkers: the run may have gone on longer.
        ticks = "at least %.1f (the grid settled)" % (generations / (stopped - went))
    else:
        ticks = "%.1f" % (generations / (stopped - went))
    if s.x11:
        commits, grid = "commits not logged (X11)", None
    else:
        grid, every = s.log.commit_rates(first_commit, last_commit)
        commits = "%s grid commits/s, %.1f commits/s of all surfaces" % (
            "no surface of its own:" if grid is None else "%.1f" % grid, every)
    print("%s figures: %s ticks/s; %s; CPU %.1f %% (the compositor %.1f %%)"
          % (s.name, ticks, commits, 100 * cpu[0] / seconds, 100 * cpu[1] / seconds), flush=True)
    if grid == 0:
        raise Failure("the grid's own surface to show the run's frames",
                      "the surface kept, with no commit in %.1f s" % seconds)


def quit_at_once(s):
    """Ctrl+Q ends the process at once, status 0, nothing on standard error."""
    sent = time.monotonic()
    s.ctrl("q")
    try:
        s.app.wait(5)
    except subprocess.TimeoutExpired:
        raise Failure("the process to end within 5 s of Ctrl+Q", "still running") from None
    after = time.monotonic() - sent
    said = s.log.update().other_lines if not s.x11 else open(s.errors, errors="replace").read().splitlines()
    print("%s figures: Ctrl+Q ended the process in %.3f s, status %d" % (s.name, after, s.app.returncode))
    if s.app.returncode != 0 or said:
        raise Failure("status 0 and nothing on standard error",
                      "status %d, said %r" % (s.app.returncode, "\n".join(said)[-1000:]))
    end_process(s.app)


STEPS = [
    ("the splash, then the main window", splash_then_main),
    ("the start grid drawn whole", with_pictures(run_scaled.start_grid_whole)),
    ("each press shown within 250 ms, before the next", with_pictures(run_scaled.presses_shown_at_once)),
    ("New drawn whole", with_pictures(run_scaled.new_whole)),
    ("every frame of a run drawn whole", with_pictures(run_scaled.run_whole)),
    ("Stop, and the screen the saved grid", with_pictures(run_scaled.stopped_grid_saved)),
    ("a run of a second, and its figures", run_and_count),
    ("Ctrl+Q ends the process at once", quit_at_once),
]

# The figures alone, where a check before them fails.
FIGURE_STEPS = [STEPS[0], STEPS[-2], STEPS[-1]]

SET_UPS = [
    ("kwin-scale-1", dict(kind="kwin", pictures="workspace")),
    ("kwin-scale-2", dict(kind="kwin", scale=2, pictures="workspace")),
    ("kwin-xwayland", dict(kind="kwin", x11=True, pictures="workspace")),
    ("mutter", dict(kind="mutter", input="keys")),
    ("mutter-xwayland", dict(kind="mutter", x11=True, pictures="window", input="xdotool")),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quorl")
    parser.add_argument("out")
    parser.add_argument("--only", help="one set-up by its name")
    parser.add_argument("--figures", action="store_true", help="only the splash, the figures and Ctrl+Q")
    options = parser.parse_args()
    running = stopped_when_ended_from_outside()
    out = os.path.abspath(options.out)
    os.makedirs(out, exist_ok=True)
    failed = []
    for name, settings in SET_UPS:
        if options.only and name != options.only:
            continue
        session = DesktopSession(os.path.abspath(options.quorl), out, name, **settings)
        running[:] = [session]
        try:
            if not run_steps(name, FIGURE_STEPS if options.figures else STEPS, session):
                failed.append(name)
        finally:
            session.stop()
    print("desktops: %s" % ("failed at " + ", ".join(failed) if failed else "all passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Drives the real quorl binary on a private X server, as a user would.

Starts Xvfb on a free display, starts quorl with no arguments, and goes
through the program's user paths with xdotool, reading what it drew from
screenshots, in named steps that each report. Every process it starts is
ended, whatever happens; a failing step tells what it expected and what it
saw, and leaves a screenshot in the output folder.

Usage: run_e2e.py QUORL_BINARY OUTPUT_FOLDER [--window-manager openbox] [--version VERSION] [--languages]

With --window-manager the suite starts that window manager on its X server
first, so that placement, focus and decoration behave as on a desktop.
With --languages it runs the program in each of its languages instead,
leaving a picture of every window in each of them in the output folder.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from displayservers import DisplayServer, end_process
import programs
from e2esupport import GRID, KEY_PACE_S, PATTERN_SIZE, RED, SIDE, WHITE, Failure, Grid, LeftOut, Screenshot, XClient, \
    choose_file, find_grid, generations_between, read_pattern, run_steps, wait_for

SCREEN = (1280, 1024)


class Session(XClient):
    def __init__(self, quorl, out, window_manager=None):
        self.quorl = quorl
        self.out = out
        self.window_manager = window_manager
        self.server = None
        self.app = None
        self.processes = []
        self.env = None
        self.tmp = tempfile.mkdtemp(prefix="quorl-e2e-")  # the files the steps open and save
        self.grid = None  # the drawing surface on the screen
        self.origin = None  # its top-left pixel
        self.right_to_left = False
        self.english_picture = None  # the grid as the first language checked shows it

    # --- processes -------------------------------------------------------
    def start_x(self):
        """An X server of this run's own, with a home, settings, data, cache
        and runtime folder of its own: nothing started here reads or writes
        the user's. Its programs speak English, whatever language the user
        running the suite speaks."""
        self.server = DisplayServer("xvfb", *SCREEN, self.out, window_manager=self.window_manager).start()
        self.env = {name: value for name, value in self.server.env.items()
                    if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        self.env["LANG"] = "C.UTF-8"

    def start_quorl(self, *arguments, env=None):
        command = [self.quorl, *arguments]
        # Where it may mount (as root), the program gets a mount namespace of
        # its own with a full small disk and a read-only folder in it.
        self.full = os.path.join(self.tmp, "full")
        self.read_only = os.path.join(self.tmp, "read-only")
        os.makedirs(self.full, exist_ok=True)
        os.makedirs(self.read_only, exist_ok=True)
        mounts = ('mount -t tmpfs -o size=512k quorl-full "$1" && '
                  'mount --bind "$2" "$2" && mount -o remount,bind,ro "$2"')
        probe = programs.run(["unshare", "--mount", "--propagation", "private", "sh", "-c", mounts,
                              "sh", self.full, self.read_only], capture_output=True) \
            if shutil.which("unshare") else None
        self.can_mount = probe is not None and probe.returncode == 0
        # Why the steps on those disks are left out, in the words of what failed.
        self.no_mounts = "unshare is missing" if probe is None else \
            "the disks could not be mounted: " + (probe.stderr.decode(errors="replace").strip().splitlines() or
                                                  ["status %d" % probe.returncode])[-1]
        if self.can_mount:
            command = ["unshare", "--mount", "--propagation", "private", "sh", "-c", mounts + ' && shift 2 && exec "$@"',
                       "sh", self.full, self.read_only, self.quorl, *arguments]
        self.app = programs.start(command, env=env or self.env, stdout=subprocess.DEVNULL,
                                  stderr=open(os.path.join(self.out, "quorl.log"), "w"))
        self.processes.append(self.app)

    def seen_by_quorl(self, path):
        """The path as the program sees it, in its own mount namespace."""
        return "/proc/%d/root%s" % (self.app.pid, path) if self.can_mount else path

    def stop_all(self):
        for process in reversed(self.processes):
            end_process(process)
        if self.server:
            self.server.stop()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- X helpers -------------------------------------------------------
    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    def keys(self, window, *keys, hold_ms=None):
        """Presses each key. A letter missing from the X keyboard (an Arabic
        one) is mapped onto a spare key for the press and unmapped after it:
        held for hold_ms, the press is read before the map changes back."""
        self.focus(window)
        for key in keys:
            if hold_ms:
                self.xdotool("key", "--clearmodifiers", "--delay", str(hold_ms), key)
            else:
                self.xdotool("key", "--clearmodifiers", key)
            time.sleep(KEY_PACE_S)

    def type(self, window, text, delay_ms=12):
        """Types text at xdotool's default pace, or slower, as a person types."""
        self.focus(window)
        self.xdotool("type", "--delay", str(delay_ms), text)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", str(button))

    def screen(self):
        """A screenshot of the whole X screen."""
        return Screenshot(programs.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                       env=self.env, check=True, capture_output=True).stdout)

    def shot(self, name):
        """A picture of the screen in the output folder: its path, or None
        when there is no screen to take."""
        if not self.env:
            return None
        path = os.path.join(self.out, name + ".png")
        taken = programs.run(["import", "-window", "root", path], env=self.env, capture_output=True)
        return path if taken.returncode == 0 else None

    def describe_screen(self):
        """What a failed step saw: the program's windows on the screen, and
        its status once it has ended."""
        shown = []
        for window in self.visible_windows():
            x, y, w, h = self.geometry(window)
            shown.append("%r %d x %d at (%d, %d)" % (self.xdotool("getwindowname", window), w, h, x, y))
        described = "the program's windows shown: " + (", ".join(shown) or "none")
        if self.app and self.app.poll() is not None:
            described += "; the program ended with status %d" % self.app.returncode
        return described

    # --- the main window -------------------------------------------------
    def main_window(self):
        return wait_for("the main window", lambda: self.windows("^Quorl$"))[0]

    def find_surface(self):
        """The grid in the main window; a newly mapped window is drawn a moment later."""
        def drawn():
            x, y, _, h = self.geometry(self.main_window())
            return find_grid(self.screen(), x, y, h)
        self.grid = wait_for("the grid drawn in the main window", drawn)
        self.origin = self.grid.origin

    def menu(self, title_index, item_index):
        """Opens the title_index-th menu and chooses its item_index-th item."""
        window = self.main_window()
        x, y, _, _ = self.geometry(window)
        screen = self.screen()
        bar_y = (y + self.origin[1]) // 2
        # The titles are dark text on the bar: find their columns.
        columns = [cx for cx in range(x, x + 380) if max(screen.at(cx, bar_y)) < 110 or
                   any(max(screen.at(cx, by)) < 110 for by in range(y + 3, self.origin[1] - 3))]
        titles = []
        for cx in columns:
            if titles and cx - titles[-1][-1] <= 8:
                titles[-1].append(cx)
            else:
                titles.append([cx])
        if len(titles) < 3:
            raise Failure("menu titles not found")
        # A right-to-left language puts the first menu at the right.
        title = titles[-1 - title_index] if self.right_to_left else titles[title_index]
        popups = lambda: [w for w in self.visible_windows() if w != window]
        # One click on the title must open its menu, as it does for a user.
        self.click((title[0] + title[-1]) // 2, bar_y)
        popup = wait_for("menu %d to open on the first click" % title_index, popups, timeout=3)
        self.keys(popup[0], *(["Down"] * (item_index + 1)), "Return")
        wait_for("the menu to close", lambda: popup[0] not in self.visible_windows(), timeout=3)

    def frame_extents(self, window):
        """The window manager's frame around a window: left, right, top, bottom."""
        out = programs.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=self.env,
                           capture_output=True, text=True).stdout
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=")[1].split(","))

    def expect_only_main_window(self, after):
        """Nothing of a closed dialog may stay on screen: no list, no tip, no strip."""
        main = self.main_window()
        others = [w for w in self.visible_windows() if w != main]
        if others:
            shapes = ["%s %dx%d" % (w, *self.geometry(w)[2:]) for w in others]
            raise Failure("after %s these windows are still shown over the grid: %s" % (after, ", ".join(shapes)))

    def message_text(self, box):
        """A message box's text, selected with three clicks as a user copies it."""
        # Once the box has come to rest over the main window (it is placed
        # there after it is shown, and a window manager may move it again),
        # the clicks go to the middle of the text's first line as drawn.
        main = self.geometry(self.main_window())
        last = {}
        def text_line():
            place = self.geometry(box)
            if last.get("place") != place:
                last.update(place=place, since=time.monotonic())
            x, y, w, h = place
            cx, cy = x + w // 2, y + h // 2
            if time.monotonic() - last["since"] < 0.3 or not (main[0] <= cx < main[0] + main[2] and
                                                              main[1] <= cy < main[1] + main[3]):
                return None
            screen = self.screen()
            for row in range(y + 8, y + h // 2):
                dark = [col for col in range(x, x + w) if max(screen.at(col, row)) < 110]
                if len(dark) > 10:
                    return (dark[0] + dark[-1]) // 2, row + 3
            return None
        x, y = wait_for("the message at rest over the main window with its text drawn", text_line)
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "--repeat", "3", "--delay", "80", "1")
        return wait_for("the message's text selected by three clicks at (%d, %d) in the box at %s" % (
            x, y, self.geometry(box)), lambda: programs.run(
            ["xclip", "-selection", "primary", "-o"], env=self.env, capture_output=True).stdout.decode(), timeout=3)

    # --- files -----------------------------------------------------------
    def file_chooser(self):
        """The file chooser's window, when shown: the program's one wider than a message."""
        return next((w for w in self.visible_windows() if self.geometry(w)[2] > 400), None)

    def type_path(self, chooser, path, delay_ms=12):
        self.keys(chooser, "ctrl+a")
        self.type(chooser, path, delay_ms)
        self.keys(chooser, "Return")


def expect_start_grid(s):
    """The start grid: 37 x 32 light grey outlines on a 382 x 332 surface."""
    _, _, w, h = s.geometry(s.main_window())
    if w != 382:
        raise Failure("the main window 382 pixels wide", "%d pixels wide" % w)
    screen = s.screen()
    for cx in range(1, 38):
        for cy in range(1, 33):
            if s.grid.cell_colour(screen, cx, cy) != GRID or s.grid.pixel(screen, 10 * cx, 10 * cy) != WHITE:
                raise Failure("cell (%d, %d) drawn as an empty outline" % (cx, cy), "its corner %r, its inside %r" % (
                    s.grid.cell_colour(screen, cx, cy), s.grid.pixel(screen, 10 * cx, 10 * cy)))
    for x in range(375, 382):
        for y in range(0, 332, 3):
            if s.grid.pixel(screen, x, y) != WHITE:
                raise Failure("nothing drawn beyond column 37", "%r at (%d, %d)" % (s.grid.pixel(screen, x, y), x, y))
    for y in range(325, 332):
        for x in range(0, 382, 3):
            if s.grid.pixel(screen, x, y) != WHITE:
                raise Failure("nothing drawn beyond row 32", "%r at (%d, %d)" % (s.grid.pixel(screen, x, y), x, y))


def live_cells(s, screen):
    """How many of the start grid's 37 x 32 cells the screenshot shows alive."""
    return sum(s.grid.cell_colour(screen, cx, cy) == RED for cx in range(1, 38) for cy in range(1, 33))


def shows_start(s):
    """The screen shows the start state that was saved, every outline's inside white."""
    sc = s.screen()
    return all(s.grid.cell_colour(sc, cx, cy) == (RED if s.saved[cx + SIDE * cy] == 1 else GRID) and
               s.grid.pixel(sc, 10 * cx, 10 * cy) == WHITE
               for cx in range(1, 38) for cy in range(1, 33))


# The main paths, step by step: each starts from the state the one before left.

def start_program(s):
    """The splash first, then the main window about 2.5 s later."""
    s.start_x()
    s.start_quorl()
    splash = wait_for("the splash window", lambda: [
        w for w in s.xdotool("search", "--onlyvisible", "--classname", "quorl").split()
        if s.geometry(w)[2:] == (279, 140)], timeout=20)
    if s.windows("^Quorl$"):
        raise Failure("no main window while the splash is up", "the main window shown beside the splash")
    s.main = s.main_window()
    wait_for("the splash to close", lambda: splash[0] not in s.xdotool(
        "search", "--onlyvisible", "--classname", "quorl").split())


def check_window_class(s):
    """The desktop matches the window to its launcher by the class of WM_CLASS."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app",
                           "org.quorl.Quorl.desktop")) as entry:
        wm_class = [line.split("=", 1)[1].strip() for line in entry if line.startswith("StartupWMClass=")]
    shown = programs.run(["xprop", "-id", s.main, "WM_CLASS"], env=s.env, capture_output=True, text=True).stdout
    if not wm_class or not shown.strip().endswith('"%s"' % wm_class[0]):
        raise Failure("WM_CLASS ending in the desktop entry's StartupWMClass %r" % wm_class, shown.strip())


def check_start_grid(s):
    """The grid found in the main window, drawn as the start grid."""
    s.find_surface()
    expect_start_grid(s)


def fill_by_new(s):
    """New: red cells inside the extent only."""
    s.keys(s.main, "ctrl+n")
    screen = wait_for("New to fill the grid", lambda: (lambda sc: sc if any(
        s.grid.cell_colour(sc, cx, cy) == RED for cx in range(1, 38) for cy in range(1, 33)) else None)(s.screen()))
    alive = live_cells(s, screen)
    if not 200 < alive < 1000:
        raise Failure("New to make between 200 and 1000 of 1184 cells alive", "%d alive" % alive)
    s.filled = screen
    # The picture the AppStream data shows (app/screenshots/quorl.png is one).
    programs.run(["import", "-window", s.main, os.path.join(s.out, "quorl-screenshot.png")],
                 env=s.env, capture_output=True)


def toggle_by_press(s):
    """A press toggles the cell under the pointer."""
    before = s.grid.cell_colour(s.filled, 3, 2)
    s.click(s.origin[0] + 30, s.origin[1] + 20)
    wait_for("the pressed cell to toggle", lambda: s.grid.cell_colour(s.screen(), 3, 2) != before)


def save_start(s):
    """Save through the real chooser, the name typed at a person's pace."""
    s.start_file = os.path.join(s.tmp, "start.qrl")
    s.keys(s.main, "ctrl+s")
    choose_file(s, s.start_file, delay_ms=100)
    wait_for("the saved file", lambda: os.path.exists(s.start_file) and os.path.getsize(s.start_file) == PATTERN_SIZE)
    s.saved = read_pattern(s.start_file)
    s.expect_only_main_window("Save with a typed name")


def go_by_keyboard(s):
    """Go by the keyboard alone, as without a pointer: Alt and the Quorl
    menu's access key open it, Go's chooses."""
    s.keys(s.main, "alt+q")
    popup = wait_for("Alt+Q to open the Quorl menu", lambda: [w for w in s.visible_windows() if w != s.main],
                     timeout=3)[0]
    s.keys(popup, "g")
    wait_for("the menu to close on Go's access key", lambda: popup not in s.visible_windows(), timeout=3)
    first = s.screen()
    wait_for("the grid to evolve", lambda: any(
        s.grid.cell_colour(s.screen(), cx, cy) != s.grid.cell_colour(first, cx, cy)
        for cx in range(1, 38) for cy in range(1, 33)))


def stop_and_save_the_run(s):
    """Stop through the menu, and save what the run came to, the name typed fast."""
    s.menu(2, 2)
    end = os.path.join(s.tmp, "end.qrl")
    s.keys(s.main, "ctrl+s")
    choose_file(s, end)
    wait_for("the second file", lambda: os.path.exists(end) and os.path.getsize(end) == PATTERN_SIZE)
    s.evolved = read_pattern(end)
    s.expect_only_main_window("Save with a name typed fast")


def check_evolution(s):
    """The saved end state is the start state after some generations of B3/S23."""
    generations = generations_between(s.saved, s.evolved, 37, 32, 20000)
    if generations is None:
        raise Failure("the saved end state a B3/S23 evolution of the start state",
                      "no match in 20,000 generations")
    print("run of %d generations checked" % generations)


def clear_then_open(delay_ms):
    """Clear, then Open the start state again, its name typed at delay_ms a key."""
    def step(s):
        s.menu(0, 3)  # Clear
        wait_for("Clear", lambda: all(s.grid.cell_colour(s.screen(), cx, 5) == GRID for cx in range(1, 38)))
        s.keys(s.main, "ctrl+o")
        choose_file(s, s.start_file, delay_ms=delay_ms)
        wait_for("Open to show the start state", lambda: shows_start(s))
        s.expect_only_main_window("Open with a typed name")
        if not shows_start(s):
            raise Failure("the start state shown after Open", "something covering the grid")
    return step


# What Open and Save refuse: paths that are no regular file, a read-only disk
# and a full one, the last two only where the program may be given a mount
# namespace of its own.
REFUSALS = [("Open", "ctrl+o", "a pipe"), ("Save", "ctrl+s", "a pipe"), ("Open", "ctrl+o", "/dev/zero"),
            ("Save", "ctrl+s", "a read-only disk"), ("Save", "ctrl+s", "a full disk")]
MOUNTED = ("a read-only disk", "a full disk")


def refused_path(s, what):
    if what == "a pipe":
        pipe = os.path.join(s.tmp, "pipe.qrl")
        if not os.path.exists(pipe):
            os.mkfifo(pipe)
        return pipe
    return {"/dev/zero": "/dev/zero", "a read-only disk": os.path.join(s.read_only, "x.qrl"),
            "a full disk": os.path.join(s.full, "x.qrl")}[what]


def refuse(key, what):
    """The path brings its message at once, and the grid stays as it was."""
    def step(s):
        if what in MOUNTED and not s.can_mount:
            raise LeftOut(s.no_mounts)
        path = refused_path(s, what)
        s.keys(s.main, key)
        choose_file(s, path)
        box = wait_for("the message about " + path, lambda: [
            w for w in s.windows("^quorl$") if w != s.main], timeout=1.0)[0]
        s.keys(box, "Return")
        wait_for("the message to close", lambda: box not in s.visible_windows(), timeout=3)
        s.expect_only_main_window("the message about " + path)
        if not shows_start(s):
            raise Failure("the start state still shown after the message about " + path, "the grid changed")
    return step


def check_no_incomplete_file(s):
    """A Save that filled the disk left no incomplete file behind."""
    if not s.can_mount:
        raise LeftOut(s.no_mounts)
    if os.path.exists(s.seen_by_quorl(os.path.join(s.full, "x.qrl"))):
        raise Failure("no file left by a Save that filled the disk", "an incomplete x.qrl on the full disk")


def set_cell_size(s):
    """Preferences, centred on the screen: a new cell size changes the grid."""
    s.menu(1, 0)
    prefs = wait_for("Preferences", lambda: s.windows("^Preferences$"))[0]
    # Centred on the screen by its outer size, frame included.
    x, y, w, h = s.geometry(prefs)
    left, right, top, bottom = s.frame_extents(prefs)
    screen = s.screen()
    for start, size, whole in ((x - left, w + left + right, screen.width), (y - top, h + top + bottom, screen.height)):
        if abs(start - (whole - size) // 2) > 1:
            raise Failure("Preferences centred on the screen",
                          "its frame starts at %d of %d, %d wide" % (start, whole, size))
    s.keys(prefs, "Tab", "Tab", "Tab", "Tab", "ctrl+a")
    s.type(prefs, "20")
    s.keys(prefs, "Tab", "Return")
    wait_for("Preferences to close", lambda: not s.windows("^Preferences$"))
    wait_for("the grid at cell size 20", lambda: Grid(s.origin, size=20).cell_colour(s.screen(), 18, 16) in (
        GRID, RED) and s.grid.pixel(s.screen(), 15, 15) == WHITE)


def refuse_bad_value(s):
    """A bad value brings the "Error!" box; it is answered and the dialog cancelled."""
    s.menu(1, 0)
    prefs = wait_for("Preferences", lambda: s.windows("^Preferences$"))[0]
    s.keys(prefs, "Tab", "Tab", "Tab", "Tab", "ctrl+a")
    s.type(prefs, "99")
    s.keys(prefs, "Tab")
    error = wait_for("the Error! box", lambda: s.windows("^Error!$"))[0]
    s.keys(error, "Return")
    wait_for("the Error! box to close", lambda: not s.windows("^Error!$"))
    s.keys(prefs, "Escape")
    wait_for("Preferences to close", lambda: not s.windows("^Preferences$"))


def open_and_close_about(s):
    """About opens, and Escape closes it."""
    s.menu(2, 0)
    about = wait_for("About", lambda: s.windows("^About quorl$"))[0]
    s.keys(about, "Escape")
    wait_for("About to close", lambda: not s.windows("^About quorl$"))


def quit_by_keyboard(s):
    """Ctrl+Q ends the program, with status 0."""
    s.keys(s.main, "ctrl+q")
    wait_for("quorl to exit", lambda: s.app.poll() is not None, timeout=10)
    if s.app.returncode != 0:
        raise Failure("quorl to exit with status 0", "status %d" % s.app.returncode)


def check_chooser_settings(s):
    """The chooser kept its memory in this run's own settings folder, with
    one examples entry in its side bar."""
    kept = os.path.join(s.server.env["XDG_CONFIG_HOME"], "QtProject.conf")
    if not os.path.exists(kept):
        raise Failure("the file chooser's settings in the run's own folder " + kept, "no such file")
    with open(kept) as settings:
        shortcuts = [line for line in settings if line.startswith("shortcuts=")]
    entries = shortcuts[0].split("=", 1)[1].split(",") if shortcuts else []
    if sum(entry.strip().rstrip("/").endswith("/share/quorl/examples") for entry in entries) != 1:
        raise Failure("one examples entry in the side bar", ", ".join(entries) or "no entry")


def main_path_steps():
    """The steps of the user's main paths, in their order."""
    return [
        ("the splash, then the main window", start_program),
        ("the window's class names its desktop entry", check_window_class),
        ("the start grid", check_start_grid),
        ("New fills the grid", fill_by_new),
        ("a press toggles a cell", toggle_by_press),
        ("Save of a name typed at a person's pace", save_start),
        ("Go by the keyboard alone", go_by_keyboard),
        ("Stop, and Save of a name typed fast", stop_and_save_the_run),
        ("the saved run is a B3/S23 evolution", check_evolution),
        ("Clear, then Open of a name typed at a person's pace", clear_then_open(100)),
        ("Clear, then Open of a name typed at xdotool's pace", clear_then_open(12)),
        *(("%s of %s refused, the grid kept" % (command, what), refuse(key, what))
          for command, key, what in REFUSALS),
        ("no file left by a Save that filled the disk", check_no_incomplete_file),
        ("Preferences centred, and a new cell size", set_cell_size),
        ("Preferences' error box for a bad value, then Cancel", refuse_bad_value),
        ("About opens and Escape closes it", open_and_close_about),
        ("Ctrl+Q ends the program with status 0", quit_by_keyboard),
        ("the chooser's settings in the run's own folder", check_chooser_settings),
    ]


# The language rows: the environment, then what the program shows in it,
# from the table of languages that the widget tests read too.
def read_languages():
    import json
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "languages.json")
    with open(table, encoding="utf-8") as f:
        return [(row["name"] if row["code"] else "C", {"LANG": row["locale"] + (".UTF-8" if row["code"] else "")},
                 row["rightToLeft"], {
                     "message": row["missing"].replace("%1", "%s"), "preferences": row["preferences"],
                     "error": row["error"], "about": row["about"], "chooser": row["chooser"],
                     "preferences keys": tuple(row["preferencesKeys"])}) for row in json.load(f)]


LANGUAGES = read_languages()


def surface_picture(s):
    """The drawing surface's pixels, 382 x 332, as one screenshot shows them."""
    screen = s.screen()
    return [s.grid.pixel(screen, x, y) for y in range(332) for x in range(382)]


def check_language(name, variables, right_to_left, shown):
    """The program in the user's language, from the environment as a desktop
    sets it: its messages, its windows and Qt's own; the grid is the same
    pixel for pixel as in the first language checked, right to left too."""
    def step(s):
        env = dict(s.env)
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
            env.pop(variable, None)
        env.update(variables)
        s.right_to_left = right_to_left
        missing = os.path.join(s.tmp, "missing.qrl")
        s.start_quorl(missing, env=env)
        main = s.main_window()
        box = wait_for("the message about the missing file", lambda: [
            w for w in s.windows("^quorl$") if w != main], timeout=20)[0]
        s.shot(name + "-message")
        text = s.message_text(box)
        # A selection hands on a no-break space as a space; a right-to-left
        # message begins with its direction's mark.
        expected = ("\u200f" if right_to_left else "") + (shown["message"] % missing).replace("\u00a0", " ")
        if text != expected:
            raise Failure("%s: the message %r" % (name, expected), "%r" % text)
        s.keys(box, "Return")
        wait_for("the message to close", lambda: box not in s.visible_windows(), timeout=3)

        # The grid as in English; a press toggles the cell under the pointer,
        # and Preferences' Cancel redraws it all.
        s.find_surface()
        expect_start_grid(s)
        s.click(s.origin[0] + 30, s.origin[1] + 20)
        wait_for("the pressed cell to toggle", lambda: s.grid.cell_colour(s.screen(), 3, 2) == RED)
        for dialog, index, key in (("preferences", None, shown["preferences keys"]), ("about", (2, 0), None),
                                   ("chooser", None, ("ctrl+o",))):
            if key:
                # Preferences by its access keys: Alt and the Edit menu's, then its own.
                s.keys(main, key[0], hold_ms=200)
                if len(key) > 1:
                    popup = wait_for("%s: %s to open the Edit menu" % (name, key[0]), lambda: [
                        w for w in s.visible_windows() if w != main], timeout=3)[0]
                    s.keys(popup, key[1], hold_ms=200)
            else:
                s.menu(*index)
            window = wait_for("%s: the %s window" % (name, dialog), lambda: [
                w for w in s.visible_windows() if w != main and s.xdotool("getwindowname", w) == shown[dialog]])[0]
            time.sleep(0.3)  # drawn whole for the picture to look at
            s.shot("%s-%s" % (name, dialog))
            if dialog == "preferences":
                s.keys(window, "Tab", "Tab", "Tab", "Tab", "ctrl+a")
                s.type(window, "99")
                s.keys(window, "Tab")
                error = wait_for("%s: the error box" % name, lambda: [
                    w for w in s.visible_windows() if s.xdotool("getwindowname", w) == shown["error"]])[0]
                s.shot(name + "-error")
                s.keys(error, "Return")
                wait_for("the error box to close", lambda: error not in s.visible_windows(), timeout=3)
            s.keys(window, "Escape")
            wait_for("the %s window to close" % dialog, lambda: window not in s.visible_windows(), timeout=3)
        # Save over a text asks first; Escape keeps the text.
        text = os.path.join(s.tmp, "text.rle")
        with open(text, "w") as f:
            f.write("x = 1, y = 1\no!\n")
        s.keys(main, "ctrl+s")
        choose_file(s, text)
        question = wait_for("%s: the question before replacing a text" % name, lambda: [
            w for w in s.windows("^quorl$") if w != main], timeout=5)[0]
        time.sleep(0.3)
        s.shot(name + "-replace")
        s.keys(question, "Escape")
        wait_for("the question to close", lambda: question not in s.visible_windows(), timeout=3)
        with open(text) as f:
            if f.read() != "x = 1, y = 1\no!\n":
                raise Failure("%s: the text kept after Escape" % name, "the text replaced")
        picture = wait_for("the grid redrawn", lambda: (lambda p: p if p[20 * 382 + 26] == RED else None)(
            surface_picture(s)))
        if s.english_picture is None:
            s.english_picture = picture
        elif picture != s.english_picture:
            differ = [i for i in range(len(picture)) if picture[i] != s.english_picture[i]]
            raise Failure("%s: the grid as in English" % name, "%d pixels differ, the first at (%d, %d)"
                          % (len(differ), differ[0] % 382, differ[0] // 382))
        s.keys(main, "ctrl+q")
        wait_for("quorl to exit", lambda: s.app.poll() is not None, timeout=10)
    return step


def language_steps():
    """The program in each language, one step a language."""
    return [("an X server of its own", Session.start_x),
            *(("the program in %s" % row[0], check_language(*row)) for row in LANGUAGES)]


EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


# The environment, then the words --help begins with, ours and Qt's.
ENGLISH_HELP = ("Runs the B3/S23 cellular automaton on a grid of 1001 x 1001 cells.", "Options:")
FRENCH_HELP = ("Fait tourner l\u2019automate cellulaire B3/S23", "Options :")
HELP_LANGUAGES = [
    ({"LANG": "C"}, *ENGLISH_HELP),
    ({"LANG": "de_DE.UTF-8"}, "F\u00fchrt den zellul\u00e4ren Automaten B3/S23", "Optionen:"),
    ({"LANGUAGE": "fr:de", "LANG": "de_DE.UTF-8"}, *FRENCH_HELP),
    ({"LANGUAGE": "pt_BR:fr", "LANG": "de_DE.UTF-8"}, *FRENCH_HELP),  # one it does not speak comes first
    ({"LANGUAGE": "en_GB:de", "LANG": "de_DE.UTF-8"}, *ENGLISH_HELP),  # English preferred to German
    ({"LC_ALL": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, *FRENCH_HELP),
    ({"LC_MESSAGES": "ar_EG.UTF-8", "LANG": "de_DE.UTF-8"},
     "\u064a\u0634\u063a\u0651\u0644 \u0627\u0644\u0623\u062a\u0645\u062a\u0629", "\u062e\u064a\u0627\u0631\u0627\u062a:"),
]


def without_display(s):
    """The run's environment without a window system of any kind."""
    return {name: value for name, value in s.env.items() if name not in ("DISPLAY", "QT_QPA_PLATFORM")}


def answer_without_display(version):
    """The command line answered with no display of any kind. Were the
    answers and the usage errors given after the toolkit's application
    object is made, it would abort here."""
    def step(s):
        env = without_display(s)
        cases = [
            (["--version"], 0, lambda out: out.strip() == "quorl " + version),
            (["-v"], 0, lambda out: out.strip() == "quorl " + version),
            (["--help"], 0, lambda out: "[file]" in out and "--version" in out and "help-all" not in out),
            (["-x"], 1, None),
            (["--help-all"], 1, None),  # not offered: no list of the toolkit's options without a display
            (["a.qrl", "b.qrl"], 1, None),
            ([""], 1, None),
            (["-platform"], 1, None),
        ]
        for arguments, status, shows in cases:
            answer = programs.run([s.quorl, *arguments], env=env, capture_output=True, text=True, timeout=20)
            said = "printed %r and %r and ended with %d" % (answer.stdout, answer.stderr, answer.returncode)
            if answer.returncode != status or shows and not shows(answer.stdout):
                raise Failure("quorl %r to end with %d%s" % (arguments, status, " and print its answer" if shows else ""),
                              said)
            if status != 0 and (answer.stdout or not answer.stderr.startswith("quorl: ") or
                                "--help" not in answer.stderr):
                raise Failure("quorl %r's usage error told on the error output with a pointer to --help" % arguments,
                              said)
    return step


def help_in_languages(s):
    """The help in the first language of the environment that the program
    speaks, with Qt's own words in the same language."""
    env = without_display(s)
    for variables, description, options in HELP_LANGUAGES:
        answer = programs.run([s.quorl, "--help"], env=dict(env, **variables), capture_output=True, text=True,
                              timeout=20)
        if answer.returncode != 0 or description not in answer.stdout or options not in answer.stdout.splitlines():
            raise Failure("quorl --help with %r to print %r and %r, and end with 0" % (variables, description, options),
                          "printed %r and ended with %d" % (answer.stdout, answer.returncode))


def open_from_command_line(s):
    """quorl FILE opens the file, centred in the 37 x 32 start grid: the
    glider's box starts at cell (18, 15)."""
    s.start_quorl(os.path.join(EXAMPLES, "glider.rle"))
    s.find_surface()
    glider = [".o.", "..o", "ooo"]
    def shows_glider():
        sc = s.screen()
        return all(s.grid.cell_colour(sc, 18 + x, 15 + y) == (RED if glider[y][x] == "o" else GRID)
                   for x in range(3) for y in range(3)) and live_cells(s, sc) == 5
    wait_for("the glider from the command line", shows_glider)
    s.keys(s.main_window(), "ctrl+q")
    wait_for("quorl to exit", lambda: s.app.poll() is not None, timeout=10)


def refuse_from_command_line(s):
    """A file it cannot open: the message stands over the main window, where
    the window manager placed it, as every other message does."""
    s.start_quorl(os.path.join(s.tmp, "no-such-folder", "glider.rle"))
    main = s.main_window()
    box = wait_for("the message about the missing file",
                   lambda: [w for w in s.windows("^quorl$") if w != main], timeout=20)[0]
    x, y, w, h = s.geometry(box)
    mx, my, mw, mh = s.geometry(main)
    if not (mx <= x + w // 2 < mx + mw and my <= y + h // 2 < my + mh):
        raise Failure("the message about the file on the command line over the main window at %d, %d" % (mx, my),
                      "the message at %d, %d" % (x, y))
    s.keys(box, "Return")
    wait_for("the message to close", lambda: box not in s.visible_windows(), timeout=3)
    s.keys(main, "ctrl+q")
    wait_for("quorl to exit", lambda: s.app.poll() is not None, timeout=10)


def command_line_steps(version):
    """The command line answered with no display of any kind, and quorl FILE
    opening the file, on the X server that the steps before started."""
    return [
        ("the command line answered without a display", answer_without_display(version)),
        ("--help in the user's language", help_in_languages),
        ("quorl FILE opens the file", open_from_command_line),
        ("quorl FILE's message over the main window", refuse_from_command_line),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quorl")
    parser.add_argument("out")
    parser.add_argument("--window-manager")
    parser.add_argument("--version")
    parser.add_argument("--languages", action="store_true")
    options = parser.parse_args()
    out = options.out
    os.makedirs(out, exist_ok=True)
    session = Session(os.path.abspath(options.quorl), out, options.window_manager)
    steps = language_steps() if options.languages else main_path_steps()
    if options.version:
        steps += command_line_steps(options.version)
    try:
        passed = run_steps("e2e", steps, session)
    finally:
        session.stop_all()
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())

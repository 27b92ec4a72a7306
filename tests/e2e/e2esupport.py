"""What the end-to-end suites share: the grid's colours and sizes, a failure
that tells what was expected and what was seen, bounded polling for a state,
a screenshot's pixels, a saved pattern file read back, named steps that
each report, and what a failed Qt Test program said.
"""

import os
import re
import signal
import traceback

from displayservers import poll
import programs

GRID = (240, 240, 240)  # an empty cell's outline
RED = (255, 0, 0)  # a live cell
WHITE = (255, 255, 255)  # the surface around the cells
SIDE = 1001
# The pace of keys sent one after another, as a person types them: each
# key's effect is waited for by the step that needs it.
KEY_PACE_S = 0.05
PATTERN_SIZE = SIDE * SIDE


class Failure(Exception):
    """A state the program should have reached and did not: what was
    expected and, where the check knows it, what was seen instead."""

    def __init__(self, expected, seen=None):
        super().__init__(expected if seen is None else "%s; seen: %s" % (expected, seen))
        self.expected = expected
        self.seen = seen


class LeftOut(Exception):
    """A step that cannot run here, for the reason given: told, and counted
    apart from the steps that passed."""


def wait_for(what, check, timeout=15.0):
    """Polls check() until it gives something true, for at most timeout
    seconds, and gives that; fails with what was waited for."""
    return poll(what, check, timeout, lambda _: Failure("%s within %g s" % (what, timeout)))


class Screenshot:
    """A binary PPM of a whole screen: "P6", width, height and the largest
    value, each after white space, one white space byte, then RGB bytes."""

    def __init__(self, data):
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6":
            raise Failure("a binary PPM screenshot", "data starting %r" % data[:16])
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]
        self.left = self.top = 0  # where a picture of part of the screen starts on it

    def at(self, x, y):
        """The colour of the screen's pixel (x, y)."""
        i = 3 * ((y - self.top) * self.width + x - self.left)
        return tuple(self.pixels[i:i + 3])


class Grid:
    """The drawing surface as a screenshot shows it: its top-left corner in
    logical pixels and the screen's scale, cells of the given size. Cell (x, y)
    is an outline of 2h + 1 pixels around (size x, size y), h = size / 2 - 1
    rounded, its inside white: red where the cell lives, light grey where not."""

    def __init__(self, origin, scale=1, size=10):
        self.origin = origin
        self.scale = scale
        self.size = size
        self.half = round(size / 2 - 1)

    def pixel(self, screen, x, y):
        """The colour of the surface's logical pixel (x, y): the screen pixel at its middle."""
        return screen.at(int(self.scale * (self.origin[0] + x + 0.5)), int(self.scale * (self.origin[1] + y + 0.5)))

    def cell_colour(self, screen, x, y):
        """The colour of cell (x, y)'s outline at its top-left corner."""
        return self.pixel(screen, self.size * x - self.half, self.size * y - self.half)

    def cell_shown(self, screen, x, y):
        """The colour cell (x, y) is drawn in, whole: its corner and the
        middles of its four edges in one colour of a cell, its inside
        white; None where any of them is not."""
        cx, cy, h = self.size * x, self.size * y, self.half
        colours = {self.pixel(screen, px, py) for px, py in (
            (cx - h, cy - h), (cx - h, cy), (cx + h, cy), (cx, cy - h), (cx, cy + h))}
        if len(colours) != 1 or self.pixel(screen, cx, cy) != WHITE:
            return None
        colour = colours.pop()
        return colour if colour in (RED, GRID) else None

    def differences(self, screen, cells, max_x, max_y, limit=6):
        """Up to limit cells of 1..max_x by 1..max_y not drawn whole in the
        colour of their state in cells (a grid image)."""
        wrong = []
        for y in range(1, max_y + 1):
            for x in range(1, max_x + 1):
                if self.cell_shown(screen, x, y) != (RED if cells[x + SIDE * y] == 1 else GRID):
                    wrong.append((x, y))
                    if len(wrong) >= limit:
                        return wrong
        return wrong

    def broken_cells(self, screen, max_x, max_y, hidden=()):
        """The cells of 1..max_x by 1..max_y not drawn whole, but for those hidden."""
        return [(x, y) for y in range(1, max_y + 1) for x in range(1, max_x + 1)
                if (x, y) not in hidden and self.cell_shown(screen, x, y) is None]

    def live_cells(self, screen, max_x, max_y, hidden=()):
        """The cells of 1..max_x by 1..max_y shown alive, but for those hidden."""
        return [(x, y) for y in range(1, max_y + 1) for x in range(1, max_x + 1)
                if (x, y) not in hidden and self.cell_colour(screen, x, y) == RED]


def find_grid(screen, left, top, height, scale=1, size=10):
    """The surface in a window whose inside starts at the logical pixel
    (left, top): found by cell (1, 1)'s outline, whose top edge starts
    size - h pixels into it, h as in Grid. None while it is not drawn."""
    corner = size - round(size / 2 - 1)
    for row in range(int(top), min(int(top + height), int(screen.height / scale) - 1)):
        found = Grid((left, row - corner), scale, size)
        if found.cell_colour(screen, 1, 1) == GRID and found.pixel(screen, corner + size - 2, corner) == GRID:
            return found
    return None


class XClient:
    """The program's windows on an X server, read through xdotool and
    xwininfo; self.env reaches the server."""

    def xdotool(self, *args):
        return programs.run(["xdotool", *args], env=self.env, capture_output=True, text=True).stdout.strip()

    def windows(self, name):
        """The shown windows whose title matches the pattern, letter case
        included: xdotool ignores case, which would take the message box
        "quorl" for the main window "Quorl"."""
        found = self.xdotool("search", "--onlyvisible", "--name", name)
        return [w for w in (found.split() if found else [])
                if re.search(name, self.xdotool("getwindowname", w) or "")]

    def geometry(self, window):
        """The window's inside on the screen: x, y, width, height. (xwininfo, since
        xdotool counts a window manager's frame offset twice.)"""
        info = programs.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True).stdout
        field = lambda name: int(info.split(name + ":")[1].split()[0]) if name + ":" in info else 0
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def visible_windows(self):
        """Every mapped window of the program: the main window, dialogs, menus, popups;
        not the windows inside them (the grid's own), which are parts of one."""
        found = self.xdotool("search", "--onlyvisible", "--classname", "quorl")
        windows = found.split() if found else []
        ids = {int(window) for window in windows}
        return [window for window in windows if self.parent(window) not in ids]

    def parent(self, window):
        """The window that holds this one, as a number."""
        out = programs.run(["xwininfo", "-children", "-id", window], env=self.env,
                           capture_output=True, text=True).stdout
        for line in out.splitlines():
            if line.strip().startswith("Parent window id:"):
                return int(line.split(":")[1].split()[0], 16)
        return None


def generation(cells, max_x, max_y):
    """B3/S23 on the extent 1..max_x by 1..max_y; the cells around it are frozen."""
    live = lambda b: b in (1, 3)
    old = bytes(cells)
    for y in range(1, max_y + 1):
        for x in range(1, max_x + 1):
            n = 0
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    if (dx or dy) and live(old[x + dx + SIDE * (y + dy)]):
                        n += 1
            i = x + SIDE * y
            if old[i] == 1 and n not in (2, 3):
                cells[i] = 0
            elif old[i] == 0 and n == 3:
                cells[i] = 1


def generations_between(start, end, max_x, max_y, limit, compared=None):
    """The fewest generations that take grid image start to end, at most
    limit, comparing only the cells at the indices `compared` where given;
    None when none does."""
    cells = bytearray(start)
    for generations in range(1, limit + 1):
        generation(cells, max_x, max_y)
        if cells == end if compared is None else all(cells[i] == end[i] for i in compared):
            return generations
    return None


def find_grid_on_screen(screen, scale=1, size=10, first=GRID, second=GRID):
    """The surface wherever it is on the screen, at a whole scale: found by
    the top edges of cells (1, 1) and (2, 1), drawn in the colours first
    and second. None while they are not shown."""
    edge = 2 * round(size / 2 - 1) + 1
    scaled = lambda colour, pixels: bytes(colour) * (pixels * scale)
    edges = scaled(WHITE, 1) + scaled(first, edge) + scaled(WHITE, size - edge) + scaled(second, edge) + \
        scaled(WHITE, 1)
    at = screen.pixels.find(edges)
    while at >= 0 and at % 3:
        at = screen.pixels.find(edges, at + 1)
    if at < 0:
        return None
    pixel = at // 3 + scale  # the top-left screen pixel of cell (1, 1)'s outline
    corner = size - round(size / 2 - 1)
    return Grid(((pixel % screen.width) / scale - corner, (pixel // screen.width) / scale - corner), scale, size)


def choose_file(s, path, **typing):
    """Types the full path into the file chooser's name box and presses
    Enter: the chooser waited for, then for its closing. The session gives
    its chooser (s.file_chooser(), None while none is shown) and types into
    it (s.type_path(chooser, path, **typing))."""
    chooser = wait_for("the file chooser", s.file_chooser)
    s.type_path(chooser, path, **typing)
    wait_for("the chooser to close", lambda: s.file_chooser() != chooser)


def read_pattern(path):
    """A saved grid image, which must be exactly 1,002,001 bytes long: a byte
    more is read, so that a longer file is caught too."""
    with open(path, "rb") as f:
        data = f.read(PATTERN_SIZE + 1)
    if len(data) != PATTERN_SIZE:
        raise Failure("%s %d bytes long" % (path, PATTERN_SIZE), "%d bytes or more" % len(data)
                      if len(data) > PATTERN_SIZE else "%d bytes" % len(data))
    return data


def print_test_failures(log_path):
    """Prints what a failed Qt Test program said, so that a run that keeps
    only this script's output still shows why."""
    with open(log_path, errors="replace") as log:
        lines = log.read().splitlines()
    reported = [i for i, line in enumerate(lines) if line.startswith(("FAIL!", "XPASS", "QFATAL"))]
    for i in reported:
        print("\n".join("  " + line for line in lines[i:i + 2]))
    if not reported:
        print("\n".join("  " + line for line in lines[-20:]))


def stopped_when_ended_from_outside():
    """A list for the running sessions, each stopped, servers and all, when
    the suite is ended from outside (a time limit), before it exits."""
    running = []

    def ended(*_):
        for session in running:
            session.stop()
        os._exit(143)
    signal.signal(signal.SIGTERM, ended)
    return running


def run_steps(suite, steps, session):
    """Runs the (name, step) pairs in order with the session, each reporting
    that it passed, or that it failed: what was expected, what was seen (the
    failure's own account, else session.describe_screen()) and the
    screenshot session.shot(name) took. A failed step ends the run, since
    every later step starts from the state it should have left. A step may
    be left out where it cannot run (LeftOut). Returns whether no step
    failed."""
    left_out = 0
    for number, (name, step) in enumerate(steps, 1):
        try:
            step(session)
        except LeftOut as reason:
            print("%s step %d, %s: left out (%s)" % (suite, number, name, reason), flush=True)
            left_out += 1
            continue
        except Exception as error:  # every failure is reported with its picture
            traceback.print_exc()
            if isinstance(error, Failure):
                expected, seen = error.expected, error.seen
            else:
                expected, seen = "the step to run to its end", "%s: %s" % (type(error).__name__, error)
            if seen is None:
                try:
                    seen = session.describe_screen()
                except Exception as description_error:  # the failure being reported matters more
                    seen = "nothing known (%s)" % description_error
            picture = session.shot("step-%02d-failed" % number)
            print("%s step %d, %s: failed\n  expected: %s\n  seen: %s\n  screenshot: %s"
                  % (suite, number, name, expected, seen, picture or "none could be taken"))
            print("%s: %d passed, 1 failed (step %d, %s), %d left out, %d not run"
                  % (suite, number - 1 - left_out, number, name, left_out, len(steps) - number))
            return False
        print("%s step %d, %s: passed" % (suite, number, name), flush=True)
    print("%s: %d passed, 0 failed, %d left out" % (suite, len(steps) - left_out, left_out))
    return True

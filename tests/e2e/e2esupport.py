"""What the end-to-end suites share: the grid's colours and sizes, a failure
that tells what was expected and what was seen, bounded polling for a state,
a screenshot's pixels, a saved pattern file read back, named steps that
each report, and what a failed Qt Test program said.
"""

import os
import sys
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from displayservers import poll  # noqa: E402

GRID = (240, 240, 240)  # an empty cell's outline
RED = (255, 0, 0)  # a live cell
WHITE = (255, 255, 255)  # the surface around the cells
SIDE = 1001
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

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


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

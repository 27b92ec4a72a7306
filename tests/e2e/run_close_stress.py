#!/usr/bin/env python3
"""The real program started and ended many times on headless sway, driven by
the keyboard alone as a user would: the splash handed over by a key, the file
chooser, Preferences and About opened and closed, the system-information
message answered, the grid filled by New and run by the menus' access keys, and
Exit while it runs. Every
round must end cleanly: status 0, no complaint of the toolkit on standard
error, and the process gone at once after Exit.

    run_close_stress.py QUORL OUTPUT [--rounds N]

Rounds alternate between English and Arabic. Prints the times from Ctrl+Q
to the process's end. (weston takes no made-up input, so it has no round.)
"""

import argparse
import os
import subprocess
import sys
import time

from displayservers import DisplayServer, poll
import programs
from e2esupport import Failure


# What the toolkit prints when a window goes while a frame's answer is on its way.
COMPLAINTS = ("QMutex", "QWaitCondition", "QThread: Destroyed")

# The access keys of each language: the Edit menu and Preferences, the Quorl
# menu, About and Go.
KEYS = {
    "C.UTF-8": {"edit": "e", "preferences": "p", "quorl": "q", "about": "a", "go": "g"},
    "ar_EG.UTF-8": {"edit": "\u062a", "preferences": "\u0627", "quorl": "q", "about": "\u0648", "go": "\u062a"},
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quorl")
    parser.add_argument("out")
    parser.add_argument("--rounds", type=int, default=50)
    arguments = parser.parse_args()
    os.makedirs(arguments.out, exist_ok=True)
    server = DisplayServer("sway", 1920, 1080, arguments.out).start()
    try:
        quorl = server.runnable(arguments.quorl)

        def views():
            return [name for name, _ in server.sway_windows()]

        def keys(*typed):
            done = programs.run(server.run_as(["wtype", "-s", "150", "-d", "40", *typed]), env=server.env,
                                capture_output=True)
            if done.returncode != 0:
                raise Failure("wtype failed: " + done.stderr.decode(errors="replace"))

        def screen():
            return programs.run(server.run_as(["grim", "-"]), env=server.env, capture_output=True).stdout

        def access(menu, item):
            keys("-M", "alt", menu, "-m", "alt", item)

        def windows(count, what):
            poll(what, lambda: len(views()) == count, 10, Failure)

        after_key = []
        for round_ in range(arguments.rounds):
            language = list(KEYS)[round_ % len(KEYS)]
            key = KEYS[language]
            log = os.path.join(arguments.out, "quorl-%d.log" % round_)
            env = dict(server.env, LANG=language, LANGUAGE="", LC_ALL="")
            app = programs.start(server.run_as([quorl]), env=env, stdout=subprocess.DEVNULL, stderr=open(log, "w"))
            windows(1, "the splash")
            keys("x")
            poll("the main window", lambda: views() == ["Quorl"], 20, Failure)
            keys("-M", "ctrl", "-k", "o", "-m", "ctrl")
            windows(2, "the file chooser")
            keys("-k", "Escape")
            windows(1, "the chooser to close")
            access(key["edit"], key["preferences"])
            windows(2, "Preferences")
            keys("-k", "Escape")
            windows(1, "Preferences to close")
            access(key["quorl"], key["about"])
            windows(2, "About")
            keys("-k", "Tab", "-k", "space")
            windows(3, "the system-information message")
            keys("-k", "Return")
            windows(2, "the message to close")
            keys("-k", "Escape")
            windows(1, "About to close")
            # A grid filled by New, then Go: Exit comes while the grid runs.
            keys("-M", "ctrl", "-k", "n", "-m", "ctrl")
            access(key["quorl"], key["go"])
            first = screen()
            poll("the grid to run", lambda: screen() != first, 10, Failure)
            keys("-M", "ctrl", "-k", "q", "-m", "ctrl")
            sent = time.monotonic()
            try:
                app.wait(5)
            except subprocess.TimeoutExpired:
                app.kill()
                raise Failure("round %d (%s): the process lives on after Exit" % (round_, language))
            after_key.append(time.monotonic() - sent)
            if views():
                raise Failure("round %d (%s): a window outlives the process" % (round_, language))
            with open(log) as f:
                said = f.read()
            if app.returncode != 0 or any(complaint in said for complaint in COMPLAINTS):
                raise Failure("round %d (%s): status %d, %s" % (round_, language, app.returncode, said[-1000:]))
        after_key.sort()
        print("close stress on sway: %d rounds clean; the process ended %.3f s after Ctrl+Q at the median, "
              "%.3f s at the most" % (len(after_key), after_key[len(after_key) // 2], after_key[-1]))
    finally:
        server.stop()


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("close stress: " + str(failure), file=sys.stderr)
        sys.exit(1)

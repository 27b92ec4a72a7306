#!/usr/bin/env python3
"""Runs Qt Test programs on a private X server of a given size, under a
window manager, so that a maximised window covers the whole screen; with
--without-shared-memory, on a server without the MIT-SHM extension, as a
server on another machine is; with --two-scales, on two monitors side by
side, the first at a scale of 1 (1920 x 1080) and the second, which the rest
of the width holds, at a scale of 2.

Usage: run_on_screen.py [--without-shared-memory] [--two-scales] WIDTHxHEIGHT OUTPUT_FOLDER TEST_BINARY...
"""

import os
import subprocess
import sys

from displayservers import DisplayServer, ServerFailure
import programs
from e2esupport import print_test_failures


def main():
    arguments = sys.argv[1:]
    options = ["-extension", "MIT-SHM"] if "--without-shared-memory" in arguments else []
    two_scales = "--two-scales" in arguments
    arguments = [a for a in arguments if a not in ("--without-shared-memory", "--two-scales")]
    width, height = (int(n) for n in arguments[0].split("x"))
    out = os.path.abspath(arguments[1])
    os.makedirs(out, exist_ok=True)
    server = None
    failed = []
    try:
        server = DisplayServer("xvfb", width, height, out, window_manager="openbox", server_options=options).start()
        env = dict(server.env)
        if two_scales:
            # Sizes in millimetres at about 96 dots an inch.
            for monitor in ("A 1920/508x1080/286+0+0", "B %d/%dx%d/%d+1920+0" % (width - 1920, (width - 1920) * 254 // 960,
                                                                               height, height * 254 // 960)):
                programs.run(["xrandr", "--setmonitor", *monitor.split(), "none"], env=env, check=True,
                             capture_output=True)
            env["QT_SCREEN_SCALE_FACTORS"] = "A=1;B=2;screen=1"
        for test in arguments[2:]:
            name = os.path.basename(test)
            with open(os.path.join(out, name + ".log"), "w") as log:
                done = programs.run([test], env=env, stdout=log, stderr=subprocess.STDOUT, timeout=240)
            print("%s %s on a %dx%d X screen" % (name, "passed" if done.returncode == 0 else "failed", width, height))
            if done.returncode != 0:
                failed.append(name)
                print_test_failures(log.name)
    except (ServerFailure, subprocess.TimeoutExpired) as error:
        print("the tests could not run: %s" % error)
        return 1
    finally:
        if server:
            server.stop()
    if failed:
        print("failed: %s (logs in %s)" % (", ".join(failed), out))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

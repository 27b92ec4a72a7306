#!/usr/bin/env python3
"""Starts the programs that the tests, the display servers and the
benchmarks run, each looked for first: one that is missing ends the script
with one line naming the Debian package that brings it, where Python would
print a traceback (or, past runuser, the program would end with status 127
and the suite would fail further on for a reason of its own).

run() and start() take what subprocess.run() and subprocess.Popen() take.
From a shell: programs.py PROGRAM... checks the programs alone, silent when
all are there, else the one line and status 1.
"""

import os
import shutil
import subprocess
import sys

# Each program the suites, the harness and the benchmarks run, and its package.
PACKAGES = {
    "Xvfb": "xvfb",
    "openbox": "openbox",
    "xdotool": "xdotool",
    "xprop": "x11-utils",
    "xwininfo": "x11-utils",
    "xrandr": "x11-xserver-utils",
    "xclip": "xclip",
    "import": "imagemagick",
    "convert": "imagemagick",
    "weston": "weston",
    "weston-screenshooter": "weston",
    "sway": "sway",
    "swaymsg": "sway",
    "grim": "grim",
    "wtype": "wtype",
    "kwin_wayland": "kwin-wayland",
    "mutter": "mutter",
    "dbus-daemon": "dbus-daemon",
    "useradd": "passwd",
    "runuser": "util-linux",
    "unshare": "util-linux",
    "lintian": "lintian",
    "dpkg-deb": "dpkg",
}


class MissingProgram(SystemExit):
    """Ends the script with its message and status 1. A SystemExit, so that
    no step reports it as a failure of the program under test: the cleanup
    of every finally block still runs, and nothing prints a traceback."""

    def __init__(self, program):
        package = PACKAGES.get(os.path.basename(program))
        if package:
            message = "%s is missing: Debian's package %s brings it (apt-get install %s)" % (program, package, package)
        else:
            message = "%s is missing: no such program" % program
        super().__init__(message)


def started_program(command):
    """The program the command starts, past the runuser and env in front of
    it that run it as another user (displayservers.DisplayServer.run_as)."""
    words = list(command)
    if words and os.path.basename(words[0]) == "runuser" and "--" in words:
        words = words[words.index("--") + 1:]
    if words and os.path.basename(words[0]) == "env":
        words = words[1:]
        while words and "=" in words[0] and not words[0].startswith("-"):
            words = words[1:]
    return words[0] if words else command[0]


def require(programs, env=None):
    """Ends the script, naming the package, at the first of the programs not
    found on env's PATH (or, for a path, not there and executable)."""
    path = (env if env is not None else os.environ).get("PATH", os.defpath)
    for program in programs:
        if shutil.which(program, path=path) is None:
            raise MissingProgram(program)


def run(command, **options):
    """subprocess.run(command, **options) once every program it starts is there."""
    require((command[0], started_program(command)), options.get("env"))
    return subprocess.run(command, **options)


def start(command, **options):
    """subprocess.Popen(command, **options) once every program it starts is there."""
    require((command[0], started_program(command)), options.get("env"))
    return subprocess.Popen(command, **options)


if __name__ == "__main__":
    require(sys.argv[1:])

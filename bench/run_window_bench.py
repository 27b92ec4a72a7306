#!/usr/bin/env python3
"""Runs the window benchmark on each display server and screen size, three
times each, and prints the medians in one table: generations a second,
frames shown a second, and processor time per generation, the program's
and the display server's.

Usage: run_window_bench.py WINDOW_BENCH_BINARY [--only KIND]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from displayservers import DisplayServer, ServerFailure  # noqa: E402

SCREENS = [
    ("weston", 1920, 1080), ("weston", 3840, 2160),
    ("sway", 1920, 1080), ("sway", 3840, 2160),
    ("xvfb", 1920, 1080), ("xvfb", 3840, 2160), ("xvfb", 7680, 4320), ("xvfb", 5120, 5120),
]
RUNS = 3


def measure(binary, kind, width, height, logs):
    """One run on a fresh server: the figures line's numbers, or None."""
    # weston as a user would start it headless: without a renderer.
    server = DisplayServer(kind, width, height, logs, screenshots=False).start()
    try:
        result = subprocess.run(server.run_as([server.runnable(binary), str(server.server_pid())]), env=server.env,
                                capture_output=True, text=True, timeout=120)
        lines = [line for line in result.stdout.splitlines() if line.startswith("figures ")]
        if result.returncode != 0 or not lines:
            print("  %s %dx%d: the benchmark ended with %d: %s" % (kind, width, height, result.returncode,
                                                                   result.stderr.strip()[-300:]), file=sys.stderr)
            return None
        return [float(field) for field in lines[0].split()[1:]]
    finally:
        server.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--only")
    options = parser.parse_args()
    binary = os.path.abspath(options.binary)
    logs = tempfile.mkdtemp(prefix="quorl-window-bench-")
    rows = []
    for kind, width, height in SCREENS:
        if options.only and options.only != kind:
            continue
        runs = []
        for _ in range(RUNS):
            try:
                figures = measure(binary, kind, width, height, logs)
            except (ServerFailure, subprocess.TimeoutExpired) as error:
                print("  %s %dx%d: %s" % (kind, width, height, error), file=sys.stderr)
                figures = None
            if figures:
                runs.append(figures)
                print("  %s %dx%d run: %s" % (kind, width, height, " ".join("%g" % f for f in figures)), flush=True)
        rows.append((kind, width, height, runs))

    print()
    print("Medians of %d runs, cell size 5, a 0.5 soup settled for 100 generations, 5 s each:" % RUNS)
    print("| server | screen | surface | extent | generations/s | frames shown/s | our CPU/gen (ms) | server CPU/gen (ms) |")
    print("|---|---|---|---|---|---|---|---|")
    failed = False
    for kind, width, height, runs in rows:
        if not runs:
            print("| %s | %d x %d | failed | | | | | |" % (kind, width, height))
            failed = True
            continue
        median = [statistics.median(run[i] for run in runs) for i in range(8)]
        print("| %s | %d x %d | %d x %d | %d x %d | %.1f | %.1f | %.2f | %.2f |" % (
            kind, width, height, *median[:4], *median[4:]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

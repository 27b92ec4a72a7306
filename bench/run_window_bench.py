#!/usr/bin/env python3
"""Starts Xvfb on a free display with a 3840 x 2160 screen and runs the
window benchmark on it.

Usage: run_window_bench.py WINDOW_BENCH_BINARY
"""

import os
import subprocess
import sys
import tempfile


def main():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "3840x2160x24", "-nolisten", "tcp"],
                            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        display = b""
        with os.fdopen(read, "rb") as pipe:
            while not display.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    print("Xvfb did not start", file=sys.stderr)
                    return 1
                display += chunk
        # A home and folders of the run's own: the window reads and writes none of the user's.
        with tempfile.TemporaryDirectory(prefix="quorl-bench-") as home:
            folders = {name: os.path.join(home, name.lower()) for name in
                       ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR")}
            for folder in folders.values():
                os.mkdir(folder, 0o700)
            env = dict(os.environ, **folders, HOME=home, DISPLAY=":" + display.decode().strip(), QT_QPA_PLATFORM="xcb")
            return subprocess.run([sys.argv[1]], env=env).returncode
    finally:
        xvfb.terminate()
        xvfb.wait(5)


if __name__ == "__main__":
    sys.exit(main())

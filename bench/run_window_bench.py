#!/usr/bin/env python3
"""Runs the window benchmark on each display server and screen size, at cell
sizes 10 and 5, three times each, and prints the medians in one table: which
way the grid is shown (the program's own window buffers or Qt's backing
store), ticks (generations) a second, frames shown a second, and processor
time per generation, the program's and the display server's. On Xvfb, with python3-xlib, an X DAMAGE
client also counts from outside the frames that reach the screen (runs of
damage drawn top to bottom, covering half the surface or more, and the 95th
percentile of the gaps between them), times the File menu opened by its
key while the grid runs and again once it is stopped (what Qt's menu takes
on its own), from the XTEST key to the first damage of the menu's window,
and times presses on the stopped grid from the XTEST press to the first
damage after it. On Wayland
the frames are counted from the protocol log (WAYLAND_DEBUG=client): the
commits of the grid's surface (the window's own where the grid has none)
whose damage covers half of it or more, and the damage a commit of that
surface carries. On sway, run as root with perf, the frames the compositor
itself draws are counted too: its output commits, through a uprobe on
wlr_output_commit in libwlroots, added for the run and removed after it; a
commit that the compositor replaces before it draws is no frame. Where the
probe cannot be had, the bench says why and counts the surface's commits
instead, and the table says which it counted.

With --compare OTHER_BINARY, a window benchmark of another build runs in
turn with this one on each screen, one run right after the other, and its
rows follow this build's in the same table.

--scale N gives sway's output that scale (Xvfb's windows take
QT_SCALE_FACTOR from the environment).

Usage: run_window_bench.py WINDOW_BENCH_BINARY [--compare OTHER_BINARY] [--only KIND] [--size WxH]
                           [--cell-size N] [--runs N] [--scale N]
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from displayservers import DisplayServer, ServerFailure
import programs

SCREENS = [
    ("weston", 1920, 1080), ("weston", 3840, 2160),
    ("sway", 1920, 1080), ("sway", 3840, 2160),
    ("xvfb", 1920, 1080), ("xvfb", 3840, 2160), ("xvfb", 7680, 4320), ("xvfb", 5120, 5120),
]
CELL_SIZES = [10, 5]
RUNS = 3


# Damage that comes within this long of the last belongs to the same frame.
FRAME_GAP_S = 0.006
CLICKS = 15
MENU_OPENINGS = 5


class DamageWatcher:
    """The damage of the X screen, with the monotonic time it came."""

    def __init__(self, display_name):
        from Xlib import X, display
        from Xlib.ext import damage
        self.display = display.Display(display_name)
        # A window may be gone, or be one that holds no pixels, before its
        # damage is asked for: the error says nothing worth printing.
        self.display.set_error_handler(lambda error, request: None)
        self.display.damage_query_version()
        root = self.display.screen().root
        # The box around what changed since the last look, and nothing more
        # until the next look: few enough events to keep up with any frame
        # rate. A frame is drawn top to bottom, so that a box that starts
        # above the last begins the next frame, even where the server is
        # never idle between frames.
        self.damage = root.damage_create(damage.DamageReportBoundingBox)
        # Every popup window made on the screen (a menu is one of its own)
        # reports its first drawing since the last look, and each time it is
        # mapped. The main window is left alone: the server would keep the
        # region of its every frame twice over.
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.window_level = damage.DamageReportNonEmpty
        self.mapped = []  # (seconds, window id)
        self.window_drawn = []  # (seconds, window id)
        self.display.sync()
        self.event_type = self.display.extension_event.DamageNotify
        self.create_notify, self.map_notify = X.CreateNotify, X.MapNotify
        self.events = []  # (seconds, top, area)
        self.lock = threading.Lock()
        self.came = threading.Condition(self.lock)
        self.done = False
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def watch(self):
        while not self.done:
            try:
                event = self.display.next_event()
            except Exception:  # the server went
                return
            now = time.monotonic()
            if event.type == self.event_type and event.damage == self.damage:
                area = event.area.width * event.area.height
                with self.lock:
                    self.events.append((now, event.area.y, area))
                    self.came.notify_all()
                self.display.damage_subtract(self.damage)
                self.display.flush()
            elif event.type == self.event_type:
                with self.lock:
                    self.window_drawn.append((now, event.drawable.id))
                    self.came.notify_all()
                self.display.damage_subtract(event.damage)
                self.display.flush()
            elif event.type == self.create_notify and event.override:
                event.window.damage_create(self.window_level)
                self.display.flush()
            elif event.type == self.map_notify:
                with self.lock:
                    self.mapped.append((now, event.window.id))

    def since(self, start):
        with self.lock:
            return [e for e in self.events if e[0] > start]

    def first_after(self, start, timeout):
        """The time of the first damage after start, or None."""
        with self.lock:
            self.came.wait_for(lambda: self.events and self.events[-1][0] > start, timeout)
            later = [e[0] for e in self.events if e[0] > start]
        return later[0] if later else None

    def window_drawn_after(self, start, timeout):
        """The time of the first drawing after start into a window mapped
        after start, or None."""
        def first():
            shown = {window for when, window in self.mapped if when > start}
            return next((when for when, window in self.window_drawn if when > start and window in shown), None)
        with self.lock:
            self.came.wait_for(lambda: first() is not None, timeout)
            return first()

    def frames(self, start, end, full_area):
        """Full frames a second in [start, end] and the 95th percentile gap between them, in ms."""
        bursts = []  # [first time, last time, area, last top]
        for when, top, area in self.since(start):
            if when > end:
                break
            if bursts and when - bursts[-1][1] < FRAME_GAP_S and top >= bursts[-1][3]:
                bursts[-1][1] = when
                bursts[-1][2] += area
                bursts[-1][3] = top
            else:
                bursts.append([when, when, area, top])
        full = [b[0] for b in bursts if b[2] >= full_area / 2]
        gaps = sorted(b - a for a, b in zip(full, full[1:]))
        p95 = gaps[int(0.95 * (len(gaps) - 1))] * 1000 if gaps else 0
        return len(full) / (end - start), p95

    def stop(self):
        self.done = True
        try:
            self.display.close()
        except Exception:
            pass


class CompositorFrames:
    """The frames sway draws: its output commits, counted through a uprobe on
    wlr_output_commit in the libwlroots it runs with. The probe is added once,
    under a name of the bench's own, and removed by remove(); why_not says why
    it could not be had."""

    EVENT_NAME = "quorl_bench_output_commit"

    def __init__(self):
        self.event = None
        self.why_not = None
        try:
            self.library = self.wlroots()
            self.add_probe()
        except (OSError, subprocess.CalledProcessError, RuntimeError) as error:
            self.why_not = str(error)

    @staticmethod
    def wlroots():
        if os.geteuid() != 0:
            raise RuntimeError("a uprobe needs root")
        if not shutil.which("perf"):
            raise RuntimeError("perf is missing (Debian's linux-perf)")
        if not os.path.exists("/sys/kernel/tracing/uprobe_events") and \
                not os.path.exists("/sys/kernel/debug/tracing/uprobe_events"):
            raise RuntimeError("tracefs is not mounted (mount -t tracefs nodev /sys/kernel/tracing)")
        sway = shutil.which("sway")
        linked = subprocess.run(["ldd", sway], capture_output=True, text=True, check=True).stdout if sway else ""
        found = re.search(r"libwlroots\S*\s+=>\s+(\S+)", linked)
        if not found:
            raise RuntimeError("sway's libwlroots was not found")
        return found.group(1)

    def add_probe(self):
        # By the function's address: its name alone also matches the library's
        # own jump slot for it, which would count the library's own calls twice.
        symbols = subprocess.run(["nm", "-D", "--defined-only", self.library], capture_output=True, text=True,
                                 check=True).stdout
        address = next((line.split()[0] for line in symbols.splitlines() if line.endswith(" wlr_output_commit")), None)
        if not address:
            raise RuntimeError("wlr_output_commit is not in " + self.library)
        if not self.listed():
            added = subprocess.run(["perf", "probe", "-q", "-x", self.library, "-a",
                                    "%s=0x%s" % (self.EVENT_NAME, address)], capture_output=True, text=True)
            if added.returncode != 0:
                raise RuntimeError("perf probe: " + (added.stderr or added.stdout).strip()[-200:])
        found = self.listed()
        if not found:
            raise RuntimeError("the probe did not show in perf probe -l")
        self.event = found

    def listed(self):
        """The probe's event, where perf lists it (left by a run that ended early, say)."""
        listed = subprocess.run(["perf", "probe", "-l"], capture_output=True, text=True).stdout
        found = re.search(r"(\S+:%s)\s" % self.EVENT_NAME, listed)
        return found.group(1) if found else None

    def record(self, pid, folder):
        """Starts recording the process's output commits; stop() ends it and gives their times."""
        output = os.path.join(folder, "output-commits.data")
        process = subprocess.Popen(["perf", "record", "-q", "-k", "CLOCK_MONOTONIC", "-e", self.event, "-p", str(pid),
                                    "-o", output], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return process, output

    @staticmethod
    def stop(recording):
        """The monotonic times of the output commits recorded."""
        process, output = recording
        if process.poll() is None:
            process.send_signal(signal.SIGINT)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        listed = subprocess.run(["perf", "script", "-i", output, "-F", "time"], capture_output=True, text=True)
        return [float(word.rstrip(":")) for word in listed.stdout.split() if word.rstrip(":").replace(".", "").isdigit()]

    def remove(self):
        if self.event:
            subprocess.run(["perf", "probe", "-q", "-d", self.event], capture_output=True)
            self.event = None


# The grid's surface is the one made a subsurface, where there is one, else
# the window's own; their requests as the log writes them.
SUBSURFACE = re.compile(r"-> wl_subcompositor@\d+\.get_subsurface\(new id wl_subsurface@\d+, wl_surface@(\d+), ")
WINDOW_SURFACE = re.compile(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@\d+, wl_surface@(\d+)\)")
REQUEST = re.compile(r"^\[\s*([\d.]+)\] +-> wl_surface@(\d+)\.(commit|damage_buffer|damage)\((.*)\)")


def protocol_frames(log, seconds):
    """Frames a second of the grid's surface within the marked span (its
    commits that carry damage: the compositor is handed only what changed, so
    a frame's damage may be any part of the grid), the 95th percentile gap
    between them in ms, its commits a second and the damage a commit carried
    in pixels of the buffer, from a WAYLAND_DEBUG=client log; None without
    the window's surface or the marks."""
    grid = None
    window = None
    counting = False
    damaged = 0
    all_damage = 0
    commits = 0
    full = []
    for line in log:
        if line.startswith("span begins"):
            counting = True
        elif line.startswith("span ends"):
            break
        elif (made := SUBSURFACE.search(line)):
            grid = made.group(1)
        elif window is None and (made := WINDOW_SURFACE.search(line)):
            window = made.group(1)
        elif counting and (request := REQUEST.match(line)) and request.group(2) == (grid or window):
            if request.group(3) == "commit":
                if damaged > 0:
                    full.append(float(request.group(1)))
                commits += 1
                all_damage += damaged
                damaged = 0
            else:
                _, _, width, height = (int(n) for n in request.group(4).split(", "))
                damaged += width * height
    if (grid or window) is None or not counting:
        return None
    gaps = sorted(b - a for a, b in zip(full, full[1:]))
    return (len(full) / seconds, gaps[int(0.95 * (len(gaps) - 1))] if gaps else 0, commits / seconds,
            all_damage / max(commits, 1))


def press_latencies(display_name, watcher, x, y):
    """Milliseconds from each XTEST press near (x, y) to the first damage after it."""
    from Xlib import X, display
    from Xlib.ext import xtest
    presser = display.Display(display_name)
    latencies = []
    try:
        for i in range(CLICKS):
            px, py = x + 23 * (i % 5) - 46, y + 19 * (i // 5) - 19
            xtest.fake_input(presser, X.MotionNotify, x=px, y=py)
            presser.sync()
            time.sleep(0.05)
            start = time.monotonic()
            xtest.fake_input(presser, X.ButtonPress, 1)
            presser.sync()
            shown = watcher.first_after(start, 1.0)
            xtest.fake_input(presser, X.ButtonRelease, 1)
            presser.sync()
            if shown:
                latencies.append((shown - start) * 1000)
            time.sleep(0.1)
    finally:
        presser.close()
    return latencies


def menu_latencies(display_name, watcher, x, y):
    """Milliseconds from each XTEST Alt+F, over the File menu's title at (x,
    y), to the first drawing of the menu's window; Escape twice closes the
    menu and leaves the menu bar."""
    from Xlib import X, XK, display
    from Xlib.ext import xtest
    presser = display.Display(display_name)
    code = {name: presser.keysym_to_keycode(XK.string_to_keysym(name)) for name in ("Alt_L", "f", "Escape")}
    latencies = []
    try:
        xtest.fake_input(presser, X.MotionNotify, x=x, y=y)
        # Without a window manager, the keys go to the window given the focus.
        window = presser.screen().root.query_pointer().child
        presser.set_input_focus(window, X.RevertToParent, X.CurrentTime)
        presser.sync()
        time.sleep(0.2)
        for _ in range(MENU_OPENINGS):
            xtest.fake_input(presser, X.KeyPress, code["Alt_L"])
            start = time.monotonic()
            xtest.fake_input(presser, X.KeyPress, code["f"])
            presser.sync()
            shown = watcher.window_drawn_after(start, 1.0)
            for key in ("f", "Alt_L"):
                xtest.fake_input(presser, X.KeyRelease, code[key])
            if shown:
                latencies.append((shown - start) * 1000)
            presser.sync()
            time.sleep(0.2)
            for _ in range(2):
                xtest.fake_input(presser, X.KeyPress, code["Escape"])
                xtest.fake_input(presser, X.KeyRelease, code["Escape"])
                presser.sync()
                time.sleep(0.1)
            time.sleep(0.2)
    finally:
        presser.close()
    return latencies


def measure(binary, kind, width, height, cell_size, logs, protocol_log=False, compositor_frames=None, scale=1):
    """One run on a fresh server: the figures line's numbers, the frames
    counted from outside (on Wayland only with the protocol log), the press
    latencies, the menu timings, the path shown by and the compositor's own
    frames a second (or None each)."""
    # weston as a user would start it headless: without a renderer.
    server = DisplayServer(kind, width, height, logs, screenshots=False, scale=scale).start()
    watcher = None
    recording = None
    env = server.env
    # Standard error goes to a file: the protocol log outgrows a pipe no one reads until the end.
    errors = tempfile.TemporaryFile(mode="w+")
    try:
        if kind == "xvfb":
            try:
                watcher = DamageWatcher(server.env["DISPLAY"])
            except ImportError:
                print("  python3-xlib is missing: no frames counted from outside", file=sys.stderr)
        elif protocol_log:
            env = dict(server.env, WAYLAND_DEBUG="client")
        elif kind == "sway" and compositor_frames and compositor_frames.event:
            recording = compositor_frames.record(server.server_pid(), server.make_folder("perf"))
        bench = programs.start(server.run_as([server.runnable(binary), str(server.server_pid()), str(cell_size)]),
                               env=env,
                               stdout=subprocess.PIPE, stderr=errors, text=True)
        timer = threading.Timer(120, bench.kill)
        timer.start()
        figures = outside = latencies = path = drawn = None
        span = title = None
        menus = {}
        for line in bench.stdout:
            words = line.split()
            if words[:1] == ["path"]:
                path = words[1]
            elif words[:1] == ["measured"]:
                span = (float(words[1]) / 1000, float(words[2]) / 1000)
            elif words[:1] == ["figures"]:
                figures = [float(field) for field in words[1:]]
                if watcher and span:
                    outside = watcher.frames(*span, figures[0] * figures[1])
            elif words[:1] == ["running"] and watcher:
                title = int(words[1]), int(words[2])
                menus["running"] = menu_latencies(server.env["DISPLAY"], watcher, *title)
            elif words[:1] == ["stopped"] and watcher:
                latencies = press_latencies(server.env["DISPLAY"], watcher, int(words[1]), int(words[2]))
                if title:
                    menus["stopped"] = menu_latencies(server.env["DISPLAY"], watcher, *title)
            elif words[:1] == ["presses"]:
                latencies = [float(w) for w in words[1:]]
        bench.wait()
        timer.cancel()
        if recording:
            times = CompositorFrames.stop(recording)
            recording = None
            if span:
                drawn = sum(1 for when in times if span[0] <= when <= span[1]) / (span[1] - span[0])
        errors.seek(0)
        if bench.returncode != 0 or not figures:
            said = "".join(line for line in errors if not line.startswith("["))
            print("  %s %dx%d: the benchmark ended with %d: %s" % (kind, width, height, bench.returncode,
                                                                   said.strip()[-300:]), file=sys.stderr)
            return None
        if protocol_log and span:
            outside = protocol_frames(errors, span[1] - span[0])
        return figures, outside, latencies, menus, path, drawn
    finally:
        if recording:
            CompositorFrames.stop(recording)
        errors.close()
        if watcher:
            watcher.stop()
        server.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--compare")
    parser.add_argument("--only")
    parser.add_argument("--size")
    parser.add_argument("--cell-size", type=int)
    parser.add_argument("--runs", type=int, default=RUNS)
    parser.add_argument("--scale", type=float, default=1)
    options = parser.parse_args()
    builds = [("this", os.path.abspath(options.binary))]
    if options.compare:
        builds.append(("compared", os.path.abspath(options.compare)))
    logs = tempfile.mkdtemp(prefix="quorl-window-bench-")
    screens = [(kind, width, height, cell_size) for kind, width, height in SCREENS for cell_size in CELL_SIZES
               if not (options.only and options.only != kind or options.size and options.size != "%dx%d" % (width, height)
                       or options.cell_size and options.cell_size != cell_size)]
    compositor_frames = CompositorFrames() if any(kind == "sway" for kind, *_ in screens) else None
    if compositor_frames and compositor_frames.why_not:
        print("  sway's own frames cannot be counted (%s): its column counts the commits of the grid's surface"
              % compositor_frames.why_not, file=sys.stderr)
    rows = []
    try:
        for kind, width, height, cell_size in screens:
            rows += measure_screen(builds, kind, width, height, cell_size, logs, options.runs, compositor_frames,
                                   options.scale if kind == "sway" else 1)
    finally:
        if compositor_frames:
            compositor_frames.remove()

    print()
    print("Medians of %d runs, a 0.5 soup settled for 100 generations, 5 s each; \"outside\" counted by an X "
          "DAMAGE client (frames that change at least half the grid), on Wayland from the protocol log of one "
          "more run (the grid's commits that carry damage, and the damage a commit carries); \"compositor frames\" on sway are its own output commits where a probe "
          "counts them (\"drawn\"), else the surface's commits (\"commits\"):" % options.runs)
    print("| build | server | screen | cell size | shown by | surface | cells | ticks/s | frames shown/s | "
          "outside: frames/s | outside: gap p95 (ms) | compositor frames/s | damage/commit (Mpx) | "
          "press to screen, median (ms) | menu drawn after its key, running, median (ms) | the same, stopped (ms) | "
          "our CPU/gen (ms) | server CPU/gen (ms) |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    failed = False
    for build, kind, width, height, scale, cell_size, runs, outside in rows:
        screen = "%d x %d" % (width, height) + (" at scale %g" % scale if scale != 1 else "")
        if not runs:
            print("| %s | %s | %s | %d | failed |%s" % (build, kind, screen, cell_size, " |" * 13))
            failed = True
            continue
        median = [statistics.median(run[0][i] for run in runs) for i in range(8)]
        presses = [latency for run in runs if run[2] for latency in run[2]]
        menus = {when: [latency for run in runs for latency in run[3].get(when, [])] for when in ("running", "stopped")}
        paths = sorted(set(run[4] or "?" for run in runs))
        drawn = [run[5] for run in runs if run[5] is not None]
        wayland = [o for o in outside if len(o) > 2]
        if drawn:
            frames = "%.1f drawn" % statistics.median(drawn)
        elif wayland:
            frames = "%.1f commits" % statistics.median(o[2] for o in wayland)
        else:
            frames = ""
        print("| %s | %s | %s | %d | %s | %d x %d | %d | %.1f | %.1f | %s | %s | %s | %s | %s | %s | %s | %.2f | "
              "%.2f |" % (
                  build, kind, screen, cell_size, "/".join(paths), median[0], median[1], median[3], *median[4:6],
                  "%.1f" % statistics.median(o[0] for o in outside) if outside else "",
                  "%.1f" % statistics.median(o[1] for o in outside) if outside else "",
                  frames,
                  "%.2f" % (statistics.median(o[3] for o in wayland) / 1e6) if wayland else "",
                  "%.1f" % statistics.median(presses) if presses else "",
                  *("%.1f" % statistics.median(menus[when]) if menus[when] else "" for when in ("running", "stopped")),
                  *median[6:]))
    return 1 if failed else 0


def measure_screen(builds, kind, width, height, cell_size, logs, run_count, compositor_frames, scale):
    """The runs of each build on one screen at one cell size, the builds in
    turn, each run printed as it ends: a row for each build."""
    runs = {build: [] for build, _ in builds}
    outside = {build: [] for build, _ in builds}
    # Writing the protocol log costs the program time of its own: on
    # Wayland the frames are counted in one more run, whose other figures
    # are left out.
    for protocol_log in [False] * run_count + ([True] if kind != "xvfb" else []):
        for build, binary in builds:
            try:
                result = measure(binary, kind, width, height, cell_size, logs, protocol_log, compositor_frames, scale)
            except (ServerFailure, subprocess.TimeoutExpired) as error:
                print("  %s %dx%d: %s" % (kind, width, height, error), file=sys.stderr)
                result = None
            if not result:
                continue
            figures, seen, latencies, menus, path, drawn = result
            if seen:
                outside[build].append(seen)
            if not protocol_log:
                runs[build].append(result)
            print("  %s build, %s %dx%d cell size %d, %s, run%s: %s%s%s%s%s%s" % (
                build, kind, width, height, cell_size, path, " with the protocol log" if protocol_log else "",
                " ".join("%g" % f for f in figures),
                "; from outside %.1f frames/s, gap p95 %.1f ms" % seen[:2] if seen else "",
                "; %.1f commits/s, %.2f Mpx of damage a commit" % (seen[2], seen[3] / 1e6) if seen and len(seen) > 2
                else "",
                "; the compositor drew %.1f frames/s" % drawn if drawn is not None else "",
                "; press shown after %s ms" % " ".join("%.1f" % l for l in latencies) if latencies else "",
                "".join("; menu drawn after %s ms, %s" % (" ".join("%.1f" % m for m in menus[when]), when)
                        for when in ("running", "stopped") if menus.get(when))),
                flush=True)
    return [(build, kind, width, height, scale, cell_size, runs[build], outside[build]) for build, _ in builds]


if __name__ == "__main__":
    sys.exit(main())

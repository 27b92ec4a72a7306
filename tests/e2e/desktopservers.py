"""The compositors of the two big desktops, headless, for the desktops stage:
KDE's KWin and GNOME's mutter, each on a session bus of its own and with a
home, settings and runtime folder of its own, optionally with the Xwayland
server it runs for X clients. Everything started here ends in stop().

Debian's kwin_wayland carries a file capability; where the container does
not grant it, the kernel refuses to run it, and a copy without the
capability runs in its place.
"""

import glob
import os
import shutil
import signal
import subprocess

from displayservers import DisplayServer, ServerFailure, end_process, poll

KWIN = "kwin_wayland"


class DesktopServer(DisplayServer):
    """kind "kwin" or "mutter"; scale 2 gives KWin a HiDPI output; with
    xwayland, x_env is what an X client needs to reach its Xwayland."""

    def __init__(self, kind, width, height, log_folder, scale=1, xwayland=False):
        super().__init__(kind, width, height, log_folder, scale=scale)
        self.xwayland = xwayland
        self.bus = None
        self.session_keeper = None
        self.x_env = None

    def start(self):
        try:
            self.start_bus()
            {"kwin": self.start_kwin, "mutter": self.start_mutter}[self.kind]()
        except BaseException:
            self.stop()
            raise
        return self

    def start_bus(self):
        """A session bus of this run's own, its address read from the daemon."""
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
                                     "--address=unix:dir=" + self.runtime], env=self.env, stdout=subprocess.PIPE,
                                    stderr=self.log("dbus.log"), text=True)
        address = self.bus.stdout.readline().strip()
        if not address:
            raise ServerFailure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def reporter(self):
        """A command for the compositor to start once it runs: it writes the
        X display and its authority to a file, then waits on a pipe that only
        stop() closes (mutter ends with the command it started)."""
        self.report = os.path.join(self.home, "x-display")
        script = os.path.join(self.home, "report-x-display")
        with open(script, "w") as f:
            f.write('#!/bin/sh\necho "$DISPLAY $XAUTHORITY" > "%s.new" && mv "%s.new" "%s" && exec cat\n'
                    % ((self.report,) * 3))
        os.chmod(script, 0o755)
        return [script]

    def kwin_binary(self):
        try:
            subprocess.run([KWIN, "--version"], capture_output=True, timeout=20)
            return KWIN
        except PermissionError:
            copy = os.path.join(self.make_folder("bin"), KWIN)
            shutil.copyfile(shutil.which(KWIN), copy)
            os.chmod(copy, 0o755)
            return copy

    def start_kwin(self):
        socket = "quorl-kwin"
        env = dict(self.env, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1")
        command = [self.kwin_binary(), "--virtual", "--width", str(self.size[0]), "--height", str(self.size[1]),
                   "--socket", socket, "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities",
                   "--scale", "%g" % self.scale]
        if self.xwayland:
            command += ["--xwayland", "--", *self.reporter()]
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=self.log("kwin.log"))
        self.wait_for_socket(socket)

    def start_mutter(self):
        socket = "quorl-mutter"
        command = ["mutter", "--wayland", "--headless", "--virtual-monitor", "%dx%d" % self.size,
                   "--wayland-display", socket]
        # mutter ends when the command it started ends: one is always given.
        command += ["--", *self.reporter()] if self.xwayland else ["--no-x11", "--", "cat"]
        self.process = subprocess.Popen(command, env=self.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=self.log("mutter.log"))
        self.wait_for_socket(socket)

    def wait_for_socket(self, socket):
        def ready():
            if self.process.poll() is not None:
                raise ServerFailure("%s ended with status %d (see %s.log)" % (self.kind, self.process.returncode,
                                                                            self.kind))
            if not os.path.exists(os.path.join(self.runtime, socket)):
                return False
            return not self.xwayland or os.path.exists(self.report)
        poll("%s's socket" % self.kind, ready, timeout=30)
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        if self.xwayland:
            with open(self.report) as report:
                display, authority = (report.read().split() + [""])[:2]
            self.x_env = dict(self.env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
            self.x_env.pop("WAYLAND_DISPLAY")
            if authority:
                self.x_env["XAUTHORITY"] = authority

    def processes(self):
        """The bus, the compositor and every process they started (Xwayland
        among them), by id."""
        parents = {}
        for stat in glob.glob("/proc/[0-9]*/stat"):
            try:
                with open(stat) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            parents.setdefault(int(fields[1]), []).append(int(stat.split("/")[2]))
        found = [p.pid for p in (self.bus, self.process) if p and p.poll() is None]
        for pid in found:
            found += [child for child in parents.get(pid, []) if child not in found]
        return found

    def stop(self):
        """Ends the compositor, then the bus; whatever they started and left
        running is ended too, and named in self.left_running."""
        started = self.processes()
        if self.process and self.process.stdin:
            self.process.stdin.close()
        for process in (self.process, self.bus):
            if process:
                end_process(process)
        self.left_running = []
        for pid in started:
            try:
                os.kill(pid, 0)
            except OSError:
                continue
            with open("/proc/%d/comm" % pid) as name:
                self.left_running.append(name.read().strip())
            os.kill(pid, signal.SIGKILL)
        super().stop()

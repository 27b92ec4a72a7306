"""The compositors of the two big desktops, headless, for the desktops stage:
KDE's KWin and GNOME's mutter, each on a session bus of its own and with a
home, settings and runtime folder of its own, optionally with the Xwayland
server it runs for X clients. Everything started here ends in stop().

Debian's kwin_wayland carries a file capability; where the container does
not grant it, the kernel refuses to run it, and a copy without the
capability runs in its place.

An Xwayland puts its socket in the X servers' folder, which on a system that
has not booted (a container) does not exist until an X server makes it; Xvfb
makes it itself, KWin's and mutter's Xwayland do not, so the stage makes it
for them as an X server would.
"""

import glob
import os
import shutil
import signal
import subprocess

from displayservers import DisplayServer, ServerFailure, end_process, poll
import programs

KWIN = "kwin_wayland"
X_SOCKETS = "/tmp/.X11-unix"


class DesktopServer(DisplayServer):
    """kind "kwin" or "mutter"; scale 2 gives KWin a HiDPI output; with
    xwayland, x_env is what an X client needs to reach its Xwayland."""

    def __init__(self, kind, width, height, log_folder, scale=1, xwayland=False):
        super().__init__(kind, width, height, log_folder, scale=scale)
        self.xwayland = xwayland
        self.bus = None
        self.x_env = None
        self.keeper = None  # the process id of reporter()'s command

    def start(self):
        try:
            if self.xwayland:
                make_x_socket_folder()
            self.start_bus()
            {"kwin": self.start_kwin, "mutter": self.start_mutter}[self.kind]()
        except BaseException:
            self.stop()
            raise
        return self

    def start_bus(self):
        """A session bus of this run's own, its address read from the daemon."""
        self.bus = programs.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
                                   "--address=unix:dir=" + self.runtime], env=self.env, stdout=subprocess.PIPE,
                                  stderr=self.log("dbus.log"), text=True)
        address = self.bus.stdout.readline().strip()
        if not address:
            raise ServerFailure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def reporter(self):
        """A command for the compositor to start once it runs (mutter ends
        with it, so one is always given): it writes its own process id, the
        X display and its authority to a file, a line each, then waits until
        stop() ends it, or this stage ends."""
        self.report = os.path.join(self.home, "x-display")
        script = os.path.join(self.home, "report-x-display")
        with open(script, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$$" "$DISPLAY" "$XAUTHORITY" > "$0.new" && mv "$0.new" "%s" && '
                    'exec tail --pid=%d -f /dev/null\n' % (self.report, os.getpid()))
        os.chmod(script, 0o755)
        return [script]

    def kwin_binary(self):
        try:
            programs.run([KWIN, "--version"], capture_output=True, timeout=20)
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
        else:
            command += ["--", *self.reporter()]
        self.process = programs.start(command, env=env, stdout=subprocess.DEVNULL,
                                      stderr=self.log("kwin.log"))
        self.wait_for_socket(socket)

    def start_mutter(self):
        socket = "quorl-mutter"
        command = ["mutter", "--wayland", "--headless", "--virtual-monitor", "%dx%d" % self.size,
                   "--wayland-display", socket]
        command += [] if self.xwayland else ["--no-x11"]
        command += ["--", *self.reporter()]
        self.process = programs.start(command, env=self.env, stdout=subprocess.DEVNULL,
                                      stderr=self.log("mutter.log"))
        self.wait_for_socket(socket)

    def wait_for_socket(self, socket):
        def ready():
            if self.process.poll() is not None:
                raise ServerFailure("%s ended with status %d (see %s.log)" % (self.kind, self.process.returncode,
                                                                            self.kind))
            if not os.path.exists(os.path.join(self.runtime, socket)):
                return False
            return os.path.exists(self.report)
        poll("%s's socket" % self.kind, ready, timeout=30)
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        with open(self.report) as report:
            keeper, display, authority = (report.read().split("\n") + ["", ""])[:3]
        self.keeper = int(keeper)
        if self.xwayland:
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
        if self.keeper and command_name(self.keeper) == "tail":
            started.append(self.keeper)
            os.kill(self.keeper, signal.SIGTERM)
            if self.kind == "mutter":
                try:
                    self.process.wait(5)  # it ends with its command
                except subprocess.TimeoutExpired:
                    pass
        for process in (self.process, self.bus):
            if process:
                end_process(process)
        self.left_running = []
        try:
            poll("the compositor's processes to end", lambda: not [pid for pid in started if alive(pid)], timeout=3)
        except ServerFailure:
            for pid in started:
                if alive(pid):
                    self.left_running.append(command_name(pid))
                    os.kill(pid, signal.SIGKILL)
        super().stop()


def make_x_socket_folder():
    """The X servers' socket folder, made where it is missing: root's, open to
    all with the sticky bit (mode 1777), as an X server makes it."""
    if os.path.isdir(X_SOCKETS):
        return
    if os.geteuid() != 0:
        raise ServerFailure("the X servers' socket folder %s is missing, and only root may make it as an X server "
                            "does (root's, mode 1777): run the stage as root once" % X_SOCKETS)
    os.makedirs(X_SOCKETS, exist_ok=True)
    os.chmod(X_SOCKETS, 0o1777)


def command_name(pid):
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except OSError:
        return None


def alive(pid):
    """Whether the process runs, not only waits to be reaped."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False

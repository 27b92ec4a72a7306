"""Private display servers for the end-to-end suites and the window benchmark:
Xvfb, weston's headless backend and sway's headless backend, each on a
screen of a given size, with a home, settings, data, cache and runtime folder
of its own (made by harness/private-home) that are removed afterwards.
KDE's and GNOME's compositors, KWin and mutter, are in desktopservers.py.

sway refuses to run as root: then it and the programs run on it run as an
unprivileged user of their own, made once with useradd and entered with
runuser.
"""

import glob
import json
import os
import shlex
import shutil
import subprocess
import time

import programs

TEST_USER = "quorl-test"


class ServerFailure(Exception):
    pass


def poll(what, check, timeout, failure=ServerFailure):
    """Polls check() until it gives something true; fails after timeout
    seconds with the failure exception."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise failure("timed out waiting for " + what)
        time.sleep(0.05)


# The shell script that makes a private home for every CTest run: the one
# place that lays one out.
PRIVATE_HOME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "private-home")


def make_private_home(prefix):
    """A new home with a settings, data, cache and runtime folder of its own,
    all empty, made by harness/private-home: the home and the
    variables that point a program into it. Its maker removes it."""
    made = programs.run(["sh", PRIVATE_HOME, "--make", prefix], check=True, capture_output=True, text=True)
    variables = dict(line.split("=", 1) for line in made.stdout.splitlines())
    return variables["HOME"], variables


def end_process(process):
    """Ends a process that still runs: asked first, killed after 5 s."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(5)


def unprivileged_user():
    """The user to run sway as: none when not root, else our own, made when missing."""
    if os.geteuid() != 0:
        return None
    if programs.run(["id", "-u", TEST_USER], capture_output=True).returncode != 0:
        programs.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", TEST_USER],
                     check=True, capture_output=True)
    return TEST_USER


class DisplayServer:
    """One running server. env is what a client needs to reach it; run_as()
    prefixes a command so that it runs as the server's user."""

    def __init__(self, kind, width, height, log_folder, screenshots=True, window_manager=None, server_options=(),
                 scale=1):
        self.kind = kind
        self.scale = scale  # sway's output scale
        self.server_options = list(server_options)
        self.window_manager = window_manager
        self.manager = None
        self.screenshots = screenshots
        self.size = (width, height)
        self.log_folder = log_folder
        self.user = None
        self.process = None
        # The server's and its clients' settings, caches and data stay in
        # this run's own folders.
        self.home, variables = make_private_home("quorl-%s" % kind)
        os.chmod(self.home, 0o755)
        self.runtime = variables["XDG_RUNTIME_DIR"]
        self.private_folders = [folder for variable, folder in variables.items() if variable.startswith("XDG_")]
        self.env = dict(os.environ, **variables)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SWAYSOCK", "WAYLAND_SOCKET"):
            self.env.pop(name, None)

    def log(self, name):
        return open(os.path.join(self.log_folder, name), "w")

    def start(self):
        try:
            {"xvfb": self.start_xvfb, "weston": self.start_weston, "sway": self.start_sway}[self.kind]()
        except BaseException:
            # A server whose window manager never came up, say, is not left
            # running: the caller has no server to stop.
            self.stop()
            raise
        return self

    def start_xvfb(self):
        read, write = os.pipe()
        # -noreset: by default the server starts afresh whenever its last
        # client leaves, and drops whoever connects meanwhile; a probe that
        # ends just as the window manager or the program connects would end
        # that one too.
        self.process = programs.start(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                       "%dx%dx24" % self.size, "-nolisten", "tcp", "-noreset"] + self.server_options,
                                      pass_fds=[write], stdout=subprocess.DEVNULL, stderr=self.log("xvfb.log"))
        os.close(write)
        display = b""
        with os.fdopen(read, "rb") as pipe:
            while not display.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise ServerFailure("Xvfb did not start")
                display += chunk
        self.env.update(DISPLAY=":" + display.decode().strip(), QT_QPA_PLATFORM="xcb")
        if self.window_manager:
            # A window manager maximises windows. It owns the screen's
            # _NET_SUPPORTING_WM_CHECK as soon as it has taken the screen,
            # but a window mapped while it still starts up may be left
            # unmanaged and never exposed. Openbox runs its --startup
            # command once it has started up and taken over the windows
            # already there.
            command = [self.window_manager]
            started = None
            if self.window_manager == "openbox":
                started = os.path.join(self.home, "window-manager-started")
                command += ["--startup", "touch " + shlex.quote(started)]
            self.manager = programs.start(command, env=self.env, stdout=subprocess.DEVNULL,
                                          stderr=self.log(self.window_manager + ".log"))
            def running():
                if self.manager.poll() is not None:
                    with open(os.path.join(self.log_folder, self.window_manager + ".log")) as log:
                        raise ServerFailure("%s ended with status %d: %s" % (
                            self.window_manager, self.manager.returncode, log.read()[-2000:]))
                if started and not os.path.exists(started):
                    return False
                return "window id" in programs.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                                   capture_output=True, text=True).stdout
            poll("the window manager", running, timeout=15)

    def start_weston(self):
        # The headless backend, by default without rendering; for screenshots
        # the pixman renderer, and --debug, which lets weston-screenshooter
        # take them.
        socket = "quorl-weston"
        renderer = ["--use-pixman", "--debug"] if self.screenshots else []
        self.process = programs.start(["weston", "--backend=headless-backend.so", *renderer,
                                       "--width=%d" % self.size[0], "--height=%d" % self.size[1],
                                       "--socket=" + socket, "--idle-time=0"],
                                      env=self.env, stdout=subprocess.DEVNULL, stderr=self.log("weston.log"))
        poll("weston's socket", lambda: self.process.poll() is None and
             os.path.exists(os.path.join(self.runtime, socket)), timeout=20)
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")

    def start_sway(self):
        self.user = unprivileged_user()
        if self.user:
            for folder in (self.home, *self.private_folders):
                shutil.chown(folder, self.user)
        config = os.path.join(self.home, "sway.config")
        with open(config, "w") as f:
            # One output of the given size; windows without borders, so that a
            # maximised window covers it all.
            f.write("output HEADLESS-1 mode %dx%d scale %g\n" % (*self.size, self.scale))
            f.write("default_border none\ndefault_floating_border none\nxwayland disable\n")
        self.env.update(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        self.process = programs.start(self.run_as(["sway", "-c", config]), env=self.env,
                                      stdout=subprocess.DEVNULL, stderr=self.log("sway.log"))
        socket = poll("sway's sockets", lambda: self.process.poll() is None and
                      glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock")) and
                      glob.glob(os.path.join(self.runtime, "wayland-*[0-9]")), timeout=20)[0]
        self.env.update(WAYLAND_DISPLAY=os.path.basename(socket), QT_QPA_PLATFORM="wayland",
                        SWAYSOCK=glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))[0])

    def sway_windows(self):
        """sway's windows of programs: the title and rectangle of each."""
        tree = json.loads(programs.run(self.run_as(["swaymsg", "-t", "get_tree"]), env=self.env,
                                       capture_output=True, text=True).stdout or "{}")
        found = []

        def walk(node):
            if node.get("pid"):
                found.append((node.get("name") or "", node["rect"]))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def run_as(self, command):
        """The command, run as the server's user when it has one of its own."""
        if not self.user:
            return command
        return ["runuser", "-u", self.user, "--", "env", "HOME=" + self.home, *command]

    def make_folder(self, name):
        """A folder of this run that the programs on the server may write in."""
        path = os.path.join(self.home, name)
        os.makedirs(path, exist_ok=True)
        if self.user:
            shutil.chown(path, self.user)
        return path

    def runnable(self, program):
        """The program as the server's user can start it: a copy in this run's
        folder, since the build folder may lie where that user cannot read."""
        if not self.user:
            return program
        copy = os.path.join(self.make_folder("bin"), os.path.basename(program))
        shutil.copy2(program, copy)
        os.chmod(copy, 0o755)
        return copy

    def server_pid(self):
        """The server's own process: under runuser, its one child."""
        pid = self.process.pid
        if not self.user:
            return pid
        def child():
            try:
                with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
                    children = f.read().split()
            except OSError:
                return None
            return int(children[0]) if children else None
        return poll("sway's process", child, timeout=5)

    def stop(self):
        for process in (self.manager, self.process):
            if process:
                end_process(process)
        shutil.rmtree(self.home, ignore_errors=True)

"""What a Wayland client's protocol log (WAYLAND_DEBUG=client on its
standard error) tells of its windows: the top-level windows it has shown,
by title, the grid's surface (the one made a subsurface) and the commits of
each surface, with the log's own times in milliseconds. Read as it grows.
"""

import re

PROTOCOL = re.compile(r"^\[\s*[\d.]+\]")  # every line of the log begins with its time
LINE = re.compile(r"^\[\s*([\d.]+)\]\s+(->\s+)?(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")
NEW_ID = re.compile(r"new id (\w+)@(\d+)")


class ProtocolLog:
    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.toplevels = {}  # id: title, of those not destroyed
        self.surfaces = {}  # the wl_surface of each xdg_surface and xdg_toplevel
        self.shown_titles = []  # in the order the windows were made
        self.grid_surface = None
        self.commits = []  # (time in ms, surface id)
        self.other_lines = []  # what the program said that is no protocol
        self.keyboard_on = None  # the surface that has the keyboard, by id
        self.popups = 0  # the popups made: menus, completer lists

    def update(self):
        with open(self.path, errors="replace") as log:
            log.seek(self.offset)
            text = self.pending + log.read()
            self.offset = log.tell()
        lines = text.split("\n")
        self.pending = lines.pop()
        for line in lines:
            self.read_line(line)
        return self

    def read_line(self, line):
        found = LINE.match(line)
        if not found:
            if line.strip() and not PROTOCOL.match(line):
                self.other_lines.append(line)
            return
        when, sent, interface, object_id, message, arguments = found.groups()
        if not sent:
            if interface == "wl_keyboard" and message in ("enter", "leave"):
                on = arguments.split("wl_surface@")
                self.keyboard_on = on[1].split(",")[0] if message == "enter" and len(on) > 1 else None
            return
        if interface == "xdg_wm_base" and message == "get_xdg_surface":
            self.surfaces[NEW_ID.search(arguments).group(2)] = arguments.split("wl_surface@")[1].rstrip(")")
        elif interface == "xdg_surface" and message == "get_toplevel":
            toplevel = NEW_ID.search(arguments).group(2)
            self.toplevels[toplevel] = None
            self.surfaces[toplevel] = self.surfaces.get(object_id)
        elif interface == "xdg_toplevel" and message == "set_title":
            title = arguments.strip('"')
            if object_id in self.toplevels and self.toplevels[object_id] is None:
                self.shown_titles.append(title)
            self.toplevels[object_id] = title
        elif interface == "xdg_surface" and message == "get_popup":
            self.popups += 1
        elif interface == "xdg_toplevel" and message == "destroy":
            self.toplevels.pop(object_id, None)
        elif interface == "wl_subcompositor" and message == "get_subsurface":
            self.grid_surface = arguments.split("wl_surface@")[1].split(",")[0]
        elif interface == "wl_surface" and message == "destroy" and object_id == self.grid_surface:
            self.grid_surface = None  # the grid back in its window's own surface
        elif interface == "wl_surface" and message == "commit":
            self.commits.append((float(when), object_id))

    def titles(self):
        """The titles of the top-level windows shown now."""
        return sorted(title or "" for title in self.update().toplevels.values())

    def keyboard_window(self):
        """The title of the top-level window that has the keyboard, or None."""
        self.update()
        return next((title for toplevel, title in self.toplevels.items()
                     if self.keyboard_on and self.surfaces.get(toplevel) == self.keyboard_on), None)

    def commit_rates(self, first, last):
        """Commits a second of the grid's own surface (None where it has none)
        and of all surfaces, between the commit counts first and last."""
        span = self.commits[first:last]
        if len(span) < 2:
            return (0.0 if self.grid_surface else None), 0.0
        seconds = (span[-1][0] - span[0][0]) / 1000
        grid = sum(surface == self.grid_surface for _, surface in span) / seconds if self.grid_surface else None
        return grid, len(span) / seconds

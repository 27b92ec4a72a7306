"""What the desktops stage asks of KWin and mutter over their session bus
(Debian's python3-gi): a picture of KWin's workspace, and keys through
mutter's remote-desktop session.
"""

import os
import threading

from gi.repository import Gio, GLib

from e2esupport import Failure, Screenshot
from waylandinput import KEY_CODES

# QImage's formats that KWin hands pictures in: 32 bits a pixel, B, G, R, A in memory.
ARGB_FORMATS = {4, 5, 6}  # RGB32, ARGB32, ARGB32_Premultiplied


def session_bus(address):
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


def capture(bus, area=None, scale=1):
    """KWin's whole workspace, or the area (x, y, width, height in logical
    pixels) of it, as a Screenshot (RGB) in device pixels, placed where it is
    on the workspace."""
    read, write = os.pipe()
    data = []
    reader = threading.Thread(target=lambda: data.append(read_all(read)))
    reader.start()
    options = {"native-resolution": GLib.Variant("b", True)}
    method, signature, arguments = ("CaptureArea", "(iiuua{sv}h)", (*area, options, 0)) if area else \
        ("CaptureWorkspace", "(a{sv}h)", (options, 0))
    # The list holds a copy of the pipe's end; both go once the call is made,
    # so that the reader sees the end of the picture.
    handed = Gio.UnixFDList.new()
    handed.append(write)
    os.close(write)
    try:
        reply, _ = bus.call_with_unix_fd_list_sync(
            "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", method,
            GLib.Variant(signature, arguments), GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 10000,
            handed, None)
    finally:
        del handed
        reader.join(20)
    results = reply.unpack()[0]
    width, height, stride = results["width"], results["height"], results["stride"]
    if results.get("format") not in ARGB_FORMATS or results.get("type", "raw") != "raw":
        raise Failure("a raw 32-bit picture from KWin", "%r" % results)
    raw = data[0] if data else b""
    if len(raw) < stride * height:
        raise Failure("a picture of %d bytes from KWin" % (stride * height), "%d bytes" % len(raw))
    rows = b"".join(raw[y * stride:y * stride + 4 * width] for y in range(height)) if stride != 4 * width else \
        raw[:stride * height]
    pixels = bytearray(3 * width * height)
    pixels[0::3], pixels[1::3], pixels[2::3] = rows[2::4], rows[1::4], rows[0::4]
    picture = Screenshot(b"P6\n%d %d\n255\n" % (width, height) + bytes(pixels))
    if area:
        picture.left, picture.top = round(area[0] * scale), round(area[1] * scale)
    return picture


def read_all(fd):
    chunks = []
    with os.fdopen(fd, "rb") as pipe:
        while True:
            chunk = pipe.read(1 << 20)
            if not chunk:
                return b"".join(chunks)
            chunks.append(chunk)


class MutterKeys:
    """Keys through a remote-desktop session of mutter's, kept open while
    this object lives: each key by its evdev code."""

    def __init__(self, bus):
        self.bus = bus
        reply = self.call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                          None, "(o)")
        self.session = reply.unpack()[0]
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "Start", None, None)
        # mutter makes the session's keyboard with its first key, and only
        # then does the seat offer one: a Shift, before any program connects.
        self.key(KEY_CODES["shift"], True)
        self.key(KEY_CODES["shift"], False)

    def call(self, path, interface, method, arguments, reply):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, arguments,
                                  GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000, None)

    def key(self, code, pressed):
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeycode",
                  GLib.Variant("(ub)", (code, pressed)), None)

    def close(self):
        try:
            self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "Stop", None, None)
        except GLib.Error:
            pass  # the compositor already gone

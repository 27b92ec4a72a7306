"""Made-up pointer presses and keys for a Wayland compositor, sent as a
program would: a small client that speaks the Wayland wire protocol itself
over the compositor's socket, and asks for one of the two input protocols
a compositor may offer its trusted clients, wlroots' virtual pointer (sway)
or KDE's fake input (KWin).

    with WaylandInput(runtime_folder, display_name) as pointer:
        pointer.press(x, y, width, height)   # in the layout's logical pixels

Every request is followed by a round trip, so that when a call returns the
compositor has handled the input.
"""

import os
import socket
import struct
import time

BUTTON_LEFT = 0x110  # the kernel's code of the left mouse button
PRESSED, RELEASED = 1, 0

# The kernel's key codes of a US keyboard, for the keys the suites type.
KEY_CODES = {"escape": 1, "minus": 12, "tab": 15, "return": 28, "ctrl": 29, "shift": 42, "alt": 56, "slash": 53,
             "dot": 52, "space": 57, "0": 11, **{str(n): 1 + n for n in range(1, 10)},
             **dict(zip("qwertyuiop", range(16, 26))), **dict(zip("asdfghjkl", range(30, 39))),
             **dict(zip("zxcvbnm", range(44, 51)))}
CHARACTER_KEYS = {"/": "slash", ".": "dot", "-": "minus", " ": "space"}


def strokes(text):
    """The chords that type text on a US keyboard: each a list of key codes."""
    chords = []
    for character in text:
        if character == "_":
            chords.append([KEY_CODES["shift"], KEY_CODES["minus"]])
        elif character.isupper():
            chords.append([KEY_CODES["shift"], KEY_CODES[character.lower()]])
        else:
            chords.append([KEY_CODES[CHARACTER_KEYS.get(character, character)]])
    return chords


class ProtocolError(Exception):
    pass


def fixed(value):
    """A Wayland fixed-point number: 24 bits of whole part, 8 of fraction."""
    return int(round(value * 256))


class WaylandInput:
    """One connection to the compositor with one input device of its own."""

    def __init__(self, runtime, display):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.settimeout(10)
        self.connection.connect(display if display.startswith("/") else os.path.join(runtime, display))
        self.next_id = 2  # 1 is the display
        self.received = b""
        self.globals = {}
        self.registry = self.new_id()
        self.send(1, 1, "n", self.registry)  # wl_display.get_registry
        self.round_trip()
        if "zwlr_virtual_pointer_manager_v1" in self.globals:
            manager = self.bind("zwlr_virtual_pointer_manager_v1", 1)
            self.pointer = self.new_id()
            self.send(manager, 0, "on", 0, self.pointer)  # create_virtual_pointer, the default seat
            self.kind = "virtual pointer"
        elif "org_kde_kwin_fake_input" in self.globals:
            self.fake_input = self.bind("org_kde_kwin_fake_input", 4)
            self.send(self.fake_input, 0, "ss", "quorl tests", "made-up input for the end-to-end checks")
            self.kind = "fake input"
        else:
            raise ProtocolError("the compositor offers no input protocol for clients: %s" % sorted(self.globals))
        self.round_trip()

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.close()

    def close(self):
        self.connection.close()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def bind(self, interface, version):
        name, offered = self.globals[interface]
        object_id = self.new_id()
        self.send(self.registry, 0, "usun", name, interface, min(version, offered), object_id)
        return object_id

    def send(self, object_id, opcode, signature, *arguments):
        """One request: u unsigned, i signed, f fixed, s string, o object, n new id."""
        body = b""
        for kind, value in zip(signature, arguments):
            if kind == "s":
                text = value.encode() + b"\0"
                body += struct.pack("=I", len(text)) + text + b"\0" * (-len(text) % 4)
            elif kind in "ion":
                body += struct.pack("=i" if kind == "i" else "=I", value)
            elif kind == "f":
                body += struct.pack("=i", fixed(value))
            else:
                body += struct.pack("=I", value)
        self.connection.sendall(struct.pack("=II", object_id, (8 + len(body)) << 16 | opcode) + body)

    def round_trip(self):
        """wl_display.sync, reading events until its callback is done."""
        callback = self.new_id()
        self.send(1, 0, "n", callback)
        while True:
            object_id, opcode, body = self.read_event()
            if object_id == callback and opcode == 0:
                return
            if object_id == 1 and opcode == 0:  # wl_display.error
                length = struct.unpack_from("=I", body, 8)[0]
                raise ProtocolError("the compositor refused a request: " + body[12:12 + length - 1].decode())
            if object_id == self.registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("=II", body)
                interface = body[8:8 + length - 1].decode()
                version = struct.unpack_from("=I", body, 8 + length + (-length % 4))[0]
                self.globals[interface] = (name, version)

    def read_event(self):
        while len(self.received) < 8 or len(self.received) < (struct.unpack_from("=I", self.received, 4)[0] >> 16):
            chunk = self.connection.recv(65536)
            if not chunk:
                raise ProtocolError("the compositor closed the connection")
            self.received += chunk
        object_id, size_opcode = struct.unpack_from("=II", self.received)
        size = size_opcode >> 16
        body, self.received = self.received[8:size], self.received[size:]
        return object_id, size_opcode & 0xFFFF, body

    def move(self, x, y, width, height):
        """The pointer to (x, y) of a layout width x height logical pixels big."""
        if self.kind == "virtual pointer":
            self.send(self.pointer, 1, "uuuuu", self.milliseconds(), round(x), round(y), width, height)
            self.send(self.pointer, 4, "")  # frame
        else:
            self.send(self.fake_input, 9, "ff", x, y)
        self.round_trip()

    def button(self, state):
        if self.kind == "virtual pointer":
            self.send(self.pointer, 2, "uuu", self.milliseconds(), BUTTON_LEFT, state)
            self.send(self.pointer, 4, "")
        else:
            self.send(self.fake_input, 2, "uu", BUTTON_LEFT, state)
        self.round_trip()

    def press(self, x, y, width, height):
        """A click of the left button at (x, y): moved there, pressed, released."""
        self.move(x, y, width, height)
        self.button(PRESSED)
        self.button(RELEASED)

    def key(self, code, pressed):
        """A key by its kernel code (KWin's fake input only)."""
        self.send(self.fake_input, 10, "uu", code, PRESSED if pressed else RELEASED)
        self.round_trip()

    @staticmethod
    def milliseconds():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

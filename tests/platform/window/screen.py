"""A private X server, with eyes (its frame buffer) and hands (xdotool)."""

import os
import struct
import subprocess
import time
import zlib

PATIENCE = 120  # seconds; only a failing test waits this long
PATCH = 80  # the side of a marker picture
SHORTEST_RUN = 8  # pixels of one colour in a row that count as a marker


def write_marker(path, colour):
    """A flat square PNG, which the game shows in place of the picture of that name."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", PATCH, PATCH, 8, 6, 0, 0, 0)
    rows = (b"\0" + bytes([*colour, 255]) * PATCH) * PATCH
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def until(what, look, act=lambda: None):
    """Repeats `act` until `look` gives something, and returns that."""
    deadline = time.monotonic() + PATIENCE
    while not (found := look()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        act()
        time.sleep(0.1)
    return found


class Screen:
    WIDTH, HEIGHT = 1000, 700

    def __init__(self, folder):
        self._buffer = folder / "Xvfb_screen0"
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder,
             "-screen", "0", f"{self.WIDTH}x{self.HEIGHT}x24"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.display = ":" + self._server.stdout.readline().strip()

    def close(self):
        self._server.terminate()
        self._server.communicate()

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env={**os.environ, "DISPLAY": self.display},
                              stdout=subprocess.PIPE, text=True, check=False, timeout=PATIENCE).stdout

    def find(self, colour):
        """The middle of what has exactly this colour, or None."""
        pixels = bytearray(self._buffer.read_bytes()[-4 * self.WIDTH * self.HEIGHT:])
        del pixels[3::4]
        run = bytes(reversed(colour)) * SHORTEST_RUN
        first, last = pixels.find(run), pixels.rfind(run)
        if first < 0:
            return None
        top, left = divmod(first // 3, self.WIDTH)
        bottom, right = divmod(last // 3 + SHORTEST_RUN, self.WIDTH)
        return (left + right) // 2, (top + bottom) // 2

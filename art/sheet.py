#!/usr/bin/env python3
"""Lays the pictures that match the patterns side by side on one contact sheet."""

import argparse
import base64
import math
import re
import struct
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from kit.svg import document, rect, tag
from render import ASSETS, rasterise

CAPTION = 20


def natural_order(file):
    return [int(piece) if piece.isdigit() else piece for piece in re.split(r"(\d+)", file.name)]


def tile(file, left, top, cell):
    data = file.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    scale = min(1, (cell - 8) / max(width, height))
    w, h = width * scale, height * scale
    x, y = left + (cell - w) / 2, top + (cell - h) / 2
    source = "data:image/png;base64," + base64.b64encode(data).decode()
    caption = escape(f"{file.stem} {width}×{height}")
    return (
        rect(x, y, w, h, "#9db4b8")
        + tag("image", x=x, y=y, width=w, height=h, href=source)
        + tag("text", caption, x=left + cell / 2, y=top + cell + 10, font_size=11, text_anchor="middle")
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="such as 'dv_dress_use_*'")
    parser.add_argument("--folder", type=Path, default=ASSETS)
    parser.add_argument("--out", type=Path, default=ASSETS.parent / "sheet.png")
    parser.add_argument("--cell", type=int, default=220, help="side of one tile in pixels")
    options = parser.parse_args()

    matches = (sorted(options.folder.glob(pattern), key=natural_order) for pattern in options.patterns)
    files = [file for match in matches for file in match if file.suffix == ".png"]
    if not files:
        sys.exit("no picture matches")
    cell, columns = options.cell, math.ceil(math.sqrt(len(files) * 1.4))
    width, height = columns * cell, math.ceil(len(files) / columns) * (cell + CAPTION)
    tiles = (tile(file, i % columns * cell, i // columns * (cell + CAPTION), cell) for i, file in enumerate(files))
    rasterise(document(rect(0, 0, width, height, "#e8eef0") + "".join(tiles), 0, 0, width, height), options.out)
    print(options.out)


if __name__ == "__main__":
    main()

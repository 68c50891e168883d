"""The toenails: dull, overgrown, clean and painted."""

from kit.colours import SKIN_LINE, WHITE, darker
from kit.ornaments import gleam, inner_shade
from kit.picture import cut
from kit.svg import clipped, ellipse, line, linear, motif, path, place, shadowed

from .anatomy import TOES
from .designs import DESIGNS

# 44 by 50 about the origin, with the cuticle at the top.
NAIL = "M0-25C14-25 21-17 22-2C23 10 21 17 17 21Q0 29-17 21C-21 17-23 10-22-2C-21-17-14-25 0-25Z"

# Where the game places each overgrown tip, and the size of its picture.
_TIPS = (((723, 335.5), 96), ((644.5, 269), 68), ((568, 249), 68), ((518, 240.5), 72), ((433, 242), 64))


def _on_toe(toe, nail):
    return toe.wearing(place(nail, 0, -32, (1, 1.14)), toe.half_width / 33)


def on_every_toe(nail):
    one = motif(nail)
    return "".join(_on_toe(toe, one) for toe in TOES)


def _bare(colour, moon):
    return path(NAIL, colour) + clipped(ellipse(0, -24, 13, 10, moon), NAIL) + line(NAIL, SKIN_LINE, 1.3)


def dull_nails():
    return on_every_toe(_bare(linear("#f3cdb4", "#e6c4a0"), "#f9e2cc"))


def painted(colour, decoration):
    return (
        path(NAIL, colour)
        + clipped(decoration, NAIL)
        + inner_shade(NAIL, darker(colour), 2.5, 0.45)
        + line(NAIL, darker(colour, 0.45), 1.3)
        + gleam("M15-12Q18-2 17 8", 2.6, 0.7)
    )


def _clean():
    free_edge = clipped(path("M-24 12Q0 25 24 12V30H-24Z", WHITE, opacity=0.85), NAIL)
    return _bare(linear("#ffc9c4", "#f7a3a6"), "#ffe9e4") + free_edge + gleam("M13-12Q16-3 15 6", 3, 0.8)


def _overgrown():
    d = "M-21 13Q0 26 21 13C22 26 19 36 12 41L7 42L4 39L1 44C-14 44-22 32-21 13Z"
    grime = line("M-18 19Q0 30 18 19", "#c2a06a", 2.5, opacity=0.7)
    return shadowed(path(d, linear("#f3e2b4", "#fffbe8"), "#b08f58", 1.3) + grime, 1, 1)


def pictures():
    looks = [_clean()] + [painted(*design) for design in DESIGNS]
    for number, nail in enumerate(looks):
        yield cut(f"Legv_NailColor{number}", on_every_toe(nail), (576, 301), (360, 220))
    for number, (toe, (centre, size)) in enumerate(zip(TOES, _TIPS), 1):
        yield cut(f"Legv_NailCut{number}", _on_toe(toe, _overgrown()), centre, (size, size))

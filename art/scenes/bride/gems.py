"""Stones, settings and charms that the jewellery is strung from. Each is drawn around the origin or hangs from it."""

import math
from typing import NamedTuple

from kit.colours import GOLD_LINE, GOLD_PAINT, JADE, WHITE, ball, darker, lighter
from kit.curves import along, polygon
from kit.ornaments import pearl
from kit.svg import around, circle, ellipse, line, linear, motif, path, place

from .locks import sampled


class Metal(NamedTuple):
    paint: str
    flat: str
    edge: str


GILT = Metal(GOLD_PAINT, "#f2bd3f", GOLD_LINE)
SILVER = Metal(linear(WHITE, "#dbe3f0", "#97a5c0", end=(0.5, 1)), "#dfe6f2", "#66739a")

RUBY, EMERALD, SAPPHIRE, AMETHYST = "#e0204f", "#12a065", "#2a5fe0", "#9a4be0"
TURQUOISE, TOURMALINE, DIAMOND, LAPIS = "#19bfc9", "#ff5f9e", "#e4f1ff", "#3a3fb0"

DROP = "M0-13C5-6 10-1 10 4A10 10 0 0 1-10 4C-10-1-5-6 0-13Z"
SQUARE = "M-6-10H6L10-6V6L6 10H-6L-10 6V-6Z"
NAVETTE = "M0-14Q12 0 0 14Q-12 0 0-14Z"
HEART = "M0 11C-18-1-10-15 0-6C10-15 18-1 0 11Z"
ROUND = "M-10 0A10 10 0 0 1 10 0A10 10 0 0 1-10 0Z"
STAR = polygon([((6, 13)[k % 2] * math.sin(k * math.pi / 5), (6, 13)[k % 2] * math.cos(k * math.pi / 5))
                for k in range(10)])


def stone(r, colour, shape=ROUND, metal=GILT):
    """A cut stone in its setting."""
    setting = place(path(shape, metal.paint, metal.edge, min(1.1, 14 / r)), scale=1.3)
    table = place(path(shape, lighter(colour, 0.3), lighter(colour, 0.6), 0.7, opacity=0.6), scale=0.52)
    glint = ellipse(-3, -3, 2, 1.5, WHITE, opacity=0.9)
    return motif(place(setting + path(shape, ball(colour), darker(colour, 0.45), 0.6) + table + glint, scale=r / 10))


def bead(r, colour=GILT.flat):
    return motif(circle(0, 0, r, ball(colour), darker(colour, 0.42), 1))


def beads(d, r, colour=GILT.flat):
    return along(d, bead(r, colour), 2 * r, follow=False)


def wire(d, width=5, metal=GILT):
    return line(d, metal.edge, width + 2.5) + line(d, metal.flat, width) + line(d, WHITE, width / 4, opacity=0.5)


def plate(d, metal=GILT):
    return path(d, metal.paint, metal.edge, 1.8)


def dangle(length, charm, metal=GILT):
    return wire(f"M0 0V{length}", 1.6, metal) + place(charm, 0, length)


def cluster(r, colour, petal=DIAMOND, metal=GILT, count=8):
    """A flower of stones, of radius about `r`."""
    petals = around(place(stone(r * 0.25, petal, DROP, metal), 0, -r * 0.66, turn=180), count)
    return motif(circle(0, 0, r * 0.7, metal.flat) + petals + stone(r * 0.34, colour, metal=metal))


def bell(colour):
    """A jhumka's dome, 76 wide and 70 long."""
    ribs = line("M0 2Q-20 16-21 36M0 2Q20 16 21 36M0 2Q-7 18-7 40M0 2Q7 18 7 40", GOLD_LINE, 1.3)
    rim = "M-32 42Q0 54 32 42"
    fringe = along("M-33 56Q0 70 33 56", pearl(6), 13, follow=False)
    dome = plate("M-37 48C-37 16-18 0 0 0S37 16 37 48Q0 62-37 48Z")
    return motif(fringe + dome + ribs + along(rim, bead(4.4, colour), 10.5, follow=False) + bead(6))


def crescent(colour):
    """Horns up, 100 across."""
    moon = plate("M-26-40C-70-14-54 50 0 50S70-14 26-40C46-14 30 20 0 20S-46-14-26-40Z")
    return motif(moon + along("M-42-2C-34 46 34 46 42-2", stone(5.5, colour), 16, follow=False))


def coin(r=15):
    return motif(circle(0, 0, r, GOLD_PAINT, GOLD_LINE, 1.5) + circle(0, 0, r * 0.72, stroke=GOLD_LINE, width=0.9)
                 + around(ellipse(0, -r * 0.33, r * 0.12, r * 0.22, "#b9791a"), 6))


def feather():
    """A peacock's eye in enamel, hanging 66 from the origin."""
    vane = path("M0 0C10 14 24 26 24 42C24 56 10 62 0 68C-10 62-24 56-24 42C-24 26-10 14 0 0Z",
                linear("#8fe06a", JADE, "#0a7a78"), GILT.flat, 2.6)
    eye = ellipse(0, 42, 15, 17, "#f0b63c") + ellipse(0, 41, 11.5, 13, TURQUOISE) + place(bead(7.5, "#2238b8"), 0, 39)
    return motif(vane + eye)


def peacock():
    """The bird's breast, neck and head, 80 tall."""
    body = "M0 36C-28 34-26 4-8-10C0-18-4-22-10-24L-22-24L-12-32C-6-46 14-40 12-22C11-10 24 0 22 16C20 30 10 36 0 36Z"
    crest = "".join(place(dangle(14, bead(3, TURQUOISE)), 0, -38, turn=turn) for turn in (150, 180, 210))
    return motif(crest + path(body, ball(SAPPHIRE), GILT.flat, 2.4) + circle(-3, -31, 2.4, WHITE))


def butterfly(colour):
    wing = place(stone(15, colour, DROP), 19, -12, turn=240) + place(stone(10, TOURMALINE, DROP), 14, 14, turn=-45)
    half = wing + line("M0-12Q3-28 11-31", GOLD_LINE, 2)
    return motif(half + place(half, scale=(-1, 1)) + wire("M0-12V16", 5))


def graded(d, drawing, count, ends=0.6, lean=1.0):
    """Copies along a path that shrink to `ends` away from its middle, and lean with it by the share `lean`."""
    middle, one = (count - 1) / 2, motif(drawing)
    spots = sorted(enumerate(sampled(d, count - 1)), key=lambda spot: -abs(spot[0] - middle))
    return "".join(
        place(one, x, y, 1 - (1 - ends) * abs(k - middle) / middle, heading * lean) for k, (x, y, heading) in spots
    )

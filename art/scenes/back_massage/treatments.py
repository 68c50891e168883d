"""What lies on the bride's back before and during the massage."""

import math
import random

from kit.colours import GOLD, WHITE, darker, lighter, outline
from kit.curves import smooth
from kit.ornaments import PETAL, gleam, inner_shade
from kit.svg import around, blurred, circle, clipped, ellipse, faded, group, line, path, place, radial

from .figure import BODY, SPINE

MUD = "#7a4e2c"
TURMERIC = "#f7c531"

_LOTUS = "".join(place(path(PETAL), 0, 14, 0.85, turn) for turn in (-75, -38, 0, 38, 75))
_SUN = circle(0, 0, 8) + around(path("M0-13V-20"), 10)
_SPIRAL = path("M0 0C4-5 9 2 4 7C-4 13-13 3-9-6C-3-18 16-14 17 1C17 12 8 19-3 19")
_LEAF = path("M-20 14C-22-10 0-20 21-16C20 6 4 20-20 14L10-8M-8 5L-9-7M-1 0L10 3")
_STONES = (("#5b6472", _LOTUS), ("#6b5560", _SUN), ("#4d666b", _SPIRAL), ("#5f5a78", _LEAF))


def blob(chance, rx, ry, roughness, corners=11):
    """An uneven round outline about the origin."""
    reaches = [(math.tau * i / corners, 1 + chance.uniform(-roughness, roughness)) for i in range(corners)]
    return smooth([(rx * reach * math.cos(a), ry * reach * math.sin(a)) for a, reach in reaches], closed=True)


def mud(patches, seed):
    """Splashes of mud, each (x, y, radius), in a haze of dust."""
    chance = random.Random(seed)
    haze = splashes = ""
    for x, y, r in patches:
        haze += place(path(blob(chance, r * 1.6, r * 1.4, 0.3), MUD), x, y)
        specks = "".join(
            circle(chance.gauss(0, r * 0.9), chance.gauss(0, r * 0.9), chance.uniform(1.2, 3.8), MUD) for _ in range(9)
        )
        splash = path(blob(chance, r, r * 0.8, 0.36, 15), radial(darker(MUD, 0.1), lighter(MUD, 0.15)))
        splashes += place(splash + specks, x, y, turn=chance.uniform(0, 180))
    return faded(blurred(haze, 9), 0.3) + faded(splashes, 0.62)


def dirt():
    patches = (
        (-104, 410, 27), (-28, 440, 19), (112, 470, 22), (30, 520, 30), (-88, 600, 22), (-12, 640, 24), (86, 556, 15),
        (52, 716, 27), (120, 388, 16), (-92, 478, 13), (10, 372, 13),
    )
    return place(clipped(mud(patches, 7), BODY), SPINE)


def paste(d, strokes, flecks):
    """Turmeric paste in the shape `d`, with brush strokes and flecks of herbs and petals at the given points."""
    bits = "".join(
        place(ellipse(0, 0, 3.6, 1.8, ("#e2566f", "#7fa33a", "#d98a12")[i % 3]), x, y, turn=47 * i)
        for i, (x, y) in enumerate(flecks)
    )
    ridges = line(strokes, "#fff0a0", 7, opacity=0.6) + place(line(strokes, "#d99512", 3, opacity=0.5), 4, 5)
    return (
        path(d, radial("#ffe36e", TURMERIC, centre=(0.4, 0.3), r=0.7))
        + clipped(blurred(ridges, 1.2) + bits, d)
        + inner_shade(d, "#d98a12", 9, 0.6)
        + line(d, "#c98410", 2)
    )


def turmeric_mask():
    chance = random.Random(5)
    half = [(30, 366), (74, 360), (112, 376), (140, 404), (134, 450), (130, 500), (126, 545), (116, 590), (114, 640),
            (104, 690), (106, 736), (80, 764), (36, 768)]
    rim = half + [(-x, y) for x, y in reversed(half)]
    d = smooth([(x + chance.uniform(-4, 4), y + chance.uniform(-6, 6)) for x, y in rim], closed=True)
    strokes = "".join(
        f"M{side * 12} {y}q{side * 44} {chance.uniform(-34, -16):.0f} {side * chance.uniform(70, 104):.0f}-14"
        for y in range(410, 770, 38)
        for side in (-1, 1)
    )
    flecks = [(chance.uniform(-125, 125), chance.uniform(370, 760)) for _ in range(90)]
    return place(paste(d, strokes, flecks), SPINE)


def sore_spot():
    """A red, grazed patch."""
    glow = ellipse(0, 0, 41, 37, radial((0, "#e8384f", 0.85), (0.55, "#ee5a62", 0.6), (1, "#ee5a62", 0)))
    grazes = "M-20 2Q-10-12 2-19M-14 14Q2-2 16-13M2 18Q12 10 21 1"
    return glow + place(line(grazes, "#ffc9bd", 5), 1, 1.5) + line(grazes, "#b81f3c", 3.4)


def hot_stone(number):
    """A polished stone, 100 by 78, inlaid with its own sign."""
    colour, sign = _STONES[number - 1]
    d = blob(random.Random(number), 48, 37, 0.06, 8)
    inlay = group(sign, fill="none", stroke=GOLD, stroke_width=2.2)
    return (
        path(d, radial(lighter(colour, 0.3), colour, darker(colour, 0.5), centre=(0.35, 0.28), r=0.8))
        + inner_shade(d, "#ff8a4a", 4, 0.4)
        + line(d, outline(darker(colour)), 2.5)
        + inlay
        + gleam("M-36-10Q-30-26-10-29", 4.5, 0.5)
        + circle(-1, -30, 2, WHITE, opacity=0.5)
    )

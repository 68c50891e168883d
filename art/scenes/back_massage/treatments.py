"""What lies on the bride's back before and during the massage."""

import math
import random

from kit.colours import GOLD, WHITE, darker, lighter, outline
from kit.curves import smooth, stations
from kit.ornaments import PETAL, gleam, inner_shade
from kit.svg import around, blurred, both_sides, circle, clipped, ellipse, group, line, path, place, radial
from scenes.wash import mud

from .figure import BODY, SPINE
from .furnishings import strewn_petals

TURMERIC = "#f7c531"

_PASTE_HALF = [(26, 372), (70, 382), (104, 406), (118, 450), (116, 506), (110, 566), (105, 626), (96, 682), (78, 724),
               (50, 750), (18, 762)]
_LOTUS = "".join(place(path(PETAL), 0, 14, 0.85, turn) for turn in (-75, -38, 0, 38, 75))
_SUN = circle(0, 0, 8) + around(path("M0-13V-20"), 10)
_SPIRAL = path("M0 0C4-5 9 2 4 7C-4 13-13 3-9-6C-3-18 16-14 17 1C17 12 8 19-3 19")
_LEAF = path("M-20 14C-22-10 0-20 21-16C20 6 4 20-20 14L10-8M-8 5L-9-7M-1 0L10 3")
_STONES = (("#5b6472", _LOTUS), ("#6b5560", _SUN), ("#4d666b", _SPIRAL), ("#5f5a78", _LEAF))


def _blob(chance, rx, ry, roughness, corners=11):
    """An uneven round outline about the origin."""
    reaches = [(math.tau * i / corners, 1 + chance.uniform(-roughness, roughness)) for i in range(corners)]
    return smooth([(rx * reach * math.cos(a), ry * reach * math.sin(a)) for a, reach in reaches], closed=True)


def dirt():
    patches = (
        (-94, 410, 26), (-28, 440, 17), (92, 490, 20), (30, 536, 28), (-76, 600, 22), (-8, 640, 21), (86, 572, 12),
        (40, 704, 24), (112, 400, 14), (-96, 478, 12), (4, 372, 13),
    )
    return place(clipped(mud(patches, 7), BODY), SPINE)


def _beside(x, y, heading, distance):
    return x + distance * math.sin(math.radians(heading)), y - distance * math.cos(math.radians(heading))


def turmeric_mask():
    """Paste brushed on in swirls, flecked with herbs and rose petals."""
    chance = random.Random(5)
    rim = smooth(_PASTE_HALF + [(-x, y) for x, y in reversed(_PASTE_HALF)], closed=True)
    # Every other point is drawn in, which leaves the round ends of the brush strokes.
    d = smooth([_beside(*at, chance.uniform(1, 5) * (-1) ** i) for i, at in enumerate(stations(rim, 30))], closed=True)
    swirl = "M2 2C10-6 0-16-10-10C-24 0-12 22 6 20C30 16 34-14 16-28C0-38-22-34-34-20"
    ridge = place(line(swirl, "#dc9a14", 3.5, opacity=0.5), 3, 4) + line(swirl, "#fff3b0", 6, opacity=0.7)
    spots = ((-72, 424), (66, 420), (-4, 480), (-70, 540), (70, 528), (4, 596), (-56, 660), (58, 650), (0, 718))
    swirls = "".join(place(ridge, x, y, chance.uniform(0.9, 1.2), chance.uniform(0, 360)) for x, y in spots)
    herbs = "".join(
        place(ellipse(0, 0, 3.4, 1.6, colour), chance.uniform(-125, 125), chance.uniform(370, 760), turn=47 * i)
        for i, colour in enumerate(("#7fa33a", "#d98a12") * 30)
    )
    roses = strewn_petals(((0, 410), (-96, 484), (92, 474), (-52, 598), (72, 590), (-52, 716), (50, 710)), 4)
    body = line("M0 390V750", "#dc9a14", 12, opacity=0.4) + both_sides(
        ellipse(72, 420, 34, 24, "#fffbd8", opacity=0.7) + line("M44 540Q48 630 40 706", "#fffbd8", 18, opacity=0.5)
    )
    return place(
        clipped(blurred(line(d, TURMERIC, 22, opacity=0.55), 6), BODY)
        + path(d, radial("#ffe680", TURMERIC, centre=(0.4, 0.3), r=0.7), opacity=0.92)
        + clipped(blurred(body, 8) + blurred(swirls, 1.2) + herbs, d)
        + inner_shade(d, "#e09a18", 4, 0.5)
        + roses,
        SPINE,
    )


def sore_spot():
    """A red, grazed patch."""
    glow = ellipse(0, 0, 41, 37, radial((0, "#e8384f", 0.85), (0.55, "#ee5a62", 0.6), (1, "#ee5a62", 0)))
    grazes = "M-19 0Q-10-11 1-16M-13 13Q1 0 15-10M3 16Q11 10 19 3"
    return glow + line(grazes, "#ffb9b0", 6, opacity=0.7) + line(grazes, "#d22f4e", 2.8)


def hot_stone(number):
    """A polished stone, 100 by 78, inlaid with its own sign."""
    colour, sign = _STONES[number - 1]
    d = _blob(random.Random(number), 48, 37, 0.06, 8)
    inlay = group(sign, fill="none", stroke=GOLD, stroke_width=2.2)
    return (
        path(d, radial(lighter(colour, 0.3), colour, darker(colour, 0.5), centre=(0.35, 0.28), r=0.8))
        + inner_shade(d, "#ff8a4a", 4, 0.4)
        + line(d, outline(darker(colour)), 2.5)
        + inlay
        + gleam("M-36-10Q-30-26-10-29", 4.5, 0.5)
        + circle(-1, -30, 2, WHITE, opacity=0.5)
    )

"""Single flowers and leaves. Flowers are about 64 across around the origin; leaves grow upwards from it."""

import math
import random

from kit.colours import BLUE, GOLD, IVORY, JADE, WHITE, ball, darker, lighter, outline
from kit.curves import stations
from kit.ornaments import marigold
from kit.svg import around, circle, ellipse, line, linear, mirrored, motif, path, place, radial

FOLIAGE = "#2f9e5b"
ORANGE_MARIGOLD = marigold()
YELLOW_MARIGOLD = marigold(("#f2b211", "#ffcf2e", "#ffe15e", "#fff3a8"))


def petal(d, colour, heart=None):
    """Light at its tip, which points up, and deep where it joins the flower."""
    return path(d, linear(lighter(colour, 0.35), colour, heart or darker(colour, 0.22)), outline(colour), 1)


def rose(colour):
    cup = petal("M0 2C-24-4-25-27-9-30Q0-34 9-30C25-27 24-4 0 2Z", colour)
    rings = "".join(
        place(around(cup, count, turn), scale=size) for count, turn, size in ((5, 0, 1), (5, 36, 0.76), (3, 10, 0.52))
    )
    curl = line("M1 1C-4 2-4-4 1-4C8-3 7 6 0 7C-6 7-9 1-7-3", outline(colour), 1.3)
    return motif(rings + circle(0, 0, 9.5, ball(colour), outline(colour), 1) + curl)


def jasmine(colour=IVORY, heart=GOLD):
    lobe = path("M0 0C-19-10-15-31 2-32C16-27 13-10 0 0Z", linear(WHITE, colour), darker(colour, 0.3), 2)
    return motif(around(lobe, 5) + circle(0, 0, 7, heart, darker(heart, 0.2), 1.5))


def lotus(colour="#ff7fae"):
    """Seen from the side."""
    blade = petal("M0 0C-17-10-15-32 0-45C15-32 17-10 0 0Z", lighter(colour, 0.1), IVORY)
    blade += line("M0-10V-34", colour, 0.8, opacity=0.7)
    back = "".join(place(blade, turn=turn) for turn in (-52, 52, -20, 20))
    front = "".join(place(blade, 0, 2, 0.84, turn) for turn in (-88, 88, -42, 42, 0))
    return motif(place(back + ellipse(0, -24, 14, 7, GOLD) + front, 0, 18, 0.95))


def lily(colour=IVORY, throat="#ff6f9f"):
    blade = path("M0 0C-15-10-11-26 1-37C10-25 15-10 0 0Z", linear(WHITE, colour, throat), darker(throat, 0.25), 1)
    blade += "".join(circle(x, y, 0.8, darker(throat)) for x, y in ((-3, -13), (3, -15), (0, -20), (-4, -18)))
    stamen = line("M0 0Q3-6 1-12", "#7a9a2a", 1) + ellipse(1, -13, 2.4, 1.3, "#c8641a")
    return motif(around(blade, 3, 60) + around(blade, 3) + around(stamen, 6, 30) + circle(0, 0, 2.5, "#c9dd6a"))


def sunflower():
    ray = petal("M0-10C-8-18-6-28 0-35C6-28 8-18 0-10Z", "#ffc61f", "#f08a12")
    seeds = "".join(
        circle(0.15 * math.sqrt(i * 140) * math.cos(2.4 * i), 0.15 * math.sqrt(i * 140) * math.sin(2.4 * i), 1, GOLD)
        for i in range(1, 42)
    )
    return motif(around(ray, 13, 14) + place(around(ray, 13), scale=0.9) + circle(0, 0, 14, ball("#6e3a1a")) + seeds)


def hibiscus(colour):
    lobe = petal("M0 0C-16-8-24-22-14-29Q-9-35-2-32Q6-37 11-30C23-24 14-8 0 0Z", colour, darker(colour, 0.5))
    lobe += line("M0-5V-22M-2-7L-8-20M2-7L7-20", lighter(colour, 0.5), 0.7, opacity=0.7)
    pollen = "".join(circle(x, y, 1.9, GOLD) for x, y in ((11, -16), (15, -14), (14, -19), (10, -12), (17, -18)))
    return motif(around(lobe, 5) + line("M0 0Q4-9 13-16", IVORY, 2.2) + pollen)


def orchid(colour):
    sepal = petal("M0 0C-12-10-9-26 0-31C9-26 12-10 0 0Z", colour)
    wing = place(petal("M0 0C-24-10-20-32 0-33C20-32 24-10 0 0Z", lighter(colour, 0.4), colour), turn=80)
    lip = path("M0-4C12-2 9 10 0 17C-9 10-12-2 0-4Z", darker(colour, 0.3)) + circle(0, 0, 4, GOLD)
    return motif(around(sepal, 3) + wing + mirrored(wing) + lip)


def leaf(colour=FOLIAGE):
    """48 long."""
    blade = path("M0 0C-18-10-15-33 0-48C15-33 18-10 0 0Z", linear(lighter(colour, 0.3), darker(colour, 0.15)))
    shade = path("M0-48C15-33 18-10 0 0Z", darker(colour), opacity=0.3)
    edge = line("M0 0C-18-10-15-33 0-48C15-33 18-10 0 0V-36", outline(colour), 1.2)
    return motif(blade + shade + edge)


def peacock_eye():
    """The tip of a feather, 60 by 84."""
    vane = "M0 38C-38 20-36-22 0-46C36-22 38 20 0 38Z"
    return motif(
        path(vane, radial("#8fdc5a", JADE, "#0b7a6e"), "#085a56", 1.6)
        + line("M-25 6L-14 16M25 6L14 16M-25-8L-17 2M25-8L17 2M-18-22L-13-14M18-22L13-14M0-42V-30", "#b9ee8a", 1)
        + path("M0 22C-23 14-20-12 0-28C20-12 23 14 0 22Z", GOLD, "#c07f17", 1)
        + ellipse(0, 2, 12, 15, "#35d0dc")
        + path("M0 15C-13 10-9-8 0-4C9-8 13 10 0 15Z", darker(BLUE, 0.4))
    )


def greenery(d, size, spacing=16, colour=FOLIAGE, seed=1):
    """A thick rope of leaves along a path."""
    chance = random.Random(seed)
    shades = [leaf(darker(colour, 0.2)), leaf(colour), leaf(lighter(colour, 0.15))]
    return "".join(
        place(chance.choice(shades), x, y, size * chance.uniform(0.8, 1.1), heading + side + chance.uniform(-45, 45))
        for x, y, heading in stations(d, spacing)
        for side in (0, 180)
    )


def strewn(d, flowers, size, spacing, scatter=0, seed=1):
    """The flowers in turn along a path, each a little out of line."""
    chance = random.Random(seed)
    return "".join(
        place(
            flowers[i % len(flowers)],
            x + chance.uniform(-scatter, scatter),
            y + chance.uniform(-scatter, scatter),
            size * chance.uniform(0.88, 1.1),
            chance.uniform(-30, 30),
        )
        for i, (x, y, _) in enumerate(stations(d, spacing))
    )


def posy(flowers):
    """A knot of three flowers in leaves, 130 across."""
    leaves = "".join(place(leaf(), scale=1.4, turn=turn) for turn in (-110, -75, -35, 35, 75, 110, 155, 205))
    return motif(
        leaves + place(flowers[1], -32, 6, 0.72) + place(flowers[-1], 32, 6, 0.72) + place(flowers[0], 0, -2, 0.95)
    )


def wisteria(colour, length):
    """A cluster that hangs from the origin and thins to a point."""
    rows = round(length / 7)
    florets = ""
    for row in range(rows, -1, -1):
        share = row / rows
        shade = lighter(colour, 0.45 * (1 - share))
        wings = path("M0-2C6-12 14-2 4 3L0 9L-4 3C-14-2-6-12 0-2Z", lighter(shade, 0.25), darker(colour, 0.15), 0.8)
        floret = motif(wings + ellipse(0, 3, 2.4, 4.5, darker(colour, 0.1)) + circle(0, -2, 1.3, GOLD))
        spread = (11 if row % 2 else 7) * (1 - share)
        florets += "".join(place(floret, x, length * share, 1.05 - 0.5 * share, -3 * x) for x in (-spread, spread, 0))
    return motif(florets)

"""Lamps, patterns and skies for a wedding evening."""

import random

from kit.colours import (
    CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, JADE, ROSE, SAFFRON, VIOLET, WHITE,
)
from kit.curves import along, oval
from kit.ornaments import PETAL, paisley, petals, solid, sparkle
from kit.svg import around, circle, ellipse, faded, group, line, linear, motif, path, place, radial

HEART = "M0 24C-44-4-24-38 0-16C24-38 44-4 0 24Z"


def glow(r, colour="#ffe9a0", strength=0.8):
    return circle(0, 0, r, radial((0, colour, strength), (0.4, colour, strength * 0.4), (1, colour, 0)))


def diya(lit=True):
    """A clay lamp, 56 across, with its rim on the origin."""
    bowl = solid("M-28 0C-22 26 22 26 28 0Z", "#d9542f", width=1.5) + ellipse(0, 0, 28, 6, "#8f2f18", GOLD, 2)
    dots = along("M-17 10Q0 19 17 10", circle(0, 0, 1.8, IVORY), 7)
    flame = path("M0 0C-15-6-6-22 0-36C6-22 15-6 0 0Z", linear(SAFFRON, "#fff3a6")) + ellipse(0, -8, 3, 6, WHITE)
    return motif(bowl + dots + (place(glow(36), 0, -14) + flame if lit else ""))


def lantern(drop, colour):
    """Hangs `drop` below the origin."""
    glass = path("M-14 16C-36 34-28 60-12 72H12C28 60 36 34 14 16Z", radial("#fffbd6", GOLD, colour), GOLD_LINE, 2)
    cage = line("M-6 16Q-20 44-5 72M6 16Q20 44 5 72M-26 44H26", GOLD_LINE, 1.5)
    caps = path("M-17 18Q-12 4 0-2Q12 4 17 18ZM-14 70H14Q8 82 0 92Q-8 82-14 70Z", GOLD_PAINT, GOLD_LINE, 1.5)
    chain = line(f"M0 0V{drop}", GOLD_TRIM, 3, stroke_dasharray="3 5")
    return chain + place(place(glow(76), 0, 44) + glass + cage + caps, 0, drop)


def rangoli():
    """200 across."""
    rim = around(place(path(PETAL, ROSE, WHITE, 2), 0, -68), 20) + circle(0, 0, 78, VIOLET, WHITE, 3)
    ring = along(oval(0, 0, 70, 70), circle(0, 0, 3.4, GOLD), 12)
    flower = place(petals(SAFFRON, WHITE, 1.2, 10), scale=1.95) + place(petals(JADE, WHITE, 1.6, 10), 0, 0, 1.3, 18)
    return motif(rim + ring + flower + place(petals(IVORY), scale=0.7) + circle(0, 0, 9, CRIMSON))


def mandala(colour):
    """Line work, 800 across."""
    rings = ((70, 12, 2.2), (140, 20, 1.9), (262, 32, 1.9), (330, 40, 2.1))
    leaves = "".join(
        around(place(path(PETAL) + place(path(PETAL, colour), 0, -8, 0.45), 0, -r, size), count)
        for r, count, size in rings
    )
    beads = "".join(along(oval(0, 0, r, r), circle(0, 0, 3, colour), 16) for r in (208, 326))
    paisleys = around(place(paisley("none"), 0, -240, 0.7), 28)
    return group(leaves + circle(0, 0, 70) + circle(0, 0, 268), stroke=colour, stroke_width=1) + beads + paisleys


def firework(colour):
    ray = line("M0-14V-40", colour, 2) + circle(0, -48, 3, colour) + place(circle(0, -32, 2, WHITE), turn=12)
    return glow(60, colour, 0.4) + around(ray, 15)


def cloud(opacity=0.7):
    d = "M-84 0C-96-20-66-34-50-24C-48-56 2-62 12-34C28-48 58-38 56-20C82-28 98-6 84 0Z"
    return faded(path(d, linear(WHITE, "#ffd9dd")), opacity)


def stars(width, height, count, seed):
    chance = random.Random(seed)
    glints = [faded(sparkle(chance.uniform(3, 9)), chance.uniform(0.4, 1)) for _ in range(count)]
    return "".join(place(glint, chance.uniform(0, width), k * height / count) for k, glint in enumerate(glints))

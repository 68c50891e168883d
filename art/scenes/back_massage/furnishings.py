"""What stands about in the spa, seen from above. Each is drawn around the origin."""

import random

from kit.colours import GOLD_LINE, GOLD_PAINT, IVORY, PINK, ROSE, WHITE, darker, lighter, outline
from kit.curves import along, oval, stations
from kit.ornaments import PETAL, marigold, petals
from kit.svg import around, circle, group, line, linear, motif, path, place, radial


def frangipani():
    """76 across."""
    paint = linear(WHITE, (0.45, IVORY), "#ffc42e")
    return motif(around(path("M0 0C-16-8-20-34-2-37C14-38 18-16 0 0Z", paint, "#cfa96a", 1.3), 5))


def rose_petal():
    d = "M0 11C-14 4-14-12-4-11Q0-11 1-8Q4-13 9-9C15-2 8 8 0 11Z"
    return motif(path(d, linear("#ff8fa8", "#d6285a"), "#a81c48", 1))


def strewn_petals(points, seed):
    chance = random.Random(seed)
    return "".join(place(rose_petal(), x, y, chance.uniform(0.8, 1.25), chance.uniform(0, 360)) for x, y in points)


def lotus():
    """84 across."""
    paint = linear(ROSE, lighter(PINK, 0.7))
    rings = "".join(
        place(petals(paint, darker(PINK, 0.25), 1), scale=size, turn=turn)
        for size, turn in ((1.3, 0), (1.05, 22), (0.7, 0))
    )
    return motif(rings + circle(0, 0, 8, GOLD_PAINT, GOLD_LINE, 1))


def diya():
    """A lit lamp in a ring of brass petals, with its glow."""
    flame = path("M0 4C-10-2-6-14 0-26C6-14 10-2 0 4Z", linear("#ff9a1f", "#fff3a8", WHITE), "#f07d12", 1)
    return motif(
        circle(0, 0, 72, radial((0, "#ffe9a0", 0.75), (1, "#ffe9a0", 0)))
        + group(around(place(path(PETAL, GOLD_PAINT), scale=1.1), 12), stroke=GOLD_LINE, stroke_width=1)
        + circle(0, 0, 22, "#c2562b", "#7d2f14", 2)
        + circle(0, 0, 16, radial("#ffe9a0", "#e39a2f"))
        + flame
    )


def flower_bowl():
    """A brass bowl of water with floating flowers, 190 across."""
    return (
        circle(0, 0, 94, GOLD_PAINT, GOLD_LINE, 2.5)
        + along(oval(0, 0, 87, 87), circle(0, 0, 2.6, IVORY, GOLD_LINE, 0.7), 10)
        + circle(0, 0, 79, radial("#b5efe8", "#3fa9b0"), GOLD_LINE, 2.5)
        + along(oval(0, 0, 62, 62), place(marigold(), scale=0.48), 30)
        + lotus()
    )


def frond(length=260, colour="#3f9e68"):
    """A palm leaf that grows upwards from the origin."""
    stem = f"M0 0Q-6 {-length * 0.6} 30 {-length}"
    blade = motif(path("M0 0C20-13 56-12 84 0C56 7 20 9 0 0Z", linear(lighter(colour), colour), outline(colour), 1.2))
    points = stations(stem, 19)[1:]
    blades = "".join(
        place(blade, x, y, 1 - 0.5 * i / len(points), heading + side * (58 - 36 * i / len(points)))
        for i, (x, y, heading) in enumerate(points)
        for side in (-1, 1)
    )
    return blades + line(stem, outline(colour), 3.5)

"""Small things that turn up all over the face spa. Each is drawn around the origin."""

import math

from kit.colours import GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, WHITE, darker, lighter, outline, tube
from kit.curves import along, oval, smooth
from kit.ornaments import gleam, leaf, petals, solid
from kit.svg import circle, clipped, ellipse, line, linear, motif, path, place, radial

# The second mask and the face cream leave the same layer on the skin, so both are turmeric and cream.
TURMERIC = "#ffe98c"


def lather(puffs):
    """A cloud of foam from (x, y, radius) puffs, the later ones in front."""
    puff = motif(circle(0, 0, 10, radial(WHITE, (0.6, WHITE), "#d6ebfa", centre=(0.4, 0.32), r=0.72)))
    rim = "".join(circle(x, y, r + 1.6, "#9cc8e6") for x, y, r in puffs)
    return rim + "".join(place(puff, x, y, r / 10) for x, y, r in puffs)


def blob(rx, ry, reaches):
    """The outline of a puddle: an oval stretched by each of `reaches` in turn, all the way round."""
    step = 2 * math.pi / len(reaches)
    points = [(rx * k * math.cos(i * step), ry * k * math.sin(i * step)) for i, k in enumerate(reaches)]
    return smooth(points, closed=True)


def dollop(colour):
    """A curl of cream, 100 wide, from y -40 to 30."""
    d = "M-48 2C-48-22-22-30 0-26C18-23 32-26 38-40C56-22 52 30-6 30C-32 30-48 18-48 2Z"
    paint = radial(WHITE, lighter(colour, 0.5), colour, centre=(0.35, 0.35), r=0.75)
    curl = line("M38-30C38 6 6 18-14 14C-32 10-28-10-12-9C-2-8-2 2-10 3", darker(colour, 0.12), 3)
    return path(d, paint, darker(colour, 0.25), 2.5) + curl + gleam("M-40-2Q-36-18-18-20", 4, 0.9)


def blossom(colour=IVORY):
    """A frangipani flower, 64 across."""
    heart = circle(0, 0, 15, radial((0.2, "#ffc83d"), (1, "#ffe28a", 0)))
    return motif(petals(colour, darker(colour, 0.22), 1.3, 5) + heart + circle(0, 0, 3, "#e8951a"))


def sprig(colour=IVORY):
    return place(leaf(), scale=0.7, turn=70) + place(leaf(), scale=0.62, turn=-80) + blossom(colour)


def bowl_back(colour):
    """The inside of a bowl whose rim is 200 wide and centred on the origin."""
    inside = linear(darker(lighter(colour, 0.6), 0.2), lighter(colour, 0.8), end=(1, 0.6))
    return ellipse(0, 0, 100, 34, inside) + _gilt(oval(0, 0, 100, 34))


def bowl_front(colour):
    """Goes over `bowl_back` and what it holds. Its foot ends at y 116."""
    d = "M-100 0C-100 19-55 34 0 34S100 19 100 0C102 62 62 104 0 104S-102 62-100 0Z"
    foot = path("M-40 92L-48 108Q0 124 48 108L40 92Z", GOLD_PAINT, GOLD_LINE, 2.5)
    flower = place(petals(IVORY, count=6) + circle(0, 0, 9, GOLD_TRIM), scale=0.36)
    frieze = along("M-92 38C-60 72 60 72 92 38", flower, 32)
    frieze += along("M-78 68C-45 96 45 96 78 68", circle(0, 0, 2.6, "#ffe28a"), 11)
    body = solid(d, colour, tube) + clipped(frieze, d)
    return foot + body + _gilt("M-100 0C-100 19-55 34 0 34S100 19 100 0") + gleam("M-88 28Q-82 52-66 68", 6, 0.4)


def bowl(colour, contents):
    return bowl_back(colour) + contents + bowl_front(colour)


def paste(colour):
    """Fills a bowl."""
    surface = ellipse(0, 6, 94, 30, linear(lighter(colour, 0.2), darker(colour, 0.12)), outline(colour), 1.5)
    gloss = radial(lighter(colour, 0.5), colour, centre=(0.4, 0.2), r=0.8)
    heap = path("M-84 8C-70-34 70-34 84 8C60 32-60 32-84 8Z", gloss)
    swirl = "M-72 4C-56-24 60-26 66 0C60 20-40 22-42 2C-38-12 30-14 32-1C28 8-8 8-10 1"
    return surface + heap + line(swirl, darker(colour, 0.14), 3.5) + place(gleam(swirl, 2.5, 0.6), -1, -3)


def platter(rx, ry):
    """A brass plate with a beaded rim."""
    well = linear("#d99b26", (0.4, "#ffe9a0"), "#f6cf62", end=(0.4, 1))
    return (
        ellipse(0, 5, rx - 2, ry, "#b87a16", GOLD_LINE, 2.5)
        + ellipse(0, 0, rx, ry, GOLD_PAINT, GOLD_LINE, 2.5)
        + ellipse(0, 1, rx - 15, ry - 10, well, "#c07f17", 1.5)
        + along(oval(0, 0, rx - 7.5, ry - 5), circle(0, 0, 2, IVORY), 10)
    )


def _gilt(d):
    return line(d, GOLD_LINE, 9) + line(d, "#f9d465", 5.5)

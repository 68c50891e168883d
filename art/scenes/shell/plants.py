"""Trees and flowers. Each stands on the origin."""

import math
import random

from kit.colours import GOLD, LEAF_PAINT, PINK, ROSE, WHITE, darker, lighter, tube
from kit.ornaments import leaf, marigold, petals, solid
from kit.svg import both_sides, circle, ellipse, line, linear, motif, path, place, radial

FOLIAGE = "#3da566"
BARK = "#9a6238"


def ground_shadow(rx, ry):
    return ellipse(rx * 0.06, 0, rx, ry, radial((0.55, "#17452f", 0.34), (1, "#17452f", 0)))


def blossom(colour=WHITE):
    """About 16 across."""
    return motif(place(petals(colour, darker(colour, 0.2), 2, count=5) + circle(0, 0, 8, GOLD), scale=0.26))


def mango():
    return motif(solid("M0-9C10-9 10 6-2 11C-6 12-4 7-6 3C-9-3-6-9 0-9Z", "#ffb52e", width=1.3))


def clump(colour):
    """A ball of leaves, about 90 across."""
    lobes = [(35 * math.cos(k * math.tau / 11), 29 * math.sin(k * math.tau / 11)) for k in range(11)]
    paint = radial(lighter(colour, 0.35), colour, darker(colour, 0.2), centre=(-14, -24), r=76, absolute=True)
    edge = "".join(circle(x, y, 13.3, darker(colour, 0.32)) for x, y in lobes)
    mass = ellipse(0, 0, 36, 30, paint) + "".join(circle(x, y, 12, paint) for x, y in lobes)
    marks = line("M-26-10q6 8 13 0M-6-22q6 8 13 0M-4 2q6 8 13 0M16-10q6 8 13 0", lighter(colour, 0.45), 2)
    return motif(edge + mass + marks)


def strewn(drawing, count, rx, ry):
    """Copies spread evenly over an oval, as seeds are on a sunflower."""
    reaches = ((math.sqrt((k + 0.5) / count), k * 2.4) for k in range(count))
    return "".join(place(drawing, r * rx * math.cos(a), r * ry * math.sin(a)) for r, a in reaches)


def tree(colour, fruit):
    trunk = solid("M-22 0Q-8-14-10-52L-36-92L-26-96L0-70L24-98L34-92L11-52Q8-14 24 0Q0 8-22 0Z", BARK, tube, 2)
    spots = ((0, -186), (-44, -162), (44, -162), (-58, -116), (58, -116), (0, -128))
    crown = "".join(place(clump(colour), x, y) for x, y in spots)
    return motif(ground_shadow(84, 24) + trunk + crown + place(strewn(fruit, 15, 84, 58), 0, -144))


def bush(flower):
    leaves = both_sides(place(clump(FOLIAGE), 32, -22, 0.66)) + place(clump(FOLIAGE), 0, -32, 0.8)
    return motif(ground_shadow(74, 16) + leaves + place(strewn(flower, 9, 50, 24), 0, -30))


def cypress():
    body = solid("M0-170C22-130 40-60 26-28Q0-4-26-28C-40-60-22-130 0-170Z", "#23906a", width=2)
    tufts = line("M-8-124q6 8 12 0M-18-90q6 8 12 0M4-78q6 8 12 0M-16-52q6 8 12 0M6-42q6 8 12 0", "#7fd6a2", 2)
    return motif(ground_shadow(36, 11) + line("M0 0V-24", BARK, 9) + body + tufts)


def banana_plant():
    blade = solid("M0 0C-22-40-18-98 22-126C34-84 26-36 0 0Z", "#5cc25e", width=2)
    blade += line("M0 0Q2-70 20-118M2-40L-10-58M6-66L-6-86M3-44L20-54M8-74L23-84", "#2c8a48", 1.5)
    fan = both_sides(place(blade, 0, -62, 0.75, 58) + place(blade, 0, -66, 0.92, 24)) + place(blade, 0, -66, 1, -8)
    return motif(ground_shadow(50, 14) + fan + solid("M-11 0L-6-76H6L11 0Q0 5-11 0Z", "#9ccb5a", tube, 2))


def lotus(colour=PINK):
    """About 90 across."""
    petal = path("M0 0C-22-14-16-40 0-56C16-40 22-14 0 0Z", linear(colour, WHITE), darker(colour, 0.2), 1.5)
    fan = "".join(both_sides(place(petal, 0, 0, size, turn)) for turn, size in ((78, 0.8), (52, 0.9), (26, 0.97)))
    return motif(fan + petal)


def lily_pad():
    return motif(place(path("M0 0L27 13A30 30 0 1 1 29-7Z", LEAF_PAINT, "#14774f", 2), scale=(1, 0.5)))


def posy(flower):
    return motif(both_sides(place(leaf(), 0, 0, 0.8, 72) + place(leaf(), 0, 0, 0.66, 118)) + flower)


def meadow(width, height, count, seed):
    """Grass and daisies scattered well inside a box."""
    chance = random.Random(seed)
    tuft = motif(line("M-3 0Q-4-7-9-10M0 0V-14M3 0Q4-7 9-10", "#63ad55", 2.2))
    kinds = (tuft, tuft, tuft, tuft, blossom(), blossom(lighter(ROSE, 0.5)), place(marigold(), scale=0.22))
    return "".join(
        place(chance.choice(kinds), chance.uniform(0, width), chance.uniform(16, height - 12), chance.uniform(0.7, 1))
        for _ in range(count)
    )

"""Mud, and what every spa level washes it off with: soap, shower, towel, foam and water."""

import math
import random

from kit.colours import (
    AQUA, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, PINK, ROSE, TEAL, WHITE,
    darker, lighter, outline, tube,
)
from kit.curves import along, oval, rounded_box, smooth, tapered
from kit.ornaments import PETAL, gem, gleam, inner_shade, petals, solid
from kit.picture import prop
from kit.svg import (
    blurred, circle, clipped, ellipse, faded, group, line, linear, path, pattern, place, radial, rect, shadowed,
)

MUD = "#8a5630"
WATER_LINE = "#2f8fc9"
TOWEL = "#7fd0f7"
CHROME = linear("#8fa3b8", (0.25, WHITE), (0.6, "#c9d6e3"), "#6f8399", end=(1, 0))
CHROME_LINE = "#4d6076"


def bubble(r):
    """A clear soap bubble."""
    film = radial((0.55, WHITE, 0.25), (0.85, "#c9ecff", 0.7), (1, "#f3c9ff", 0.9))
    shine = line(f"M{-0.62 * r} {-0.15 * r}Q{-0.55 * r} {-0.55 * r} {-0.15 * r} {-0.62 * r}", WHITE, r / 5)
    return circle(0, 0, r, film, "#8cc4ea", 1.3) + shine + circle(0.45 * r, 0.45 * r, r / 9, WHITE)


def _splash(chance, r):
    """Thrown mud: round lobes of uneven length, and the drops flung beyond them."""
    reaches = [r * (chance.uniform(0.95, 1.35) if i % 2 else 0.72) for i in range(14)]
    step = math.tau / len(reaches)
    rim = [(1.12 * k * math.cos(step * i), 0.88 * k * math.sin(step * i)) for i, k in enumerate(reaches)]
    wet = path(smooth(rim, closed=True), radial("#a8744a", MUD, centre=(0.4, 0.3), r=0.7), darker(MUD), 1.5)
    shine = gleam(f"M{-r * 0.55} {-r * 0.1}q{r * 0.17} {-r * 0.3} {r * 0.55} {-r * 0.3}", 2.5, 0.4)
    flung = "".join(
        place(circle(r * 1.25 + 7, 0, chance.uniform(1.2, 4), MUD), turn=chance.uniform(0, 360)) for _ in range(5)
    )
    return place(wet + shine, turn=chance.uniform(-35, 35)) + flung


def mud(patches, seed):
    """Splashes of mud, each (x, y, radius) and in its own stain."""
    chance = random.Random(seed)
    stains = "".join(ellipse(x, y, r + 14, r + 8, MUD) for x, y, r in patches)
    splashes = "".join(place(_splash(chance, r), x, y) for x, y, r in patches)
    return faded(blurred(stains, 8), 0.22) + faded(splashes, 0.8)


def foam(seed=3):
    """A cloud of lather, about 108 by 100."""
    chance = random.Random(seed)
    puffs = []
    for reach, count, smallest, largest in ((31, 10, 13, 19), (15, 5, 14, 19)):
        for i in range(count):
            angle = math.tau * (i + chance.uniform(-0.25, 0.25)) / count
            puffs.append((1.1 * reach * math.cos(angle), reach * math.sin(angle), chance.uniform(smallest, largest)))
    lather = radial(WHITE, (0.6, WHITE), (1, "#d3e9fb"), centre=(0.38, 0.32), r=0.72)
    edge = "".join(circle(x, y, r + 1.3, "#a5cfee") for x, y, r in puffs)
    body = "".join(circle(x, y, r, lather) for x, y, r in puffs)
    loose = ((-24, -22, 11), (26, 12, 13), (-12, 24, 7), (14, -28, 6), (-38, 16, 5), (43, -31, 6), (2, -4, 4))
    return edge + body + "".join(place(bubble(r), x, y) for x, y, r in loose)


def _water():
    return radial((0, WHITE, 0.9), (0.45, "#b5e6ff", 0.85), (1, "#4fb4ee", 0.92), centre=(0.58, 0.78), r=0.75)


def drop():
    """A running drop of water, 24 by 36."""
    d = "M0-18C3-9 12-2 12 7C12 22-12 22-12 7C-12-2-3-9 0-18Z"
    return path(d, _water(), WATER_LINE, 1.5) + gleam("M-3-3Q-8 2-7 8", 3, 0.95)


def bead_of_water():
    """A drop at rest, 30 across."""
    d = "M0-16C8-14 15-5 15 3C15 20-15 20-15 3C-15-5-8-14 0-16Z"
    return path(d, _water(), WATER_LINE, 1.5) + gleam("M-3-8Q-9-5-9 2", 3.5, 0.95)


def soap(colour=PINK):
    """A bar stamped with a lotus, about 124 by 86 with its suds."""
    top = rounded_box(-54, -33, 108, 56, 27)
    stamp = "".join(
        place(path(PETAL, lighter(colour, 0.6), darker(colour, 0.15), 2), 0, 8, 0.78, turn)
        for turn in (-72, 72, -36, 36, 0)
    )
    bar = (
        solid(rounded_box(-55, -30, 110, 68, 28), darker(colour, 0.1))
        + path(top, linear(lighter(colour, 0.55), colour, end=(0.5, 1)))
        + line(rounded_box(-43, -25, 86, 41, 20), darker(colour, 0.1), 1.8, opacity=0.7)
        + stamp
        + gleam("M-47-8Q-46-26-26-28", 4, 0.85)
    )
    suds = place(foam(), 41, -25, 0.34) + place(foam(5), -44, 27, 0.27)
    return place(bar, turn=-7) + suds + place(bubble(7), 17, -39) + place(bubble(5), -54, -29)


def soap_dish(colour=AQUA):
    """A footed dish with a scalloped rim, 156 by 72. The soap rests about 32 above the origin."""
    bowl = "M-75-17C-70 12-40 25 0 25C40 25 70 12 75-17Z"
    flutes = "".join(f"M{x * 1.25} 0Q{x * 1.15} 14 {x * 0.8} 26" for x in range(-54, 55, 12))
    return (
        path("M-30 20L-40 32Q0 41 40 32L30 20Z", GOLD_TUBE, GOLD_LINE, 2)
        + solid(bowl, colour, tube)
        + clipped(line(flutes, darker(colour), 1.6, opacity=0.55), bowl)
        + ellipse(0, -17, 75, 17, linear(darker(colour, 0.25), lighter(colour, 0.6)), GOLD_LINE, 7)
        + ellipse(0, -17, 75, 17, "none", GOLD_PAINT, 4.5)
        + along("M-70-9C-50 5 50 5 70-9", circle(0, 0, 2.6, IVORY, GOLD_LINE, 0.7), 9)
    )


def shower(colour=AQUA):
    """A hand shower, about 144 by 176. Its water leaves the rose at (-30, -40)."""
    neck = tapered([(-14, -56, 16), (12, -46, 13), (28, -20, 11), (35, 10, 11)])
    grip = (
        rect(-7, 34, 14, 22, CHROME, CHROME_LINE, 2, r=4)
        + line("M-7 45H7M-7 50H7", CHROME_LINE, 1.2)
        + solid("M-13-34C-17-10-17 12-11 36H11C17 12 17-10 13-34Z", colour, tube, 2.5)
        + rect(-15, -40, 30, 10, GOLD_TUBE, GOLD_LINE, 1.5, r=4)
        + rect(-13, 31, 26, 9, GOLD_TUBE, GOLD_LINE, 1.5, r=4)
        + place(gem(6), 0, -14)
        + gleam("M-8-2Q-8 12-6 24", 3.5)
    )
    holes = circle(0, 0, 2.8, TEAL) + "".join(
        along(oval(0, 0, r, r * 0.72), circle(0, 0, 2.4, TEAL), 9.5) for r in (13, 25)
    )
    rose = (
        path("M-42 0C-42-50 42-50 42 0Z", CHROME, CHROME_LINE, 2.5)
        + ellipse(0, 0, 43, 32, GOLD_PAINT, GOLD_LINE, 2.5)
        + ellipse(0, 1, 35, 25.5, radial(WHITE, lighter(colour, 0.45)), darker(colour), 2)
        + place(holes, 0, 1)
    )
    return (
        path(neck, CHROME, CHROME_LINE, 2.5)
        + place(grip, 39, 30, turn=-10)
        + place(rose, -28, -43, turn=-14)
    )


def terry(colour):
    """A paint of towelling loops, to lay over cloth."""
    loops = circle(2, 2, 1.2, lighter(colour, 0.55)) + circle(5.5, 5.5, 1.1, darker(colour, 0.14))
    return pattern(group(loops, opacity=0.6), 7, 7, 20)


def towelling(d, colour, depth=9):
    """A soft piece of towel in the shape `d`."""
    return (
        path(d, linear(lighter(colour, 0.45), colour, darker(colour, 0.08), end=(0.7, 1)))
        + path(d, terry(colour))
        + inner_shade(d, darker(colour, 0.22), depth, 0.45)
        + line(d, outline(colour), 2.5)
    )


def woven_band(d, colour=ROSE, width=13):
    """The embroidered stripe near a towel's end."""
    stitch = path("M-4 0L0-3.6L4 0L0 3.6Z", IVORY)
    return line(d, GOLD_TRIM, width + 5) + line(d, colour, width) + along(d, place(stitch, scale=width / 13), width)


def folded_towel(colour=TOWEL):
    """Folded in three and seen from its end, about 144 by 104."""
    top = "M-46-46Q4-52 52-46C62-44 68-24 69-8Q70 8 54 9H-54Q-70 8-69-8C-66-24-58-44-46-46Z"
    layers = "".join(
        towelling(rounded_box(-70 + inset, y, 140 - 2 * inset, 27, 15), darker(colour, shade), 5)
        for y, inset, shade in ((22, 0, 0.08), (3, 1, 0.03))
    )
    bands = "".join(woven_band(f"M{x * 0.72}-52Q{x}-20 {x} 12", width=10) for x in (-42, 42))
    emblem = place(petals(IVORY, darker(colour, 0.2), 2) + circle(0, 0, 9, ROSE), 0, -21, (0.56, 0.46))
    return layers + towelling(top, colour) + clipped(bands, top) + line(top, outline(colour), 2.5) + emblem


def hand_towel(colour=TOWEL):
    """Folded once and hanging from the fold, about 136 by 150."""
    behind = "M-40-60H44Q56-60 56-46C54-10 58 26 60 58C30 64 0 56-38 60Z"
    front = "M-42-64Q0-68 46-62C38-58 40-48 40-40C38-14 42 12 41 38C10 44-24 34-57 40C-53 10-57-20-55-50Q-54-63-42-64Z"
    folds = blurred(line("M-22-52Q-28-10-24 36M14-52Q10-10 16 38", darker(colour), 6, opacity=0.35), 3)
    lights = blurred(line("M-44-55H30M-40-44Q-44-14-42 8", WHITE, 6, opacity=0.55), 3)
    tassel = line("M0 0V8", darker(colour, 0.2), 4.6) + line("M0 0V8", IVORY, 2.6)
    emblem = place(petals(IVORY, darker(colour, 0.2), 2) + circle(0, 0, 9, ROSE), -7, -24, 0.55)
    return place(
        along("M-35 59C0 55 30 63 57 58", tassel, 6.5)
        + towelling(behind, darker(colour, 0.1))
        + along("M-54 39C-24 33 10 43 38 38", tassel, 6.5)
        + towelling(front, colour)
        + clipped(lights + woven_band("M-62 20C-24 14 10 24 46 18") + folds, front)
        + line(front, outline(colour), 2.5)
        + emblem,
        turn=-7,
    )


def lifted(drawing):
    """With the small shadow that every tool casts; it needs 8 of margin below."""
    return shadowed(drawing, blur=2, drop=3)


def pictures():
    yield prop("Hv_SoapMove", lifted(soap()), (130, 100))
    yield prop("Legv_ShowerMove", lifted(shower()), (152, 190))
    for name in ("Hv_TowelMove", "Legv_TowelMove"):
        yield prop(name, lifted(hand_towel()), (144, 164))
    yield prop("Legv_bubble", foam(), (112, 104))
    yield prop("Sv_SoapBubble", place(foam(8), scale=0.8), (90, 84))
    yield prop("Sv_Bubble", bead_of_water(), (40, 40))
    for name in ("spa_drop", "Sv_WaterDrop"):
        yield prop(name, drop(), (28, 40))

"""The manicure table seen from above, the cushion and the soaking bowl."""

import random

from kit.colours import (
    AQUA, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, JADE, ROSE, TEAL, WHITE, WINE,
    ball, darker, lighter, outline, volume,
)
from kit.curves import along, oval
from kit.ornaments import (
    PETAL, beaded_border, buti, gleam, inner_shade, jali, leaf, marigold, paisley, pearl, petals, rosette, solid,
)
from kit.picture import HEIGHT, WIDTH, backdrop, cut, prop
from kit.svg import (
    around, blurred, both_sides, circle, clipped, ellipse, faded, line, linear, masked, motif, path, place, radial,
    rect, shadowed,
)
from scenes.back_massage.furnishings import diya

from .anatomy import AXIS

BOWL = (AXIS, 548)
WATER_RADII = (326, 228)
VELVET = "#6c1038"
VELVET_SHADE = "#30041a"


def rose_petal():
    d = "M-2 16C-12 10-18-2-13-10C-8-18 8-17 13-10C18 0 8 6-2 16Z"
    return motif(solid(d, ROSE, width=1.2) + gleam("M-9-7Q-11 0-6 5", 2, 0.45))


def jasmine():
    return motif(petals(IVORY, "#d9bfa0", 1.6, 5) + circle(0, 0, 6, GOLD))


def _henna_cone():
    d = "M0 78L-17-56Q0-72 17-56Z"
    stripes = "".join(line(f"M-20 {y}L20 {y - 14}", GOLD, 4) for y in range(-44, 60, 17))
    return solid(d, JADE, width=2) + clipped(stripes, d) + gleam("M-8-48L-2 30", 3, 0.5)


def _flowers():
    greens = "".join(place(leaf(), turn=turn, scale=0.95) for turn in (20, 130, 250))
    return greens + place(marigold(), 16, 8, 0.85) + place(marigold(), -22, -12, 0.7) + place(jasmine(), -14, 30, 0.5)


def _offering():
    """Hidden by the tool panel, but in the photo: a tray of flowers between lamps, over a marigold swag."""
    tray = (
        along(oval(0, 0, 76, 76), circle(0, 0, 9, GOLD_PAINT, GOLD_LINE, 1.5), 16, follow=False)
        + circle(0, 0, 76, GOLD_PAINT, GOLD_LINE, 2)
        + circle(0, 0, 65, volume(CRIMSON), GOLD_LINE, 2)
        + around(place(jasmine(), 0, -46, 0.46), 10)
        + place(marigold(), scale=0.95)
    )
    swag = along("M-378-30C-330 70-190 92-84 56", place(marigold(), scale=0.66), 31, follow=False)
    return both_sides(swag + place(diya(), -176, -6, 1.1) + place(_flowers(), -348, -20, 0.8, 80)) + tray


def _table():
    rng = random.Random(7)
    veins = "".join(
        line(f"M-20 {y}C200 {y + rng.randint(-90, 40)} 420 {y + rng.randint(0, 160)} 790 {y - 120}", "#d9a99c", 2.5)
        for y in range(60, 1200, 130)
    )
    marble = rect(0, 0, WIDTH, HEIGHT, radial("#fff0e4", "#f0c3b8", r=0.75)) + faded(blurred(veins, 1.5), 0.4)
    runner = (
        shadowed(rect(96, -20, 564, HEIGHT + 40, linear("#5fbdb8", "#9adfd2", "#55b3b2", end=(1, 0))), 4, 0, 0.25)
        + rect(96, 0, 564, HEIGHT, jali(WHITE, 0.3, 0.8))
        + both_sides(beaded_border(f"M106 -10V{HEIGHT + 10}", 20, "#ecc06a", "#2c8f96"), AXIS)
    )
    strewn = ((132, 872, 20), (626, 876, 100), (270, 866, 200), (488, 862, 300), (330, 190, 60), (428, 30, 150))
    things = (
        place(diya(), AXIS, 118, 1.3)
        + place(_flowers(), 712, 52)
        + place(_henna_cone(), 700, 178, 0.8, 24)
        + place(_henna_cone(), 730, 172, 0.8, 10)
        + place(_offering(), AXIS, 918)
        + "".join(place(rose_petal(), x, y, 0.9, turn) for x, y, turn in strewn)
        + place(jasmine(), 424, 196, 0.5)
        + place(jasmine(), 334, 38, 0.45)
    )
    return marble + runner + shadowed(things, 3, 4, 0.28)


def _tassel():
    skirt = "M-8 14C-14 26-17 38-17 50Q0 57 17 50C17 38 14 26 8 14Z"
    threads = line("M-4 20L-9 50M0 20V52M4 20L9 50", GOLD_LINE, 1, opacity=0.6)
    return path(skirt, GOLD_PAINT, GOLD_LINE, 1.6) + threads + circle(0, 8, 11, ball(CRIMSON), WINE, 1.6)


def _cushion():
    """Rounded at the front, to leave the tool panel's arrows on bare marble."""
    d = (
        "M-338-262C-170-292 150-292 316-262C346-150 354-20 340 90"
        "C322 240 200 290-11 290C-222 290-344 240-362 90C-376-20-368-150-338-262Z"
    )
    panel = (
        "M-308-234C-160-258 140-258 286-234C310-136 318-20 306 84"
        "C290 212 184 256-11 256C-206 256-312 212-328 84C-340-20-332-136-308-234Z"
    )
    velvet = radial("#8e1c48", (0.6, VELVET), darker(VELVET, 0.2), centre=(0.42, 0.42), r=0.62)
    corners = ((-338, -262, 150), (316, -262, 210))
    folds = "".join(
        place(line("M-8-14Q-22-60-44-100M8-14Q20-64 36-110", VELVET_SHADE, 7), x, y, turn=turn)
        for x, y, turn in corners
    )
    medallion = around(place(paisley(CRIMSON), 0, -62, 0.72), 8) + place(rosette(JADE), scale=0.9)
    tassels = "".join(place(_tassel(), x, y, 0.9, turn) for x, y, turn in corners)
    return (
        shadowed(tassels + path(d, velvet), 8, 10, 0.4)
        + path(panel, buti(scale=1.1), opacity=0.25)
        + place(faded(medallion, 0.9), -11, 150, 0.85)
        + faded(blurred(folds, 4), 0.5)
        + line(panel, GOLD_TRIM, 3)
        + along(panel, line("M-9 0C-9 13 9 13 9 0", GOLD_TRIM, 2) + circle(0, 4, 2, GOLD), 18)
        + inner_shade(d, VELVET_SHADE, 26, 0.55)
        + line(d, GOLD_LINE, 12)
        + line(d, GOLD_TRIM, 9)
        + along(d, line("M-2-3.5L2 3.5", "#fff2b0", 2), 8)
    )


def _bowl():
    """A brass urli in a wreath of mango leaves and marigolds."""
    rx, ry = WATER_RADII
    rim = oval(0, 0, rx + 52, ry + 62)
    wreath = along(rim, place(leaf(), 0, 6, 0.9, 180), 30) + along(rim, place(marigold(), scale=0.72), 38)
    scallops = along(oval(0, 0, rx + 34, ry + 42), circle(0, 0, 19, GOLD_PAINT, GOLD_LINE, 2), 33, follow=False)
    brass = linear("#fff2b0", (0.35, GOLD), (0.7, "#d9982a"), "#f6cf6a", end=(1, 1))
    water = oval(0, 0, rx, ry)
    engraving = place(around(place(line(PETAL, WHITE, 1.2), 0, -14), 12) + petals("none", WHITE, 1), scale=(5, 3.6))
    return (
        shadowed(wreath, 5, 6, 0.3)
        + shadowed(scallops + path(oval(0, 0, rx + 36, ry + 44), brass, GOLD_LINE, 2.5), 9, 12, 0.4)
        + along(oval(0, 0, rx + 23, ry + 30), circle(0, 0, 5, ball(CRIMSON), GOLD_LINE, 1) + place(pearl(3), 13, 0), 26)
        + path(oval(0, -2, rx + 10, ry + 17), linear("#8d5a10", GOLD), GOLD_LINE, 2)
        + path(water, radial(lighter(AQUA, 0.45), AQUA, "#1b8fa3"), outline(AQUA), 2)
        + faded(engraving, 0.18)
        + inner_shade(water, TEAL, 18)
    )


def _water():
    """Lies over the hands: clear at the wrists, deepening towards the fingertips."""
    x, y = BOWL
    surface = oval(x, y, *WATER_RADII)
    waterline = "M40 420Q100 396 130 420Q215 462 330 412Q378 386 426 412Q541 462 626 420Q656 396 716 420"
    depth = path(waterline + "V800H40Z", linear((0, "#e4fbff", 0.32), (0.2, "#c4ecff", 0.12), (1, "#8fd8ff", 0.1)))
    rings = "M104 446Q210 500 340 440M92 478Q130 506 176 514M226 520Q296 516 352 480M110 700Q200 756 300 730"
    ripples = both_sides(line(rings, WHITE, 2.5), AXIS)
    fade = rect(0, 0, WIDTH, HEIGHT, "#000") + blurred(both_sides(ellipse(215, 580, 175, 230, WHITE), AXIS), 10)
    floating = (
        place(marigold(), AXIS, 640, 0.95)
        + "".join(place(rose_petal(), *spot, 1.1, 70 * i) for i, spot in enumerate(
            ((330, 590), (432, 596), (322, 728), (446, 724), (82, 520), (674, 516), (AXIS, 356), (392, 756))
        ))
        + "".join(place(jasmine(), *spot, 0.52) for spot in ((350, 694), (416, 684), (298, 640), (458, 650)))
    )
    bubbles = "".join(
        circle(bx, by, r, WHITE, WHITE, 1.4, fill_opacity=0.25)
        for bx, by, r in ((120, 640, 7), (226, 672, 5), (300, 520, 8), (470, 552, 6), (536, 668, 7), (642, 630, 5))
    )
    sheet = masked(depth + line(waterline, WHITE, 4, opacity=0.75) + faded(ripples, 0.5), fade)
    return clipped(sheet, surface) + bubbles + shadowed(floating, 3, 5, 0.22)


def pictures():
    yield backdrop("Hv_Background1", _table())
    yield prop("Hv_Pillow", _cushion(), (790, 660))
    yield backdrop("Hv_Background2", _table() + place(_bowl(), *BOWL))
    yield cut("Hv_WaterInBowl", _water(), (384, 512), (680, 560))

"""The palace garage, in screen coordinates."""

import random

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_TRIM, IVORY, JADE, PINK, ROSE, SAFFRON, WHITE,
    lighter, outline, tube, volume,
)
from kit.curves import along
from kit.ornaments import PETAL, garland, inner_shade, jali, leaf, marigold, solid
from kit.picture import backdrop
from kit.svg import (
    around, blurred, both_sides, circle, clipped, ellipse, faded, line, linear, path, pattern, place, rect, shadowed,
)

from .parts import RUBBER, RUBBER_LINE, SHADOW, STEEL, STEEL_LINE, rod
from .tools import screwdriver, spanner

FLOOR = 560
WOOD = "#b9794a"
STONE = "#f6dcc0"
ARCH = ("M214 560V270C200 240 218 208 246 204C244 170 276 148 304 156C316 124 356 124 384 96"
        "C412 124 452 124 464 156C492 148 524 170 522 204C550 208 568 240 554 270V560Z")


def _wall():
    courses = line("M0 0H96M0 36H96M0 0V36M48 36V72", "#c98f70", 2, opacity=0.3)
    wall = rect(0, 0, 768, FLOOR, linear("#e7ae8e", "#f6d2b0")) + rect(0, 0, 768, FLOOR, pattern(courses, 96, 72))
    dado = rect(0, 450, 768, 110, linear("#c9808a", "#ad6878")) + rect(0, 450, 768, 110, jali(WHITE, 0.25, 0.6))
    return wall + dado + rect(-4, 442, 776, 12, STONE, "#b98a68", 2)


def _doorway():
    dome = path("M-34 0C-46-36-10-44 0-66C10-44 46-36 34 0Z", "#fdf1ec") + line("M0-66V-78", GOLD_TRIM, 3)
    tower = rect(-32, 0, 64, 240, "#f3dbdc") + path("M-13 60V28Q0 6 13 28V60Z", "#cfaec4") + dome
    tower += rect(-40, -3, 80, 8, "#e3bfc8", r=3)
    palace = along("M214 320H554", circle(0, 0, 6, "#ecd0d6"), 14) + rect(200, 320, 370, 200, "#ecd0d6")
    palace += both_sides(place(tower, 284, 290, 0.62), 384) + place(tower, 384, 262)
    palace += along("M236 340H532", path("M-9 34V12Q0-4 9 12V34Z", "#cfaec4"), 33)
    clouds = "".join(ellipse(x, y, rx, 11, WHITE, opacity=0.8) for x, y, rx in ((290, 216, 40), (312, 204, 26),
                                                                                (476, 228, 38)))
    hedge = along("M200 430H570", circle(0, 0, 44, volume("#7cc48f")), 52, follow=False)
    view = rect(190, 90, 390, 470, linear("#8fd3ee", "#eaf8f4")) + clouds + palace + hedge
    view += rect(190, 456, 390, 104, "#ead8b4")
    surround = line(ARCH, "#b98a68", 44) + line(ARCH, STONE, 39)
    beads = along(ARCH, circle(0, -10, 3.5, "#cf8f78"), 15)
    return clipped(surround + beads, "M0 0H768V560H0Z") + clipped(view, ARCH) + inner_shade(ARCH, "#7a4a48", 7, 0.4)


def _floor():
    rows = "".join(f"M0 {y}H768" for y in (586, 622, 670, 734, 818, 926))
    columns = "".join(f"M{384 + 70 * i} {FLOOR}L{384 + 190 * i} 1024" for i in range(-6, 7))
    slabs = rect(0, FLOOR, 768, 464, linear("#b7a6b4", "#e0d0cc", "#c5b0b4")) + line(rows + columns, "#8f7b92", 2,
                                                                                     opacity=0.4)
    bay = "M20 700C20 600 748 560 756 660C764 820 20 850 20 700Z"
    mat = path(bay, "#f7ead8", opacity=0.45) + along(bay, path("M-13 0Q0-20 13 0Z", "#fff8ec", opacity=0.8), 28)
    return slabs + mat + blurred(rect(-20, FLOOR - 4, 808, 14, SHADOW, opacity=0.3), 5)


def _rangoli():
    """Lies flat on the floor, where the tool tray stands until the car is mended."""
    rings = ((ROSE, 16, 150, 1.9), (SAFFRON, 12, 98, 2.0), (AQUA, 8, 48, 2.0), (CRIMSON, 8, 0, 1.6))
    powder = "".join(around(place(path(PETAL, lighter(colour, 0.2), IVORY, 2), 0, -radius, size), count)
                     for colour, count, radius, size in rings)
    dots = around(circle(0, -216, 7, IVORY), 16, 11.25)
    return place(circle(0, 0, 176, "#fbeedb") + powder + dots + circle(0, 0, 16, GOLD), 384, 916, (0.72, 0.32))


def _fallen_petals():
    chance = random.Random(8)
    return "".join(
        place(path(PETAL, chance.choice((SAFFRON, GOLD, PINK))), chance.uniform(0, 768), chance.uniform(760, 1024),
              (0.42, 0.5), chance.uniform(50, 130))
        for _ in range(46)
    )


def _tool_board():
    holes = pattern(circle(8, 8, 1.6, "#8a5632"), 16, 16)
    board = rect(0, 0, 156, 190, volume("#dcae78"), outline(WOOD), 5, r=10) + rect(6, 6, 144, 178, holes)
    hammer = rod("M0-50V56", WOOD, 9) + solid("M-22-66H12Q26-62 26-46Q16-52 8-48H-22Z", STEEL, width=2)
    hung = place(spanner(), 28, 94, 0.95, 90) + place(spanner(), 60, 78, 0.72, 90) + place(hammer, 122, 96)
    return shadowed(board) + shadowed(hung + place(screwdriver(), 88, 112, 0.55, -90), blur=1, drop=2)


def _shelf():
    def tin(x, colour, height):
        return (rect(x, -height, 38, height, tube(colour), outline(colour), 2, r=4)
                + rect(x - 2, -height - 4, 42, 8, tube(STEEL), STEEL_LINE, 1.5, r=3)
                + circle(x + 19, -height / 2 + 2, 9, IVORY))

    plank = both_sides(solid("M18 10H30V20L18 36Z", WOOD, width=2), 78) + solid("M0 0H156V11H0Z", WOOD, width=2)
    tins = tin(10, ROSE, 46) + tin(58, JADE, 58) + tin(106, BLUE, 42)
    oil_can = rod("M58-22L100-56", GOLD, 4) + line("M24-30C0-36 0-6 22-8", outline(GOLD), 4)
    oil_can += solid("M18 0L26-34Q42-46 58-34L66 0Z", GOLD, tube, 2)
    return shadowed(plank + tins + place(plank + oil_can + tin(108, SAFFRON, 36), 0, 96), blur=2, drop=3)


def _tyre_stack():
    tyre = path("M-52-14V10C-52 32 52 32 52 10V-14Z", tube(RUBBER), RUBBER_LINE, 2)
    tyre += along("M-44 8C-24 20 24 20 44 8", line("M-2-7L2 0L-2 7", RUBBER_LINE, 2), 11, follow=False)
    tyre += ellipse(0, -14, 52, 17, "#615c75", RUBBER_LINE, 2) + ellipse(0, -14, 28, 8, RUBBER_LINE)
    return "".join(place(tyre, x, -28 * i) for i, x in enumerate((0, 4, -3, 2)))


def _pendant():
    glow = blurred(path("M-30 30L-80 170H80L30 30Z", "#fff6c8", opacity=0.4), 12)
    shade = circle(0, 30, 12, "#fffbe0", GOLD, 2) + solid("M-38 30C-36-8 36-8 38 30Z", AQUA, width=2.5)
    return glow + line("M0 0V-140", STEEL_LINE, 3) + shade


def _toran():
    swags = "M-10 10Q88 78 190 14Q287 76 384 14Q481 76 578 14Q680 78 778 10"
    beam = rect(0, 0, 768, 22, volume(CRIMSON)) + line("M0 22H768", GOLD_TRIM, 4)
    leaves = along(swags, place(leaf(), scale=0.5), 40, follow=False)
    flowers = along(swags, place(marigold(), scale=0.42), 20, follow=False)
    return shadowed(beam + leaves + flowers + both_sides(place(garland(130, 0.42), 190, 20), 384), blur=2, drop=3)


def pictures():
    furniture = (
        place(_tool_board(), 18, 206) + place(_shelf(), 602, 204) + place(_tyre_stack(), 26, 578, 0.8)
        + both_sides(place(_pendant(), 96, 88), 384)
    )
    haze = faded(rect(0, 0, 768, 1024, "#ffe9d6"), 0.14)
    room = _wall() + _doorway() + _floor() + _fallen_petals() + _rangoli()
    yield backdrop("cv_bg", room + furniture + _toran() + haze)

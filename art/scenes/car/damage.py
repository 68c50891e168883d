"""The car before its paint, and what is wrong with it."""

import random

from kit.colours import BLUE, GOLD, WHITE
from kit.curves import smooth
from kit.ornaments import gleam, solid, sparkle
from kit.picture import prop
from kit.svg import blurred, circle, clipped, ellipse, line, path, place, radial

from .body import BONNET, CABIN, FAR_WING, NEAR_WING, ROOF, WORKSHOP_PAINT, Paint, car, car_picture
from .parts import CHROME, RED, STEEL, STEEL_LINE, headlamp, lightning, rod

SCORCHED_PAINT = Paint("#9db9b2", "#557f86")
SOOT = "#261c24"
MUD = "#96643a"


def _soot():
    def smudges(shape, *spots):
        return clipped(blurred("".join(ellipse(*spot, SOOT, opacity=0.62) for spot in spots), 11), shape)

    scratches = line("M596 578L628 562M604 586L626 576M660 486L688 474M560 330L610 326", "#e6efe9", 2)
    return (
        smudges(BONNET, (320, 500, 96, 44), (470, 490, 40, 14)) + smudges(ROOF, (380, 336, 56, 18), (640, 340, 30, 10))
        + smudges(NEAR_WING, (350, 640, 26, 30), (570, 600, 14, 24)) + smudges(FAR_WING, (180, 630, 26, 20))
        + smudges(CABIN, (600, 596, 30, 14), (680, 466, 20, 12)) + scratches
    )


def _burnt_wiring():
    hole = path("M-34 14L-28-10L-12-8L-4-22L12-14L30-22L30-4L40 6L22 12L14 28L-2 20L-18 28Z", SOOT, "#b8672e", 3)
    wires = (("M-14 10C-22-14-2-22-10-42", RED, -10, -42), ("M4 12C20 0 4-18 22-32", GOLD, 22, -32),
             ("M-4 4C-6 22 14 22 12 44", BLUE, 12, 44))
    frayed = "".join(place(line("M0 0L-7-9M0 0V-11M0 0L7-9", "#ffb36b", 2), x, y, turn=0 if y < 0 else 180)
                     + rod(d, colour, 4) for d, colour, x, y in wires)
    return place(hole + frayed + place(lightning(0.55), 42, -30, turn=20), 338, 520)


def _broken_glass():
    hole = "M-8-30L2-14L22-24L16-4L32 6L13 11L14 30L-2 16L-20 27L-16 6L-32-4L-14-11Z"
    cracks = line("M-8-30L-10-38M22-24L27-28M32 6L38 8M14 30L16 35M-20 27L-24 30M-32-4L-38-6", STEEL_LINE, 2)
    stump = circle(0, 1, 7, STEEL, STEEL_LINE, 2) + line("M-3-3L-6-10M3-3L7-9", "#ffb36b", 2)
    return place(headlamp(lit=False) + path(hole, SOOT, WHITE, 2) + cracks + stump, scale=0.88)


def _mud():
    chance = random.Random(8)
    rim = [(-40, -2), (-27, -10), (-29, -24), (-12, -20), (0, -31), (11, -20), (30, -23), (28, -8), (41, 3), (26, 11),
           (24, 30), (14, 18), (2, 20), (-6, 33), (-13, 18), (-30, 17), (-28, 7)]
    grit = "".join(circle(chance.uniform(-22, 22), chance.uniform(-14, 12), chance.uniform(1.2, 3), "#5f3b1e")
                   for _ in range(11))
    drops = "".join(circle(x, y, r, MUD, "#5f3b1e", 1.5) for x, y, r in ((-41, -22, 4), (40, 22, 4), (22, -33, 3)))
    return solid(smooth(rim, closed=True), MUD, width=2) + grit + drops + gleam("M-20-12Q-8-12-1-21", 3, 0.4)


def _rusty_crack():
    rim = [(-38, 4), (-30, -12), (-16, -14), (-6, -25), (12, -20), (28, -21), (38, -6), (30, 8), (22, 21), (4, 18),
           (-12, 26), (-24, 16)]
    flaked = smooth(rim, closed=True)
    rust = path(flaked, CHROME, STEEL_LINE, 1.5) + place(path(flaked, radial("#d98a4e", "#a8542a")), 0, 1, 0.8)
    split = "M-36 8L-19-2L-10 2L1-10L11-4L34-16L13 3L3-1L-8 10L-18 4Z"
    hairlines = line("M1-10L-3-17L0-23M-8 10L-5 17L-10 23M13 3L19 9L27 9", SOOT, 2)
    return rust + place(path(split, "#ffe6cc"), 1, 2) + path(split, SOOT, SOOT, 1) + hairlines


def pictures():
    glints = "".join(place(sparkle(r), x, y) for x, y, r in ((352, 326, 18), (500, 546, 15), (104, 536, 14)))
    yield car_picture("cv_car_2", car(SCORCHED_PAINT, flat=True) + _soot() + _burnt_wiring())
    yield car_picture("cv_car_1", car(WORKSHOP_PAINT, flat=True))
    yield car_picture("cv_car_3", car(WORKSHOP_PAINT) + glints)
    yield prop("cv_glass_brake", _broken_glass(), (92, 92))
    yield prop("cv_car_dust", _mud(), (94, 76))
    yield prop("cv_car_cake", _rusty_crack(), (82, 60))

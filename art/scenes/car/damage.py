"""The car before its paint, and what is wrong with it."""

from kit.colours import BLUE, GOLD, WHITE
from kit.ornaments import gleam, solid, sparkle
from kit.picture import prop
from kit.svg import blurred, circle, clipped, ellipse, line, path, place

from .body import BONNET, CABIN, FAR_WING, NEAR_WING, ROOF, WORKSHOP_PAINT, Paint, car, car_picture
from .parts import RED, STEEL, STEEL_LINE, headlamp, lightning, rod

SCORCHED_PAINT = Paint("#9db9b2", "#557f86")
SOOT = "#261c24"
MUD, MUD_LINE = "#a06a38", "#5f3b1e"
RUST = "#d9692a"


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
    return place(hole + frayed + place(lightning(0.6), 44, -16, turn=20), 345, 532, 0.8)


def _broken_glass():
    hole = "M-8-30L2-14L22-24L16-4L32 6L13 11L14 30L-2 16L-20 27L-16 6L-32-4L-14-11Z"
    cracks = line("M-8-30L-10-38M22-24L27-28M32 6L38 8M14 30L16 35M-20 27L-24 30M-32-4L-38-6", STEEL_LINE, 2)
    stump = circle(0, 1, 7, STEEL, STEEL_LINE, 2) + line("M-3-3L-6-10M3-3L7-9", "#ffb36b", 2)
    return place(headlamp(lit=False) + path(hole, SOOT, WHITE, 2) + cracks + stump, scale=0.88)


def _mud():
    """A splash that runs down. Much smaller than its picture, so that it keeps clear of the cracks."""
    splash = ("M-21-6C-30-8-32-17-25-18C-19-18-17-12-12-14C-9-17-11-25-4-25C3-25 0-16 6-15C12-15 15-23 22-20"
              "C28-16 19-10 21-6C24-2 33-4 32 3C30 9 22 4 18 9C16 13 19 17 14 18C9 18 11 11 6 11C2 12 4 20 4 24"
              "C4 31-5 31-5 24C-5 19-3 13-8 12C-13 12-11 20-17 20C-23 19-17 12-20 8C-23 5-31 8-31 2C-30-3-24-2-21-6Z")
    smear = blurred(ellipse(0, -1, 30, 20, MUD, opacity=0.55), 4)
    drops = "".join(circle(x, y, r, MUD, MUD_LINE, 1) for x, y, r in ((-35, -8, 2.4), (31, -14, 2), (10, -26, 2.4)))
    wet = blurred(ellipse(3, 1, 13, 7, MUD_LINE, opacity=0.45), 2.5)
    shine = gleam("M-15-7Q-7-8-4-15M-2 20V25", 2.5, 0.5)
    return smear + solid(splash, MUD, width=1.5) + wet + drops + shine


def _rusty_crack():
    split = "M-30 7L-17-3L-9 1L0-9L10-3L30-11L12 6L2 0L-7 10L-16 4Z"
    hairlines = "M0-9L-3-14L0-19M-7 10L-4 14L-8 19M12 6L17 10L23 10"
    rust = blurred(line(split, RUST, 15) + line(hairlines, RUST, 6), 2.5)
    return rust + line(split, "#ffe6cc", 4.5) + line(hairlines, SOOT, 2) + path(split, SOOT, SOOT, 1)


def pictures():
    glints = "".join(place(sparkle(r), x, y) for x, y, r in ((352, 326, 18), (500, 546, 15), (104, 536, 14)))
    yield car_picture("cv_car_2", car(SCORCHED_PAINT, flat=True) + _soot() + _burnt_wiring())
    yield car_picture("cv_car_1", car(WORKSHOP_PAINT, flat=True))
    yield car_picture("cv_car_3", car(WORKSHOP_PAINT) + glints)
    yield prop("cv_glass_brake", _broken_glass(), (92, 92))
    yield prop("cv_car_dust", _mud(), (94, 76))
    yield prop("cv_car_cake", _rusty_crack(), (82, 60))

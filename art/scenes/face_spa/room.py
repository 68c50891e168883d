"""The spa room behind the bride, and the counter that the tools stand on."""

from kit.colours import GOLD_LINE, GOLD_TRIM, GOLD_TUBE, IVORY, WHITE, darker, lighter, outline, tube
from kit.curves import along, rounded_box
from kit.ornaments import PETAL, gleam, jali, leaf, petals, rosette, solid
from kit.picture import backdrop, prop
from kit.svg import (
    around, blurred, both_sides, circle, ellipse, faded, line, linear, path, pattern, place, radial, rect, shadowed,
)
from scenes.controls.panels import tool_shelf

from .things import blossom

WOOD = "#b9774a"
ARCH = (
    "M-14 700V250C-30 200 0 150 44 146C44 96 96 64 146 78C168 34 226 22 266 44C296 14 360 22 384-4"
    "C408 22 472 14 502 44C542 22 600 34 622 78C672 64 724 96 724 146C768 150 798 200 782 250V700"
)


def shelf(width):
    """Its top edge is centred on the origin."""
    bracket = solid("M0 14H26C26 34 10 34 8 54H0Z", darker(WOOD, 0.1), width=2)
    board = solid(rounded_box(-width / 2, 0, width, 18, 6), WOOD, width=2)
    studs = along(f"M{-width / 2 + 12} 9H{width / 2 - 12}", circle(0, 0, 2.5, "#ffe28a"), 14)
    return shadowed(both_sides(place(bracket, -width / 2 + 22)) + board + studs, opacity=0.22)


def _glow(r):
    return circle(0, 0, r, radial((0, "#fff6c8", 0.9), (1, "#fff6c8", 0)))


def _candle(height, colour):
    flame = path("M0-32C-12-16-9-4 0-4S12-16 0-32Z", linear("#ffb02e", "#fff6c8"), "#f08c1a", 1)
    wax = solid(rounded_box(-17, -height, 34, height, 6), colour, tube, 2)
    return wax + place(_glow(44), 0, -height - 16) + place(line("M0 0V-8", "#6b4030", 2) + flame, 0, -height)


def _rolled_towel(colour):
    spiral = line("M0 0C6-4 8 6 0 8C-12 9-13-8-2-12C14-15 21 4 10 15C2 21-10 20-17 12", darker(colour, 0.2), 2.5)
    return circle(0, 0, 26, radial(lighter(colour, 0.5), colour, centre=(0.4, 0.35)), darker(colour), 2) + spiral


def _flask(colour):
    body = solid("M-7-62C-7-44-27-42-27-20C-27-6-16 0 0 0S27-6 27-20C27-42 7-44 7-62Z", colour, tube, 2)
    stopper = path("M0-88C-12-76-10-68-5-66H-10V-60H10V-66H5C10-68 12-76 0-88Z", GOLD_TUBE, GOLD_LINE, 1.5)
    return body + line("M-26-20Q0-10 26-20", "#ffe28a", 5) + stopper + gleam("M-18-26Q-16-36-9-41", 3)


def _lantern(drop):
    glass = "M-20 24C-40 46-32 76-16 90H16C32 76 40 46 20 24Z"
    cap = path("M0 0C-4 12-20 10-23 26H23C20 10 4 12 0 0ZM-18 88H18C14 102 4 100 0 114C-4 100-14 102-18 88Z",
               GOLD_TUBE, GOLD_LINE, 1.5)
    lamp = path(glass, radial("#fffbe0", "#ffc35c"), GOLD_LINE, 2) + path(glass, jali("#b87a16", 0.9, 0.3)) + cap
    chain = along(f"M0 0V{drop}", ellipse(0, 0, 5, 2.6, "none", "#c8922a", 1.8), 9)
    return chain + place(place(_glow(86), 0, 58) + lamp, 0, drop)


def _palm():
    fronds = ""
    for turn, size in ((-42, 0.8), (38, 0.85), (-18, 1.05), (12, 1.15)):
        blades = "".join(
            place(both_sides(place(leaf(), scale=(0.45, 0.95 - i * 0.07), turn=122 + i * 5)), 0, -60 - i * 17)
            for i in range(8)
        )
        fronds += place(line("M0 0V-190", "#2c8f62", 3) + blades, 0, -80, size, turn)
    pot = solid("M-36-92H36L30-78C60-56 50-14 26 0H-26C-50-14-60-56-30-78Z", "#e0a75a", tube, 2)
    return faded(fronds, 0.75) + pot + along("M-42-48Q0-34 42-48", circle(0, 0, 3.5, IVORY), 12)


def _mandala():
    ring = around(place(path(PETAL, "#e4f8ef", "#7cc9c0", 0.8), 0, -268, 1.9), 36)
    ring += circle(0, 0, 286, radial("#fffbe8", "#d4f3e6"), "#e9cf8e", 5) + around(circle(0, 274, 3.5, "#e9cf8e"), 90)
    rings = (("#f7a8c0", 6.7, 0), ("#ffd9a0", 5.6, 15), ("#8fd6cc", 4.3, 0), ("#fbc9d6", 3.1, 15))
    lotus = ""
    for colour, size, turn in rings:
        petal = path(PETAL, linear(lighter(colour, 0.6), colour), darker(colour, 0.15), 2.5 / size)
        petal += place(path(PETAL, "none", IVORY, 3 / size), 0, -14, 0.48) + circle(0, -24, 0.9, IVORY)
        lotus += place(around(petal, 12, turn), scale=size)
    return place(ring + lotus + place(rosette(), scale=1.3), 384, 400)


def _arch():
    spandrels = ARCH + "H800V-40H-40V700Z"
    stone = path(spandrels, "#fdeedb") + path(spandrels, jali("#d9a878", 0.5, 0.5))
    trim = line(ARCH, "#d9a878", 22) + line(ARCH, IVORY, 18) + along(ARCH, circle(0, 0, 3.5, GOLD_TRIM), 15)
    return blurred(place(line(ARCH, "#2c7f84", 26, opacity=0.35), 0, 10), 7) + stone + trim


def _dado_and_floor():
    tile = rect(1, 1, 62, 62, "#e8f6ef") + place(petals("#b4e0d8", count=4) + circle(0, 0, 5, "#f3c877"), 32, 32, 0.8)
    tiles = rect(0, 704, 768, 128, "#b4d9d0") + rect(0, 704, 768, 128, pattern(tile, 64, 64))
    rail = solid(rounded_box(-10, 692, 788, 16, 4), WOOD, width=2)
    joints = "".join(f"M{384 + i * 90} 832L{384 + i * 170} 1024" for i in range(-4, 5)) + "M0 880H768M0 945H768"
    floor = rect(0, 832, 768, 192, linear("#e2bfa0", "#fbe9d4")) + line(joints, "#d2a884", 2)
    return tiles + rail + floor + rect(-4, 822, 776, 14, WOOD, outline(WOOD), 2)


def _room():
    wall = rect(0, 0, 768, 1024, radial("#b9ece0", "#62b9b6", centre=(0.5, 0.4), r=0.75))
    wall += rect(0, 0, 768, 700, jali(WHITE, 0.2))
    towels = "".join(
        place(_rolled_towel(colour), x, y)
        for colour, x, y in (("#fbc9d6", 30, 394), ("#fff3df", 82, 394), ("#d9c8f2", 56, 350))
    )
    left = place(shelf(150), 44, 420) + towels
    left += place(shelf(150), 44, 580) + place(_candle(62, "#fff3df"), 30, 580)
    left += place(_candle(38, "#fbc9d6"), 72, 580)
    right = place(shelf(150), 724, 420) + place(_flask("#f29ab5"), 692, 420, 0.9) + place(_flask("#b69be6"), 742, 420)
    right += place(shelf(150), 724, 580) + place(_candle(54, "#d9c8f2"), 742, 580)
    right += place(blossom(), 696, 560, 0.7)
    lanterns = both_sides(place(_lantern(170), 78), 384)
    palms = both_sides(place(_palm(), 50, 880, 0.8), 384)
    return wall + _mandala() + lanterns + _arch() + _dado_and_floor() + left + right + palms


def pictures():
    yield backdrop("spa_bg", _room())
    yield prop("spa_panel", place(tool_shelf(), 0, 6), (768, 200))

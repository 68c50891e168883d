"""The title screen: a terrace that looks across a lake to the palace at dusk."""

from kit.colours import (
    AQUA, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, ROSE, SAFFRON, WHITE, WINE, tube, volume,
)
from kit.controls import lettering
from kit.curves import along
from kit.ornaments import garland, jali, marigold
from kit.picture import HEIGHT, WIDTH, backdrop, prop
from kit.svg import blurred, both_sides, clipped, faded, group, line, linear, masked, path, place, rect, shadowed

from .animals import feather, swan
from .buildings import MARBLE, STONE, STONE_LINE, cusped_arch, palace, swag
from .festive import cloud, diya, firework, glow, lantern, rangoli, stars
from .plants import clump, lily_pad, lotus, posy, strewn

SHORE, FLOOR = 500, 790


def view():
    sky = rect(0, 0, WIDTH, SHORE, linear("#33307f", (0.4, "#8a55b8"), (0.72, "#f58bb0"), "#ffd59a"))
    sky += stars(WIDTH, 320, 40, 5) + place(glow(330), 520, 440)
    sky += place(cloud(0.45), 150, 360, 1.3) + place(cloud(0.45), 700, 390)
    sky += place(firework(GOLD), 236, 200, 0.8) + place(firework(WHITE), 300, 300, 0.55)
    hills = path("M0 440Q110 380 240 440T520 430T768 420V500H0Z", "#c075ae", opacity=0.6)
    woods = along(f"M0 {SHORE - 10}H{WIDTH}", place(clump("#4fa58c"), scale=0.7), 44)
    lake = rect(0, SHORE, WIDTH, FLOOR - SHORE, linear("#f7b5b8", (0.35, "#7fb4d6"), "#2f8fae"))
    reflection = faded(blurred(place(palace(), 520, SHORE + 14, (0.58, -0.45)), 3), 0.28)
    ripples = place(strewn(line("M-22 0H22", WHITE, 2, opacity=0.35), 36, 400, 90), 384, 610)
    lily = lily_pad() + place(lotus(), scale=0.5)
    pads = ((80, 640), (140, 668), (300, 660), (630, 672), (690, 660), (456, 770), (650, 766))
    lilies = "".join(place(lily, x, y, 0.7) for x, y in pads)
    swans = place(swan(), 400, 630, 0.7) + place(swan(), 462, 630, (-0.7, 0.7))
    return sky + hills + woods + lake + reflection + place(palace(), 520, SHORE, 0.58) + ripples + lilies + swans


def terrace():
    bays = "".join(place(path(cusped_arch(34, 62), "#000"), x, FLOOR - 12) for x in range(24, WIDTH, 48))
    parapet = (-4, FLOOR - 86, WIDTH + 8, 86)
    carved = rect(*parapet, MARBLE, STONE_LINE, 2) + group(bays, stroke=STONE_LINE, stroke_width=5)
    rail = masked(carved, rect(*parapet, WHITE) + bays)
    rail += rect(-4, FLOOR - 98, WIDTH + 8, 16, MARBLE, STONE_LINE, 2)
    rail += "".join(place(swag(128, 20, 0.28), x, FLOOR - 90) for x in range(0, WIDTH, 128))
    floor = rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, linear("#dd9f9a", (0.2, "#f6cfbc"), "#fce6d2"))
    joints = "".join(f"M{384 + 70 * k} {FLOOR}L{384 + 130 * k} {HEIGHT}" for k in range(-6, 7))
    joints += "".join(f"M0 {FLOOR + y}H{WIDTH}" for y in (30, 72, 128, 200))
    lamps = along("M420 818H680", place(diya(), scale=0.7), 92)
    design = faded(place(rangoli(), 565, 924, (1.6, 0.8)), 0.6)
    return floor + line(joints, STONE_LINE, 1.5, opacity=0.3) + design + rail + lamps


def archway():
    arch = cusped_arch(712, 1010, 250)
    wall = f"M-400-1040H400V0H-400Z{arch}"
    stone = "".join(path(wall, paint, fill_rule="evenodd") for paint in (volume("#b02a5c"), jali(GOLD, 0.4, 0.6)))
    trim = line(arch, GOLD_LINE, 16) + line(arch, GOLD_TRIM, 12) + line(arch, IVORY, 5, stroke_dasharray="0 12")
    shaft = rect(346, -740, 46, 560, tube(STONE), STONE_LINE, 2)
    collars = "".join(rect(336, y, 60, 20, GOLD_PAINT, GOLD_LINE, 2, r=8) for y in (-764, -746, -214, -196))
    frame = clipped(stone + trim, "M-400-1040H400V-750H-400Z") + both_sides(shaft + collars)
    return place(frame, WIDTH / 2, HEIGHT)


def decorations():
    strings = both_sides(place(garland(330, 0.5), 20, 0) + place(garland(200, 0.5), 56, 0), WIDTH / 2)
    flowers = place(posy(marigold()), 740, 1000, 1.3, -35) + place(lotus(ROSE), 690, 1030, 0.9)
    lanterns = place(lantern(110, ROSE), 116, 0) + place(lantern(70, AQUA), 196, 0, 0.8)
    return lanterns + strings + both_sides(flowers, WIDTH / 2)


def gilded(text, size):
    rims = ((IVORY, size * 0.24), (WINE, size * 0.17))
    edge = "".join(lettering(text, size, colour, stroke=colour, stroke_width=width) for colour, width in rims)
    return edge + lettering(text, size, linear("#fffbe0", (0.5, "#ffd954"), SAFFRON))


def logo():
    """About 450 across."""
    tails = both_sides(path("M130 62H196L180 84L198 106H130Z", WINE, GOLD_TRIM, 3))
    ribbon = tails + path("M-156 52Q0 66 156 52V98Q0 112-156 98Z", volume(CRIMSON), GOLD_TRIM, 3)
    ribbon += place(lettering("Wedding Makeover", 35, IVORY), 0, 93)
    return shadowed(ribbon + place(gilded("Velmaris", 116), -4, 40))


def pictures():
    yield backdrop("mainscreen_Bg", view() + terrace() + archway() + decorations())
    fan = "".join(place(feather(), 0, -6, 0.86, turn) for turn in (-72, 72, -54, 54, -36, 36, -18, 18, 0))
    yield prop("mainscreen_title", place(shadowed(fan) + logo(), -14, 0, 0.98), (484, 270))

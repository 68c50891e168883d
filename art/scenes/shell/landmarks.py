"""The sights along the map's path. Each stands on the origin and is at most 280 across."""

from kit.colours import (
    AQUA, CREAM, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, JADE, PINK, ROSE, SAFFRON, VIOLET,
    WHITE, WINE, ball, outline, tube,
)
from kit.curves import along, oval, smooth
from kit.ornaments import beaded_border, buti, garland, gleam, inner_shade, marigold, pearls, rosette, solid
from kit.svg import blurred, both_sides, circle, clipped, ellipse, line, linear, path, place, rect

from .animals import peacock, swan
from .buildings import MARBLE, STONE_LINE, chhatri, cusped_arch, dome, swag
from .festive import diya, glow, rangoli
from .plants import blossom, bush, cypress, ground_shadow, lily_pad, lotus

WATER = linear("#8fe3ea", "#41b4d8")
PEBBLE = ellipse(0, 0, 13, 9, MARBLE, "#b79c8c", 1.5)


def lotus_pond():
    shore = smooth(((-128, -60), (-84, -136), (10, -146), (104, -122), (128, -44), (50, 8), (-60, 2)), closed=True)
    bank = line(shore, "#4f9f58", 34, opacity=0.45)
    pool = place(bank, 2, 4) + path(shore, WATER) + inner_shade(shore, "#1f86b0", 9) + along(shore, PEBBLE, 23)
    pads = "".join(place(lily_pad(), x, y, 0.8) for x, y in ((-82, -34), (0, -18), (82, -36)))
    flowers = place(lotus(), -82, -36, 0.56) + place(lotus(ROSE), 82, -38, 0.56) + place(lotus(), 0, -18, 0.42)
    shrubs = place(bush(blossom(PINK)), -84, -132, 0.6) + place(bush(blossom()), 96, -124, 0.5)
    return shrubs + pool + pads + both_sides(place(swan(), -41, -66, 0.9)) + flowers


def peacock_lawn():
    return ground_shadow(110, 22) + place(peacock(), scale=0.95) + both_sides(place(bush(blossom(PINK)), 84, 24, 0.6))


def _basin(rx, depth):
    bowl = path(f"M{-rx} 0C{-rx} {depth * 1.4} {rx} {depth * 1.4} {rx} 0Z", MARBLE, STONE_LINE, 2)
    beads = along(f"M{-rx * 0.8} {rx * 0.29}Q0 {rx * 0.53} {rx * 0.8} {rx * 0.29}", circle(0, 0, 2.5, GOLD_TRIM), 11)
    return bowl + beads + ellipse(0, 0, rx, rx * 0.3, IVORY, STONE_LINE, 2) + ellipse(0, 0, rx - 8, rx * 0.3 - 5, WATER)


def fountain():
    stem = path("M-22 0Q-4-14-14-34Q-6-48-8-66H8Q6-48 14-34Q4-14 22 0Q0 8-22 0Z", MARBLE, STONE_LINE, 2)
    jets = "M0-190C14-240 46-214 44-134M0-190C24-262 84-222 92-52M60-122Q72-104 70-46"
    spray = both_sides(line(jets, "#7fdcf2", 6, opacity=0.8) + line(jets, WHITE, 2.5, stroke_dasharray="14 9"))
    tiers = place(_basin(120, 62), 0, -52) + place(stem, 0, -48) + place(_basin(62, 32), 0, -128)
    crown = place(stem, 0, -126, 0.6) + place(lotus(), 0, -162, 0.7)
    return ground_shadow(136, 36) + tiers + spray + crown + both_sides(place(lotus(ROSE), 50, -30, 0.3))


def _post(x, height):
    foot = rect(x - 14, -14, 28, 14, GOLD_PAINT, GOLD_LINE, 1.5, r=4)
    return rect(x - 7, -height, 14, height, GOLD_TUBE, GOLD_LINE, 1.5) + foot


def swing():
    beam = "M-104-190Q-50-196 0-232Q50-196 104-190"
    ropes = both_sides(along("M58-200V-62", place(marigold(), scale=0.24), 11))
    back = solid("M-56-60V-92Q0-134 56-92V-60Z", CRIMSON) + line("M-56-92Q0-134 56-92", GOLD_TRIM, 5)
    cushions = both_sides(ellipse(34, -72, 19, 14, ball(AQUA), outline(AQUA), 1.5)) + place(rosette(), 0, -92, 0.4)
    seat = rect(-68, -62, 136, 14, GOLD_PAINT, GOLD_LINE, 1.5, r=6) + pearls("M-60-43H60", 3.5)
    flowers = line(beam, "#2f9a5c", 24) + along(beam, place(blossom(PINK), scale=1.6), 21)
    shrubs = both_sides(place(bush(blossom()), 98, 14, 0.5))
    return ground_shadow(120, 22) + both_sides(_post(98, 192)) + back + cushions + ropes + seat + flowers + shrubs


def pavilion():
    garlands = "".join(place(swag(50, 10, 0.2), x, -98) for x in (-75, -25, 25))
    lamps = both_sides(place(diya(), 44, 14, 0.55))
    trees = both_sides(place(cypress(), 104, -10, 0.9))
    return trees + ground_shadow(110, 20) + place(chhatri(ROSE), scale=1.3) + garlands + lamps


def _carpet(colour):
    d = "M-100-84H100L130 6H-130Z"
    shadow = blurred(place(path(d, "#17452f", "#17452f", 14, opacity=0.35), 3, 5), 4)
    return shadow + solid(d, colour) + path(d, buti(scale=0.6)) + beaded_border(d, 11)


def dhol(colour):
    barrel = "M-46-28Q0-46 46-28V28Q0 46-46 28Z"
    cords = line("M-44-26L44-16L-44-4L44 6L-44 16L44 26", IVORY, 2)
    heads = ellipse(-46, 0, 9, 29, GOLD_TRIM, GOLD_LINE, 2) + ellipse(46, 0, 14, 29, CREAM, GOLD_TRIM, 5)
    tassels = along("M-34 36Q0 48 34 36", circle(0, 0, 5.5, ball(ROSE)), 16)
    return solid(barrel, colour) + cords + gleam("M-30-26Q0-35 24-29", 3) + heads + tassels


def parasol(colour):
    top = "M-78-170C-66-232 66-232 78-170Q0-156-78-170Z"
    fringe = along("M-76-162Q0-148 76-162", line("M0-6V4", GOLD_TRIM, 2) + circle(0, 7, 3.5, GOLD), 12, follow=False)
    canopy = solid(top, colour) + path(top, buti(scale=0.5)) + beaded_border("M-76-169Q0-155 76-169", 9)
    pole = rect(-4, -226, 8, 226, GOLD_TUBE, GOLD_LINE, 1.5) + solid("M-18 4Q0-26 18 4Q0 12-18 4Z", GOLD, tube, 1.5)
    return pole + fringe + canopy + circle(0, -226, 6, GOLD_PAINT, GOLD_LINE)


def band():
    horn = solid("M-3-100H3L7-26Q10-8 22 0H-22Q-10-8-7-26Z", GOLD, tube, 1.5)
    horn += line("M0-84V-34", WINE, 3, stroke_dasharray="0 9")
    drums = place(dhol(SAFFRON), -50, -56, 1, -8) + place(dhol(CRIMSON), 30, -28, 0.75, 6)
    return _carpet(VIOLET) + place(parasol(ROSE), 10, -60, 0.9, 6) + place(horn, 92, -22, 0.95, -8) + drums


def palanquin():
    pole = rect(-136, -104, 272, 11, GOLD_PAINT, GOLD_LINE, 1.5, r=5) + both_sides(place(garland(26, 0.26), 118, -88))
    cabin = solid("M-68-18V-140H68V-18Z", CRIMSON) + rect(-68, -140, 136, 122, buti(scale=0.5))
    door = place(path(cusped_arch(78, 104), linear(WINE, SAFFRON), GOLD_TRIM, 4), 0, -22)
    curtains = both_sides(solid("M0-122Q6-76 37-62V-92Q26-116 0-122ZM37-62Q24-42 27-24H37Z", PINK, width=1))
    roof = solid("M-84-138C-70-196 70-196 84-138Z", JADE) + beaded_border("M-82-138H82", 12)
    base = both_sides(_post(64, 134)) + beaded_border("M-72-20H72", 11)
    return ground_shadow(116, 20) + pole + cabin + door + curtains + base + place(dome(GOLD), 0, -178, 0.34) + roof


def gift(colour):
    bow = both_sides(path("M0-54C10-82 40-62 0-54Z", GOLD_PAINT, GOLD_LINE, 1.5))
    box = solid("M-30 0V-44H30V0Z", colour, width=2) + solid("M-34-42V-55H34V-42Z", colour, width=2)
    return box + rect(-6, -55, 12, 55, GOLD_TUBE) + bow


def laddus():
    sweet = circle(0, 0, 12, ball(SAFFRON), outline(SAFFRON), 1) + circle(-2, -7, 2, JADE)
    heap = "".join(place(sweet, 22 * k - 11 * row, 18 * row - 72) for row in range(4) for k in range(row + 1))
    return heap + path("M-58-12H58Q44 6 14 6L22 16H-22L-14 6Q-44 6-58-12Z", GOLD_PAINT, GOLD_LINE, 1.5)


def feast():
    presents = place(gift(VIOLET), 50, -56, 1.1) + place(gift(PINK), 88, -14, 0.7) + place(gift(CRIMSON), 30, -8, 0.6)
    return _carpet(JADE) + place(parasol(SAFFRON), -8, -64, 0.9, -6) + place(laddus(), -56, -30) + presents


def mandap():
    stage = path("M-104-34H104L124-8V6H-124V-8Z", MARBLE, STONE_LINE, 2) + path("M-70-32H70L84-8H-84Z", CRIMSON)
    backcloth = rect(-92, -170, 184, 138, linear("#ffe3c2", PINK)) + "".join(
        place(garland(length, 0.22), x, -160) for x, length in ((-40, 60), (-20, 44), (0, 34), (20, 44), (40, 60))
    )
    drape = solid("M30-168Q50-104 98-88Q80-50 84-14H102V-168Z", ROSE, width=1.5)
    top = "M-120-166Q-40-186 0-246Q40-186 120-166Z"
    stripes = clipped(path("M0-250L-84-160H-50ZM0-250L-17-160H17ZM0-250L50-160H84Z", CREAM), top)
    roof = solid(top, CRIMSON) + stripes + beaded_border("M-118-165H118", 12) + place(dome(GOLD), 0, -236, 0.24)
    swags = "".join(place(swag(58, 11, 0.22), x, -158) for x in (-116, -58, 0, 58))
    frame = both_sides(drape + place(_post(104, 160), 0, -6))
    return ground_shadow(140, 24) + backcloth + stage + place(glow(60) + diya(), 0, -38) + frame + swags + roof


def lamp_circle():
    lamps = along(oval(0, 0, 122, 78), place(diya(), scale=0.62), 64, follow=False)
    return place(place(rangoli(), scale=(1.05, 0.66)) + lamps, 0, -70)

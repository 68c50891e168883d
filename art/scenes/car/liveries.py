"""The seven wedding liveries: each has its own paintwork and its own dressing."""

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, JADE, PINK, ROSE, SAFFRON, VIOLET, WHITE, WINE,
    ball, darker, lighter, outline, volume,
)
from kit.curves import along, stations
from kit.ornaments import (
    PETAL, buti, gem, jali, leaf, marigold, paisley, pearl, pearls, petals, rosette, solid, sparkle,
)
from kit.svg import both_sides, circle, ellipse, line, motif, path, pattern, place, radial, shadowed

from .body import Paint, car, car_picture, mascot
from .parts import LAMPLIGHT, rod

BROW = "M320 364C390 350 490 353 550 370C590 355 650 351 690 358"
BONNET_STRINGS = ("M308 450C272 464 246 482 240 502", "M528 468C440 468 340 484 296 508")
BUMPER_SWAGS = "M84 640Q98 708 146 684Q170 738 204 706M304 716Q340 756 372 716Q426 752 452 702"
DOOR_SWAGS = "M544 478Q592 522 634 462Q676 500 712 446"
ROOF_TOP = (500, 322)
HEART = "M0 20C-34-2-22-28-8-22C-4-20-1-16 0-13C1-16 4-20 8-22C22-28 34-2 0 20Z"
STAR = "M0-20L6-7L20-6L9 4L12 18L0 11L-12 18L-9 4L-20-6L-6-7Z"


def _strung(drawing, spacing, *strings):
    """Upright copies along each string; a string may hold several runs."""
    runs = ["M" + run for string in strings for run in string.split("M")[1:]]
    return "".join(along(run, drawing, spacing, follow=False) for run in runs)


def _scattered(drawing, step):
    return pattern(place(drawing, step / 4, step / 4) + place(drawing, step * 0.75, step * 0.75), step, step, -10)


def _rose(colour):
    swirl = line("M0 0C5-3 7 4 1 6C-8 8-10-4-2-8C9-12 16 2 8 10M-13 4C-16-8-6-16 4-14", outline(colour), 1.6)
    return motif(place(petals(volume(colour), outline(colour), 2, count=7), scale=0.66) + circle(0, 0, 14, colour)
                 + swirl)


def _bouquet(flower, other):
    greens = "".join(place(leaf(), turn=turn, scale=1.25) for turn in (82, 108, 140, 220, 252, 278))
    blooms = ((other, -52, 2), (other, 52, 2), (flower, -28, -24), (flower, 28, -24), (other, 0, -40), (flower, 0, -2))
    return greens + "".join(place(bloom, x, y) for bloom, x, y in blooms)


def _feather():
    vane = solid("M0 0C-8-24-24-44-18-64C-12-84 12-84 18-64C24-44 8-24 0 0Z", JADE, width=1.5)
    eye = ellipse(0, -58, 12, 15, GOLD) + ellipse(0, -56, 8.5, 10.5, AQUA) + ellipse(0, -54, 5, 6, "#1b2f8f")
    return motif(vane + line("M0 0V-42", GOLD, 1.5) + eye)


def _lotus():
    petal = path(PETAL, volume(PINK), ROSE, 1.2)
    return motif("".join(place(petal, 0, 14, turn=turn) for turn in (-76, 76, -38, 38, 0)))


def _bell():
    cup = path("M-9 16C-9-2 9-2 9 16L12 20H-12Z", GOLD_PAINT, GOLD_LINE, 1.5)
    return circle(0, 22, 3.5, GOLD_LINE) + cup + circle(0, 0, 4, ball(CRIMSON))


def _marigolds():
    yellow = marigold(("#f2ae12", "#ffcb2e", "#ffe066", "#fff2a8"))
    paint = Paint("#fff4dc", CRIMSON, buti(SAFFRON, 0.8), circle(0, 0, 4, GOLD), place(marigold(), scale=0.9))
    dressing = _strung(place(marigold(), scale=0.42), 19, BROW, *BONNET_STRINGS, BUMPER_SWAGS)
    dressing += _strung(place(yellow, scale=0.32), 15, DOOR_SWAGS)
    return paint, dressing + place(_bouquet(place(marigold(), scale=0.85), place(yellow, scale=0.7)), *ROOF_TOP)


def _royal():
    paint = Paint(CRIMSON, GOLD, _scattered(place(paisley(GOLD), scale=0.36, turn=25), 54), gem(5),
                  place(rosette(), scale=1.15))
    dome = solid("M-66 0C-62-30-20-38 0-50C20-38 62-30 66 0Z", CRIMSON)
    dome += line("M0-50Q-34-26-36 0M0-50V0M0-50Q34-26 36 0", GOLD, 2.5) + circle(0, -54, 6, GOLD_PAINT, GOLD_LINE, 2)
    fringe = _strung(place(_bell(), scale=0.6), 16, "M-64 2H64") + rod("M-66 0H66", GOLD, 5)
    parasol = place(rod("M0 0V26", GOLD, 6) + dome + fringe, 500, 300)
    cords = "".join(pearls(d, 5) for d in (*BONNET_STRINGS, DOOR_SWAGS))
    return paint, rod(BROW, GOLD, 5) + _strung(_bell(), 27, BROW, BUMPER_SWAGS) + cords + parasol


def _peacock():
    scales = pattern(line("M0 0Q14 26 28 0M-14 14Q0 40 14 14Q28 40 42 14", "#8ff0e0", 1.6, opacity=0.7), 28, 28, -10)
    fan = "".join(place(_feather(), turn=turn) for turn in (-84, 84, -63, 63, -42, 42, -21, 21, 0))
    bird = solid("M-16 6C-24-14-6-20-7-34C-8-48 10-48 9-35C8-22 24-14 16 6Z", BLUE, width=2)
    bird += path("M-6-40L-16-35L-6-33Z", GOLD, GOLD_LINE, 1) + circle(-1, -39, 2, WINE, WHITE, 1.5)
    paint = Paint(BLUE, JADE, scales, gem(5, AQUA), place(fan, 0, 22, 0.6))
    plumes = along(BONNET_STRINGS[1], place(_feather(), scale=0.62, turn=-58), 34)
    return paint, plumes + _strung(gem(7, AQUA), 16, BROW, BUMPER_SWAGS) + place(fan + bird, 500, 324, 1.02)


def _sweetheart():
    heart = solid(HEART, ROSE, width=2)
    loop = solid("M0 0L-34 52L-22 50L-16 62Z", ROSE, width=2) + solid("M0 0C-30-46-66-30-58-2C-52 20-24 14 0 0Z", ROSE)
    bow = both_sides(loop + line("M-8-2Q-26-14-40-12", outline(ROSE), 2)) + circle(0, 0, 11, ball(ROSE), WINE, 2)
    paint = Paint("#ffc4d8", "#fff3f0", _scattered(place(path(HEART, WHITE), scale=0.36), 46),
                  place(path(HEART, ROSE), scale=0.3), place(heart, scale=1.4))
    ribbons = "".join(rod(d, ROSE, 9) for d in BONNET_STRINGS) + place(bow, 262, 512, 0.9, 4)
    pair = place(heart, 468, 290, 1.8, -14) + place(solid(HEART, CRIMSON, width=2), 530, 292, 1.7, 14)
    return paint, ribbons + pearls(BROW) + _strung(pearl(5), 11, BUMPER_SWAGS, DOOR_SWAGS) + pair


def _festival():
    colours = (ROSE, JADE, BLUE, WHITE, VIOLET)
    zigzags = "".join(line(f"M-12 {y + 9}L0 {y}L12 {y + 9}L24 {y}L36 {y + 9}", colour, 4)
                      for y, colour in ((4, ROSE), (13, WHITE), (22, JADE)))
    rangoli = "".join(place(petals(colour, WHITE, 1.5), scale=size, turn=22 * i)
                      for i, (colour, size) in enumerate(((BLUE, 1.2), (ROSE, 0.85), (GOLD, 0.5))))
    paint = Paint("#ffcf33", "#f2582c", pattern(zigzags, 24, 56, -12), path("M-7 4L0-7L7 4Z", WHITE), rangoli)
    flags = "".join(
        line(d, WINE, 2) + "".join(place(solid("M-11 0H11L0 26Z", colours[i % 5], width=1.5), x, y)
                                   for i, (x, y, _) in enumerate(stations(d, 24)))
        for d in (BROW, "M92 660C130 688 170 692 196 698", "M312 712C360 718 410 718 446 708")
    )
    shell = solid("M-46-24Q0-42 46-24V24Q0 42-46 24Z", CRIMSON)
    lacing = line("M-44-22L-30 28L-15-32L0 33L15-32L30 28L44-22", GOLD, 2.5)
    dhol = shell + lacing + both_sides(ellipse(46, 0, 8, 26, IVORY, GOLD_LINE, 3))
    return paint, flags + place(dhol + rod("M-76-34L-54-6M76-34L54-6", GOLD_TRIM, 4), 500, 290)


def _starlight():
    star = path(STAR, GOLD_PAINT, GOLD_LINE, 1.5)
    moon = path("M10-34C-40-36-42 36 8 34C18 33 26 28 31 20C-8 28-20-20 10-34Z", GOLD_PAINT, GOLD_LINE, 2)
    paint = Paint("#4b3596", "#a071e6", _scattered(place(path(STAR, "#ffe9a0"), scale=0.3), 40), sparkle(7),
                  moon + place(star, 16, -6, 0.6))
    light = circle(0, 2, 16, radial((0, LAMPLIGHT, 0.9), (1, LAMPLIGHT, 0))) + circle(0, 2, 5, "#fffbe0", GOLD, 1.5)
    strings = (BROW, *BONNET_STRINGS, BUMPER_SWAGS, DOOR_SWAGS)
    lights = "".join(line(d, GOLD_TRIM, 2) for d in strings) + _strung(light, 24, *strings)
    return paint, lights + place(moon, 500, 284, 1.15) + place(star, 524, 276, 0.8) + both_sides(
        place(star, 436, 304, 1.1, -12), 500)


def _garden():
    paint = Paint("#f4fff6", "#35b98a", jali(darker(JADE, 0.1), 0.5, 0.5), place(_lotus(), scale=0.32),
                  place(_lotus(), scale=1.45))
    sprig = place(leaf(), scale=0.4, turn=60) + place(leaf(), scale=0.4, turn=-100)
    vines = _strung(sprig, 32, BROW, *BONNET_STRINGS, BUMPER_SWAGS)
    vines += _strung(place(_rose(ROSE), scale=0.62), 32, BROW, *BONNET_STRINGS, BUMPER_SWAGS)
    posy = _bouquet(place(_rose("#e0204f"), scale=1.3), place(_rose(lighter(PINK, 0.2)), scale=1.1))
    return paint, vines + place(posy, *ROOF_TOP)


def pictures():
    liveries = (_marigolds, _royal, _peacock, _sweetheart, _festival, _starlight, _garden)
    for number, livery in enumerate(liveries, 1):
        paint, dressing = livery()
        yield car_picture(f"cv_car_pattern_{number}", car(paint) + shadowed(dressing + mascot(), blur=2, drop=3))

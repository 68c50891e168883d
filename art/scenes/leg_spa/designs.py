"""The ten toenail designs: a ground colour, and a decoration that fills 48 by 54 about the origin."""

from kit.colours import BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, IVORY, JADE, ROSE, SAFFRON, VIOLET, WHITE, WINE
from kit.curves import along, oval
from kit.ornaments import gem, paisley, pearl, petals, rosette, sparkle
from kit.svg import around, both_sides, circle, ellipse, line, path, place


def _dots(d, colour, r=1.3, spacing=4.6):
    return along(d, circle(0, 0, r, colour), spacing)


def _jewel():
    tip = path("M-24 12Q0 24 24 12V30H-24Z", GOLD_PAINT)
    return tip + _dots("M-21 9Q0 20 21 9", IVORY) + place(rosette(JADE), 0, -6, 0.42)


def _polka_bow():
    spots = "".join(circle(x + (y % 2) * 5.5, y, 2.3, WHITE) for y in range(-22, 28, 9) for x in range(-27, 23, 11))
    loop = path("M0-4C-8-16-17-12-15-4C-17 4-8 8 0-4Z", CRIMSON, WINE, 0.9)
    return spots + both_sides(loop) + place(pearl(3.4), 0, -4)


def _mandala():
    rays = around(path("M0-13Q-5-18 0-24Q5-18 0-13Z", WINE), 12)
    heart = place(petals(WINE), scale=0.28) + circle(0, 0, 2.6, GOLD)
    return rays + _dots(oval(0, 0, 11.5, 11.5), IVORY, 1.2, 3.8) + heart


def _butterfly():
    wing = (
        path("M0 0C-4-16-19-19-18-8C-17 0-8 2 0 0Z", ROSE, WHITE, 1)
        + path("M0 1C-14 0-17 14-9 15C-3 15-1 8 0 1Z", GOLD, WHITE, 1)
        + circle(-11, -8, 2.4, WHITE)
        + line("M0-7Q-1-14-5-17", WINE, 0.9)
    )
    return both_sides(wing) + ellipse(0, 1, 1.9, 9, WINE)


def _zigzag():
    bands = ((-15, GOLD), (-5, IVORY), (5, "#ff8fb4"), (15, GOLD))
    return "".join(line(f"M-27 {y}" + "l9 6l9-6" * 3, colour, 3.4) for y, colour in bands)


def _starry():
    stars = ((-2, -2, 12), (11, -14, 5), (-12, -15, 4), (12, 12, 6), (-12, 13, 5))
    dust = "".join(circle(x, y, 1, WHITE) for x, y in ((2, -19), (-17, -4), (17, -2), (0, 18), (-7, 6), (6, -8)))
    return dust + "".join(place(sparkle(r, "#ffe58a"), x, y) for x, y, r in stars)


def _melon():
    rind = path("M-24 8Q0 20 24 8V30H-24Z", IVORY) + path("M-24 12Q0 24 24 12V30H-24Z", "#2fa85a")
    pip = path("M0-3.4Q4 3 0 3.4Q-4 3 0-3.4Z", "#3a1420")
    return rind + "".join(place(pip, x, y, turn=-1.6 * x) for x, y in ((-11, 0), (0, 4), (11, 0), (-6, -11), (6, -11)))


def _paisley():
    return place(paisley(CRIMSON), 0, 0, 0.54, 18) + _dots(oval(0, 0, 18, 21), GOLD_LINE, 1.2, 5)


def _scales():
    fan = circle(0, 0, 7.5, "#19b7b0", "#fff2b0", 1.2) + circle(0, 2.6, 2.6, BLUE)
    return "".join(place(fan, x + row % 2 * 7, 24 - 8 * row) for row in range(7) for x in range(-28, 28, 14))


def _blossom():
    flower = petals(WHITE, ROSE, 1.5, 5) + place(gem(8, SAFFRON))
    twig = line("M-20 22Q-4 6 2-6T18-22M-4 5Q6 6 12 12", "#1f7a4c", 1.6)
    return twig + "".join(place(flower, x, y, size) for x, y, size in ((-3, -5, 0.36), (11, 12, 0.24), (-13, 13, 0.18)))


DESIGNS = (
    (CRIMSON, _jewel()),
    ("#ff8fb4", _polka_bow()),
    (SAFFRON, _mandala()),
    ("#6fd0f5", _butterfly()),
    (VIOLET, _zigzag()),
    ("#243a9a", _starry()),
    ("#ff5d6c", _melon()),
    ("#ffe08a", _paisley()),
    ("#19b7b0", _scales()),
    ("#9fe0a0", _blossom()),
)

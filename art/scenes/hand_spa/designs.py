"""Ten nail designs, each painted over an almond nail that points down, 26 by 46 around the origin."""

from kit.colours import BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, IVORY, JADE, ROSE, SAFFRON, VIOLET, WHITE
from kit.curves import along
from kit.ornaments import gem, marigold, pearl, petals, sparkle
from kit.svg import both_sides, circle, ellipse, line, linear, path, place, rect

HEART = "M0 7C-12-1-7-10 0-4C7-10 12-1 0 7Z"
NIGHT = "#27277d"


def _bridal():
    moon = path("M-14-22H14V-13Q0 1-14-13Z", GOLD_PAINT, GOLD_LINE, 0.6)
    drops = "".join(circle(0, y, r, GOLD) for y, r in ((9, 2), (14.5, 1.6), (19, 1.2)))
    return moon + along("M-11-6Q0 4 11-6", circle(0, 0, 1.3, IVORY), 4) + place(gem(3, JADE), 0, -12) + (
        place(pearl(2.6), 0, 3.5) + drops
    )


def _daisies():
    daisy = petals(WHITE, count=6) + circle(0, 0, 9, GOLD)
    dots = circle(-7, -9, 1.5, WHITE) + circle(4, 20, 1.4, WHITE)
    return place(daisy, -2, 7, 0.31) + place(daisy, 6, -10, 0.2) + dots


def _peacock():
    barbs = both_sides(line("M0-18L13-10M0-13L13-4M0-8L13 3M6 4L13 10", "#b9f5a0", 0.9))
    eye = path("M0-7C-13 4-8 18 0 21C8 18 13 4 0-7Z", GOLD) + ellipse(0, 9, 5.6, 7.5, "#38d6e0")
    return barbs + line("M0-20V0", GOLD, 1.3) + eye + place(path(HEART, NIGHT), 0, 9, 0.55, 180)


def _marigold():
    leaves = both_sides(path("M0 2C-2-8-8-11-11-11C-11-4-7 1 0 2Z", JADE))
    return leaves + place(marigold(), 0, 8, 0.38) + circle(0, -9, 1.6, CRIMSON) + circle(0, -14, 1.2, CRIMSON)


def _moonlight():
    moon = path("M4-2A8.5 8.5 0 1 0 7 12A7 7 0 0 1 4-2Z", "#ffe58a")
    stars = ((-5, -10, 5), (6, -8, 3), (7, 4, 3), (0, 20, 3.2))
    return moon + "".join(place(sparkle(r), x, y) for x, y, r in stars)


def _hearts():
    spots = ((0, 11, 1), (-5, -3, 0.62), (5, -11, 0.55))
    return "".join(place(path(HEART, ROSE, CRIMSON, 0.8), x, y, size) for x, y, size in spots)


def _lattice():
    bars = both_sides("".join(line(f"M-18 {y}L18 {y + 42}", GOLD, 1.3) for y in range(-49, 22, 14)))
    return bars + "".join(place(pearl(2.1), 0, y) for y in (-14, 0, 14))


def _waves():
    colours = (CRIMSON, SAFFRON, "#ffe45c", JADE, BLUE, VIOLET)
    return "".join(
        path(f"M-15 {y}L0 {y + 7}L15 {y}V30H-15Z", colour, WHITE, 1) for y, colour in zip(range(-29, 30, 8), colours)
    )


def _lotus():
    petal = path("M0 0C-6-5-5-12 0-17C5-12 6-5 0 0Z", linear(WHITE, "#ff7fb0"), ROSE, 0.7)
    bloom = "".join(place(petal, turn=turn) for turn in (-58, 58, -29, 29, 0))
    return place(bloom, 0, 10, 0.92) + line("M-8 14Q0 18 8 14M-4 19Q0 21 4 19", WHITE, 1.3) + place(pearl(2), 0, -12)


def _glitter():
    tip = path("M-15 1L0 12L15 1V30H-15Z", CRIMSON, IVORY, 1.5)
    flecks = "".join(rect((i * 7) % 23 - 12, (i * 11) % 25 - 19, 1.3, 1.3, WHITE) for i in range(22))
    return flecks + tip + place(gem(4.4, ROSE), 0, -2) + place(sparkle(4), 0, 19)


# The colour of the polish, and what is painted over it.
DESIGNS = (
    (CRIMSON, _bridal()),
    ("#ff6fa5", _daisies()),
    ("#0c9a78", _peacock()),
    ("#ffe9b0", _marigold()),
    (NIGHT, _moonlight()),
    ("#fff0f4", _hearts()),
    (VIOLET, _lattice()),
    (SAFFRON, _waves()),
    ("#27b7d6", _lotus()),
    (GOLD, _glitter()),
)

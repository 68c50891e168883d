"""Ten earrings. Each hangs from the origin and is at most 110 wide and 170 long."""

from kit.curves import along, oval
from kit.ornaments import marigold, paisley, pearl, pearls
from kit.svg import both_sides, place

from .blooms import jasmine, lotus
from .gems import (
    AMETHYST, DIAMOND, DROP, EMERALD, GILT, HEART, LAPIS, NAVETTE, RUBY, SAPPHIRE, SILVER, SQUARE, STAR, TOURMALINE,
    TURQUOISE, bead, bell, butterfly, cluster, coin, crescent, dangle, feather, graded, peacock, plate, stone, wire,
)


def ruby_jhumka():
    return (
        place(dangle(36, stone(8, RUBY, DROP)), 0, 90) + dangle(40, place(bell(RUBY), scale=1.08))
        + cluster(25, RUBY)
    )


def pearl_tassel():
    strings = "".join(pearls(f"M{x / 2} 52L{x} {low}", 4.5) + place(pearl(8), x, low + 8)
                      for x, low in ((-28, 108), (28, 108), (-13, 126), (13, 126), (0, 142)))
    return strings + dangle(26, plate("M-20 26C-20-6 20-6 20 26Z")) + cluster(22, TOURMALINE, "#fff6ea")


def emerald_chandelier():
    frame = "M0 20L-34 76Q0 96 34 76Z"
    drops = graded("M-34 76Q0 98 34 76", dangle(30, stone(13, EMERALD, DROP)), 3, 0.75, 0)
    return drops + wire(frame, 4) + place(stone(11, DIAMOND, DROP), 0, 62) + stone(15, EMERALD, SQUARE)


def temple_bells():
    tiers = "".join(place(bell(colour), 0, y, size) for colour, y, size in (
        (RUBY, 98, 1.0), (EMERALD, 58, 0.72), (RUBY, 26, 0.5),
    ))
    return wire("M0 0V100", 3) + tiers + coin(20) + stone(7, RUBY)


def sapphire_drop():
    halo = along(
        "M0 52C14 74 32 88 32 106C32 146-32 146-32 106C-32 88-14 74 0 52Z", stone(5, DIAMOND, metal=SILVER), 12
    )
    links = place(stone(10, DIAMOND, NAVETTE, SILVER), 0, 34)
    return links + place(stone(24, SAPPHIRE, DROP, SILVER), 0, 98) + halo + cluster(20, SAPPHIRE, metal=SILVER, count=6)


def peacock_plume():
    fan = both_sides(place(feather(), 0, 36, 0.95, 26)) + place(feather(), 0, 46, 1.4)
    return place(dangle(14, bead(6, TURQUOISE)), 0, 138) + fan + place(peacock(), 0, 14, 0.85)


def lotus_hoop():
    fringe = graded("M-36 98Q0 138 36 98", dangle(16, bead(6, TOURMALINE)), 7, 0.8, 0.3)
    flower = place(lotus("#f0307e", GILT.edge), 0, 102, 0.86)
    return fringe + wire(oval(0, 68, 44, 50), 6) + flower + stone(13, TOURMALINE)


def marigold_mango():
    buds = graded("M-24 104Q0 124 24 104", dangle(22, place(jasmine(), scale=0.6)), 3, 0.9, 0.4)
    return buds + dangle(70, place(paisley(EMERALD), scale=1.35)) + place(marigold(), scale=0.8)


def butterfly_hearts():
    hearts = "".join(place(dangle(length, stone(11, colour, HEART)), x, 60) for x, length, colour in (
        (-24, 50, TOURMALINE), (24, 50, TOURMALINE), (0, 82, AMETHYST),
    ))
    return hearts + dangle(54, place(butterfly(AMETHYST), scale=1.25)) + stone(13, AMETHYST, HEART)


def chandbali():
    fringe = graded("M-46 92Q0 144 46 92", dangle(14, pearl(6.5)), 7, 0.9, 0.4)
    return fringe + dangle(58, stone(12, DIAMOND, STAR)) + place(crescent(LAPIS), 0, 68) + stone(16, "#5a60e0", STAR)


EARRINGS = (
    ruby_jhumka, pearl_tassel, emerald_chandelier, temple_bells, sapphire_drop,
    peacock_plume, lotus_hoop, marigold_mango, butterfly_hearts, chandbali,
)


def pair(earring):
    """On her ears, in portrait space."""
    return both_sides(place(earring(), 197, 536))

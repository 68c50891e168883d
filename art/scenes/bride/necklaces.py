"""Ten necklaces, in portrait space. They are short, to show above the tool panel in the close-up."""

from kit.curves import along
from kit.ornaments import marigold, paisley, pearl, pearls
from kit.svg import both_sides, place

from .blooms import jasmine, lotus
from .gems import (
    AMETHYST, DIAMOND, DROP, EMERALD, GILT, HEART, LAPIS, NAVETTE, RUBY, SAPPHIRE, SILVER, SQUARE, STAR, TOURMALINE,
    TURQUOISE, bead, beads, butterfly, cluster, coin, crescent, dangle, feather, graded, peacock, stone, wire,
)


def loop(x, y, low):
    """A string that hangs from (-x, y) and (x, y) down to `low`."""
    pull = y + (low - y) * 4 / 3
    return f"M{-x} {y}C{-x * 0.8} {pull} {x * 0.8} {pull} {x} {y}"


THROAT = loop(62, 722, 746)
BASE = loop(72, 750, 784)
COLLAR = loop(79, 764, 800)


def ruby_choker():
    return (
        graded(loop(78, 760, 792), dangle(16, pearl(7)), 13, 0.8, 0.5)
        + wire(loop(62, 736, 764), 30) + along(THROAT, pearl(4.5), 10, follow=False)
        + graded(loop(62, 739, 767), stone(10, RUBY, SQUARE), 7, 0.85) + beads(loop(74, 756, 786), 4.5)
        + place(dangle(46, stone(13, RUBY, DROP)), 0, 798) + place(cluster(36, RUBY), 0, 794)
    )


def pearl_strands():
    strands = pearls(loop(68, 740, 768), 7) + pearls(loop(82, 762, 796), 8) + pearls(loop(102, 778, 826), 9)
    return strands + place(cluster(30, TOURMALINE, "#fff6ea"), 74, 786) + place(dangle(24, pearl(13)), 0, 824)


def emerald_bib():
    drop = place(stone(7, DIAMOND), 0, 20) + place(stone(15, EMERALD, DROP), 0, 50) + place(pearl(5), 0, 76)
    return graded(BASE, drop, 7, 0.55, 0.3) + wire(BASE, 8) + graded(BASE, stone(12, EMERALD, SQUARE), 7, 0.75)


def temple_coins():
    string = loop(80, 766, 808)
    medal = graded("M-30 26Q0 52 30 26", dangle(10, bead(6)), 5, 1, 0.3) + coin(38) + cluster(27, EMERALD, RUBY)
    return (
        graded(THROAT, place(coin(9), 0, 11), 9, 1) + beads(THROAT, 4.5)
        + along(string, place(coin(13), 0, 12), 21, follow=False) + wire(string, 5) + along(string, bead(4.5, RUBY), 21)
        + place(medal, 0, 812, 0.9)
    )


def sapphire_river():
    side = "M68 756C64 768 30 778 0 796"
    spray = place(stone(8, DIAMOND, NAVETTE, SILVER), 0, -13, turn=-35) + stone(6.5, SAPPHIRE, metal=SILVER)
    halo = stone(25, DIAMOND, DROP, SILVER) + place(stone(17, SAPPHIRE, DROP, SILVER), 0, 2)
    return both_sides(wire(side, 4, SILVER) + along(side, spray, 17)) + place(halo, 0, 826)


def peacock_collar():
    return graded(BASE, feather(), 9, 0.6, 0.45) + beads(BASE, 6, TURQUOISE) + place(peacock(), 0, 784, 0.9)


def lotus_garland():
    flower = place(lotus(TOURMALINE, GILT.edge), 0, 20, 0.56)
    pendant = dangle(22, stone(9, EMERALD, DROP)) + lotus("#f0307e", GILT.edge)
    return (
        beads(loop(66, 732, 756), 4.5, EMERALD) + pearls(COLLAR, 5) + graded(COLLAR, flower, 7, 0.6, 0.4)
        + place(pendant, 0, 830, 1.1)
    )


def mango_mala():
    mango = place(paisley(RUBY), 0, 24, 0.62)
    flowers = graded(THROAT, place(jasmine(), scale=0.7), 7, 0.9) + place(marigold(), 0, 748, 0.6)
    return (
        graded(COLLAR, mango, 11, 0.7, 0.55) + beads(COLLAR, 5.5) + place(paisley(EMERALD), 0, 828, 0.95) + flowers
    )


def butterfly_lace():
    swag = beads("M-21 0C-18 34 18 34 21 0", 3) + dangle(38, stone(9, AMETHYST, HEART))
    return (
        graded(COLLAR, place(swag, scale=1.15), 8, 0.6, 0.45) + beads(COLLAR, 5.5, AMETHYST) + beads(THROAT, 4)
        + place(dangle(16, stone(9, TOURMALINE, HEART)), 0, 746) + place(butterfly(AMETHYST), 0, 814, 1.2)
    )


def moon_haar():
    ropes = beads(loop(84, 764, 796), 4.5, LAPIS) + pearls(loop(98, 774, 810), 5) + beads(loop(112, 784, 824), 4.5)
    moon = graded("M-42 30Q0 70 42 30", dangle(10, pearl(6)), 7, 1, 0.3) + crescent(LAPIS)
    stars = graded(THROAT, dangle(20, stone(8, DIAMOND, STAR)), 5, 0.85, 0.3) + wire(THROAT, 6)
    return ropes + stars + place(moon + place(stone(16, DIAMOND, STAR), 0, -12), 0, 810, 0.8)


NECKLACES = (
    ruby_choker, pearl_strands, emerald_bib, temple_coins, sapphire_river,
    peacock_collar, lotus_garland, mango_mala, butterfly_lace, moon_haar,
)

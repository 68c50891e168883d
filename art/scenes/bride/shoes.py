"""Ten shoes, each on a foot that points right, with its ankle at the origin and its toe near (110, 100)."""

from kit.colours import CRIMSON, GOLD, IVORY, ROSE, SKIN_LINE, SKIN_SHADE, WHITE, darker
from kit.curves import along
from kit.ornaments import buti, gleam, inner_shade, marigold, pearls, solid, sparkle
from kit.svg import both_sides, ellipse, line, path, place

from .blooms import lotus, rose
from .body import mandala
from .face import BODY_SKIN
from .gems import (
    AMETHYST, DIAMOND, EMERALD, GILT, LAPIS, RUBY, SAPPHIRE, SILVER, STAR, TURQUOISE, bead, beads, butterfly, cluster,
    coin, crescent, dangle, feather, plate, stone, wire,
)

FOOT = (
    "M-24-80C-20-40-15-14-21 10C-30 28-30 46-16 53C4 60 22 80 42 94C58 103 90 104 104 97"
    "C106 87 84 76 66 60C44 40 24 14 20-10C19-30 23-54 26-80Z"
)
SOLE = "M-26 48C0 58 22 84 42 97C60 107 92 107 108 100"
PUMP = (
    "M-25 14C-36 32-32 50-18 56C4 64 22 84 42 98C62 108 100 108 122 101"
    "C112 86 88 74 72 62C60 78 36 66 18 50C4 38-10 26-25 14Z"
)
JUTTI = (
    "M-25 18C-36 34-34 56-18 62C4 72 22 88 42 99C66 110 108 110 124 92C132 82 132 68 120 64C112 64 110 72 116 76"
    "C104 88 78 62 54 44C48 60 32 62 16 50C4 40-10 28-25 18Z"
)
ANKLE = "M-19 0Q0 12 22-2"


def foot():
    toes = line("M84 101Q80 94 72 90M70 101Q66 95 60 92M95 100Q92 92 82 86", SKIN_LINE, 1.4)
    nails = ellipse(98, 93, 5, 3.4, CRIMSON) + along("M64 98L88 98", ellipse(0, 0, 2.8, 2.2, CRIMSON), 12)
    return (
        path(FOOT, BODY_SKIN) + inner_shade(FOOT, SKIN_SHADE, 7) + line(FOOT, SKIN_LINE, 1.8) + toes + nails
        + place(mandala(11), 22, 38)
    )


def stiletto(colour):
    return solid("M-29 42C-22 62-19 80-19 100H-11C-11 80-6 68 6 64Z", colour, width=1.8)


def block_heel(colour):
    return solid("M-29 44L-25 98Q-12 103 2 98L6 64Z", colour, width=1.8)


def wedge(colour):
    return solid("M-28 46L-24 100Q40 114 108 106V99C60 104 30 84-28 46Z", colour, width=1.8)


def upper(d, colour, paint="none"):
    return solid(d, colour, width=2) + path(d, paint)


def anklet(charm, metal=GILT):
    return along(ANKLE, dangle(9, charm, metal), 10, follow=False) + wire(ANKLE, 4, metal)


def crimson_jutti():
    rim = beads("M-25 19C-10 28 4 40 16 50C32 62 48 60 54 45", 3.2)
    return (
        foot() + upper(JUTTI, CRIMSON, buti(scale=0.5)) + rim + place(cluster(16, EMERALD), 72, 82)
        + anklet(bead(3.5))
    )


def pearl_pump():
    bow = both_sides(solid("M0 0C10-22 30-14 26 0C30 14 10 18 0 0Z", IVORY, width=1.4)) + bead(6, ROSE)
    shoe = upper(PUMP, "#ff9fc0") + gleam("M84 80Q98 86 106 95", 3)
    return stiletto("#ff9fc0") + foot() + shoe + place(bow, 68, 68, 0.9, -30) + pearls(ANKLE, 4.6)


def emerald_sandal():
    straps = wire("M70 63Q52 78 50 98M20 6Q40 44 62 70M-22 12Q-4 30-8 54", 6)
    stones = along("M24 16Q40 44 62 70", stone(7.5, EMERALD), 20)
    return block_heel(EMERALD) + foot() + line(SOLE, darker(EMERALD), 8) + straps + wire(ANKLE, 6) + stones


def temple_chappal():
    band = "M50 44Q30 60 24 82"
    strap = line(band, "#7a1040", 23) + line(band, "#c2186a", 19) + along(band, coin(7), 15)
    sole = solid("M-30 40C-40 62-10 74 10 86C40 112 90 116 114 102C112 84 40 70-30 40Z", "#d9972b", width=2)
    return sole + foot() + wire("M44 58Q70 72 86 92", 5) + strap + place(bead(8, RUBY), 68, 74) + anklet(coin(5.5))


def crystal_slipper():
    glints = place(sparkle(10), -12, 40) + place(sparkle(7), 100, 92) + gleam("M0 50Q24 76 46 88", 4, 0.8)
    jewel = place(cluster(19, SAPPHIRE, metal=SILVER), 72, 72)
    return stiletto("#9fd0ff") + foot() + upper(PUMP, "#8cc4ff") + glints + jewel + anklet(bead(3, DIAMOND), SILVER)


def peacock_mule():
    vamp = "M52 42C40 56 28 66 22 80C50 108 96 110 124 101C108 82 76 64 52 42Z"
    plume = place(feather(), 44, 62, 0.9, -56)
    return (
        block_heel("#1c46c0") + foot() + line(SOLE, "#1c46c0", 7) + upper(vamp, "#0a9cab") + plume
        + beads("M52 43C40 56 28 66 23 79", 3.4) + beads(ANKLE, 4, TURQUOISE)
    )


def lotus_wedge():
    ties = line("M-19-12L21 6M20-14L-21 8M-21 10L46 92M21 6L-10 54", "#1f9a66", 4.5)
    studs = along("M-14 88L40 101", bead(3.4), 13)
    return wedge("#f76fa4") + studs + foot() + line(SOLE, GOLD, 5) + ties + place(lotus("#f0307e"), 62, 90, 0.78, 24)


def marigold_slipper():
    flat = "M-25 22C-36 36-34 56-18 62C4 72 22 88 42 99C62 110 100 112 112 98C112 84 90 74 74 64C60 80 36 70 18 56Z"
    pompoms = along("M-20 44Q10 66 44 88", bead(4.4, "#e8307a"), 13)
    flowers = along(ANKLE, place(marigold(), scale=0.3), 14)
    return foot() + upper(flat, "#17a889") + pompoms + place(marigold(), 78, 74, 0.68) + flowers


def butterfly_heel():
    straps = line("M72 64Q54 78 52 98M84 74Q70 86 70 101M-22 12Q-2 28-6 56" + ANKLE, AMETHYST, 7)
    return (
        stiletto(AMETHYST) + foot() + line(SOLE, darker(AMETHYST), 7) + straps
        + place(butterfly(AMETHYST), 36, 30, 0.9, 40) + place(rose("#e2ccff"), 70, 76, 0.36)
    )


def starry_bootie():
    boot = (
        "M-22-12Q0 2 23-14C26 14 48 40 70 58C88 72 112 84 120 101C100 108 62 108 42 98C22 84 4 64-18 56"
        "C-34 48-32 26-24 10Z"
    )
    stars = "".join(place(stone(r, "#ffe48a", STAR), x, y) for x, y, r in ((38, 56, 7), (60, 78, 6), (34, 80, 4)))
    return (
        stiletto(GOLD) + foot() + upper(boot, LAPIS) + plate("M92 76C104 84 116 90 120 101Q100 107 80 105Q80 88 92 76Z")
        + wire("M-22-11Q0 3 23-13", 6) + stars + place(crescent(WHITE), 2, 28, 0.32, 30)
    )


SHOES = (
    crimson_jutti, pearl_pump, emerald_sandal, temple_chappal, crystal_slipper,
    peacock_mule, lotus_wedge, marigold_slipper, butterfly_heel, starry_bootie,
)


def on_feet(shoe):
    """The pair, in figure space. They point the same way and stand apart, so that each shows its whole shape."""
    one = shoe()
    return place(one, 42, 889, 0.56, -1) + place(one, -40, 895, 0.58, 2)

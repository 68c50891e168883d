"""Ten crowns and head jewels, in portrait space."""

from kit.curves import along
from kit.ornaments import leaf, marigold, pearl, pearls
from kit.svg import both_sides, place

from .blooms import jasmine, lotus, rose
from .gems import (
    AMETHYST, DIAMOND, DROP, EMERALD, GILT, HEART, LAPIS, NAVETTE, RUBY, SAPPHIRE, SILVER, SQUARE, STAR, TOURMALINE,
    TURQUOISE, bead, beads, butterfly, cluster, coin, crescent, dangle, feather, graded, peacock, plate, stone, wire,
)

BAND = "M-186 272C-120 200 120 200 186 272"
CREST = "M-164 250C-104 200 104 200 164 250"
TEMPLE = "M0 228C44 266 176 262 212 412"


def tikka(pendant, y=296):
    """A jewel that hangs down her parting onto her forehead."""
    return wire(f"M0 220V{y}", 3) + pearls(f"M0 226V{y - 20}", 4.5) + place(pendant, 0, y)


def matha_patti():
    side = along(TEMPLE, dangle(24, pearl(7)), 20) + wire(TEMPLE, 20) + along(TEMPLE, stone(9, RUBY), 24)
    upper = "M0 176C90 180 206 230 222 390"
    rosettes = along("M62 186Q150 206 190 272", cluster(20, RUBY), 74)
    pendant = dangle(50, stone(9, RUBY, DROP)) + cluster(40, RUBY)
    return (
        both_sides(wire(upper, 9) + pearls(upper, 6) + side + rosettes) + wire("M0 176V226", 12)
        + tikka(pendant, 290) + place(cluster(28, RUBY), 0, 200)
    )


def pearl_tiara():
    arch = wire("M-30 0C-40-84 40-84 30 0", 5) + place(dangle(24, pearl(10)), 0, -62) + place(pearl(12), 0, -78)
    return (
        graded(CREST, place(arch, scale=1.5), 7, 0.5, 0.6) + wire(BAND, 12) + pearls(BAND, 7)
        + place(cluster(24, TOURMALINE, "#fff6ea"), 0, 218)
    )


def emerald_crown():
    point = (
        plate("M-36 4C-40-40-10-56 0-104C10-56 40-40 36 4Z") + place(stone(16, EMERALD, DROP), 0, -36)
        + place(pearl(9), 0, -110)
    )
    return (
        graded(CREST, place(point, scale=(1.25, 1.4)), 7, 0.52, 0.55) + wire(BAND, 22)
        + graded(BAND, stone(9, EMERALD, SQUARE), 15, 0.9) + tikka(stone(17, EMERALD, DROP), 290)
    )


def temple_mukut():
    dome = "M-150 240C-160 160-70 150-56 110C-44 84-12 80 0 50C12 80 44 84 56 110C70 150 160 160 150 240Q0 190-150 240Z"
    rim = "M-150 236C-160 160-70 150-56 110C-44 84-12 80 0 50"
    tiers = graded("M-122 206Q0 160 122 206", stone(10, RUBY, DROP), 9, 0.8)
    return (
        both_sides(beads(rim, 7)) + plate(dome) + tiers + place(cluster(34, EMERALD, RUBY), 0, 132)
        + along(BAND, place(coin(11), 0, 19), 24) + wire(BAND, 16) + along(BAND, bead(5.5, EMERALD), 16)
        + tikka(coin(20) + stone(8, RUBY))
    )


def sapphire_tiara():
    ray = (
        wire("M0 0V-80", 3, SILVER) + place(stone(15, DIAMOND, NAVETTE, SILVER), 0, -96)
        + place(stone(10, SAPPHIRE, metal=SILVER), 0, -60) + place(stone(13, DIAMOND, NAVETTE, SILVER), 0, -24)
    )
    heart = stone(31, DIAMOND, DROP, SILVER) + place(stone(22, SAPPHIRE, DROP, SILVER), 0, 2)
    return (
        graded(CREST, place(ray, scale=1.4), 13, 0.36, 0.8) + wire(BAND, 10, SILVER)
        + along(BAND, stone(6, DIAMOND, metal=SILVER), 15) + place(heart, 0, 190)
    )


def peacock_crest():
    fan = "".join(both_sides(place(feather(), 0, 212, size, 180 + turn))
                  for turn, size in ((78, 1.5), (52, 1.7), (26, 1.9)))
    return (
        along(BAND, dangle(18, bead(6, SAPPHIRE)), 24, follow=False) + wire(BAND, 12) + beads(BAND, 5, TURQUOISE)
        + fan + place(feather(), 0, 212, 2.05, 180) + tikka(place(feather(), 0, -24, 0.8))
        + place(peacock(), 0, 200, 1.15)
    )


def lotus_diadem():
    flowers = graded(CREST, place(lotus("#f0307e", GILT.edge), scale=(2.1, 2.7)), 5, 0.42, 0.9)
    swags = both_sides(pearls("M0 232C40 290 130 300 184 276", 4.5))
    bud = place(lotus(TOURMALINE, GILT.edge), 0, 16, 0.6)
    return swags + flowers + wire(BAND, 11) + along(BAND, stone(6, EMERALD, NAVETTE), 22) + tikka(bud, 300)


def flower_wreath():
    ring = "M-208 320C-170 170 170 170 208 320"
    leaves = along(ring, place(leaf(), scale=0.75, turn=200) + place(leaf(), scale=0.55, turn=-30), 50)
    return (
        leaves + tikka(place(marigold(), scale=0.62)) + graded(ring, place(marigold(), scale=1.15), 6, 0.8)
        + graded("M-180 262C-110 188 110 188 180 262", place(rose(RUBY), scale=1.1), 5, 0.75)
        + along("M-196 326C-150 214 150 214 196 326", place(jasmine(), scale=0.7), 38)
    )


def butterfly_tiara():
    scroll = wire("M0 0C-52-30-34-76 0-50C34-76 52-30 0 0Z", 5) + place(stone(12, AMETHYST, HEART), 0, -30)
    return (
        graded(CREST, place(scroll, scale=1.5), 7, 0.5, 0.9) + wire(BAND, 10) + beads(BAND, 5, AMETHYST)
        + place(butterfly(AMETHYST), 0, 160, 2.1) + tikka(stone(16, AMETHYST, HEART), 290)
    )


def moon_and_stars():
    ray = plate("M-42 6Q-8-24 0-92Q8-24 42 6Z") + place(stone(9, LAPIS, DROP), 0, -20)
    star = ray + place(stone(25, DIAMOND, STAR), 0, -100)
    chains = both_sides(along(TEMPLE, dangle(24, stone(9, DIAMOND, STAR)), 44, follow=False) + beads(TEMPLE, 5))
    moon = crescent(LAPIS) + place(stone(19, DIAMOND, STAR), 0, -14)
    return (
        chains + graded(CREST, star, 5, 0.72, 0.9) + wire(BAND, 20) + along(BAND, bead(7, LAPIS), 19)
        + place(moon, 0, 134, 1.55) + tikka(place(moon, scale=0.55))
    )


CROWNS = (
    matha_patti, pearl_tiara, emerald_crown, temple_mukut, sapphire_tiara,
    peacock_crest, lotus_diadem, flower_wreath, butterfly_tiara, moon_and_stars,
)

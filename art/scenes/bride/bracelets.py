"""Ten bracelets, at the jewellery's scale: y runs down the forearm and is 0 at the wrist."""

from typing import Callable, NamedTuple

from kit.colours import CRIMSON, GOLD, IVORY, SAFFRON, lighter, outline
from kit.curves import along
from kit.ornaments import marigold, pearl, pearls
from kit.svg import line, place

from .blooms import jasmine, lotus
from .body import ARMS
from .gems import (
    AMETHYST, DIAMOND, DROP, EMERALD, GILT, HEART, LAPIS, RUBY, SAPPHIRE, SILVER, SQUARE, STAR, TOURMALINE, TURQUOISE,
    bead, beads, bell, butterfly, cluster, coin, crescent, dangle, feather, plate, stone, wire,
)


def hoop(y):
    half = 35 - y * 0.12
    return f"M{-half} {y}Q0 {y + 18} {half} {y}"


def bangles(colours, first=-8, width=11):
    """A stack that climbs her arm."""
    drawing = ""
    for k, colour in enumerate(colours):
        d = hoop(first - k * width)
        drawing += line(d, outline(colour), width + 2) + line(d, colour, width - 1.5)
        drawing += line(d, lighter(colour, 0.7), 3, stroke_dasharray="0 14 20 200")
    return drawing


def kada(y, jewel, width=20, metal=GILT):
    return wire(hoop(y), width, metal) + along(hoop(y), jewel, width)


def cuff(height):
    half = 40 + height * 0.12
    return plate(f"M-39-6Q0 14 39-6L{half} {-height}Q0 {18 - height} {-half} {-height}Z")


def chooda():
    stack = bangles([CRIMSON] * 3 + [IVORY, GOLD, IVORY] + [CRIMSON] * 3, -26)
    return stack + kada(-8, stone(7, DIAMOND)) + kada(-130, stone(7, DIAMOND))


def pearl_rows():
    return (
        "".join(pearls(hoop(y), 9.5) for y in (-66, -47, -28, -9))
        + place(cluster(30, TOURMALINE, "#fff6ea"), 0, -30)
    )


def emerald_kadas():
    return (
        bangles([EMERALD] * 4, -40) + kada(-14, stone(11, EMERALD, SQUARE), 28)
        + kada(-96, stone(11, EMERALD, SQUARE), 28)
    )


def temple_cuff():
    crest = along(hoop(-116), place(coin(11), 0, -8), 20)
    return (
        crest + cuff(110) + beads(hoop(-104), 6, RUBY) + beads(hoop(-12), 6, RUBY)
        + place(cluster(36, EMERALD, RUBY), 0, -50)
    )


def sapphire_spiral():
    turns = "".join(along(f"M-{42 + k * 4} {-k * 40 - 4}Q0 {-k * 40 - 4} {42 + k * 4} {-k * 40 - 36}",
                          stone(8, (DIAMOND, SAPPHIRE)[k % 2], metal=SILVER), 17) for k in range(3))
    return (
        turns + kada(-4, stone(5, SAPPHIRE, metal=SILVER), 13, SILVER)
        + place(stone(21, SAPPHIRE, DROP, SILVER), 0, -56)
    )


def peacock_cuff():
    fan = "".join(place(feather(), 0, -30, 1.5, 180 + turn) for turn in (-24, 24, 0))
    return fan + bangles([SAPPHIRE, TURQUOISE, SAPPHIRE], -24) + kada(-8, bead(6, TURQUOISE), 16)


def lotus_bangle():
    return place(lotus("#f0307e", GILT.edge), 0, -28, 1.45) + bangles([TOURMALINE, GOLD, EMERALD, GOLD])


def flower_gajra():
    rows = (
        (-78, place(jasmine(), scale=0.9)), (-10, place(jasmine(), scale=0.9)), (-44, place(marigold(), scale=0.75))
    )
    return "".join(along(hoop(y), flower, 28) for y, flower in rows)


def rainbow_glass():
    colours = (AMETHYST, SAPPHIRE, TURQUOISE, EMERALD, GOLD, SAFFRON, RUBY, TOURMALINE)
    return bangles(colours, width=15) + place(butterfly(AMETHYST), 0, -52, 1.05)


def moon_charms():
    return bangles([LAPIS] * 3, -26, 13) + kada(-8, stone(6, DIAMOND), 15) + kada(-68, stone(6, DIAMOND), 15)


def kaleere():
    leaves = "".join(
        place(dangle(length, stone(9, GOLD, DROP)), x, 130) for x, length in ((-28, 50), (0, 76), (28, 50))
    )
    return leaves + dangle(76, bell(RUBY))


def charms(*hung):
    return "".join(place(dangle(66 + 34 * (k % 2), charm), 30 * k - 30, 0) for k, charm in enumerate(hung))


class Bracelet(NamedTuple):
    band: Callable
    hanging: str = ""  # falls straight down from the wrist
    medallion: str = ""  # lies on the back of the hand


BRACELETS = (
    Bracelet(chooda, kaleere()),
    Bracelet(pearl_rows, charms(pearl(11), pearl(13), pearl(11))),
    Bracelet(emerald_kadas, medallion=cluster(30, EMERALD)),
    Bracelet(temple_cuff, medallion=coin(26) + stone(11, RUBY)),
    Bracelet(sapphire_spiral),
    Bracelet(peacock_cuff, dangle(50, feather())),
    Bracelet(lotus_bangle, medallion=place(lotus(TOURMALINE, GILT.edge), -20, 0, 0.8, 90)),
    Bracelet(flower_gajra, charms(jasmine(), place(marigold(), scale=0.7), jasmine()), place(marigold(), scale=0.9)),
    Bracelet(rainbow_glass, dangle(70, stone(16, AMETHYST, HEART))),
    Bracelet(
        moon_charms, charms(stone(14, DIAMOND, STAR), place(crescent(LAPIS), 0, 16, 0.55), stone(14, DIAMOND, STAR)),
    ),
)


def on_wrists(bracelet):
    """The pair, in figure space."""
    drawing = ""
    for arm in ARMS:
        x, y, _ = arm.spine[-1]
        drawing += (
            arm.sided(place(bracelet.hanging, x - 7, y + 1, 0.23))
            + arm.at_wrist(place(bracelet.band(), scale=0.225))
        )
        if bracelet.medallion:
            chains = beads("M0 0H72", 4) + beads("M72 0L140-14", 3.5) + beads("M72 0L140 30", 3.5)
            drawing += arm.at_hand(place(chains + place(bracelet.medallion, 72), scale=0.23))
    return drawing

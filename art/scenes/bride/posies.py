"""Ten flower pieces. She holds each at the origin, and wears a sprig of the same flowers in her hair."""

import math
from typing import Callable, NamedTuple

from kit.colours import CRIMSON, GOLD, IVORY, LEAF_PAINT, ROSE, VIOLET, WHITE
from kit.curves import along, oval
from kit.ornaments import leaf, marigold, pearls, solid
from kit.svg import around, both_sides, circle, clipped, line, path, pattern, place

from .blooms import blossom, daisy, frangipani, jasmine, lily, lotus, orchid, rose, tulip
from .gems import RUBY, bell, dangle, wire

STEM = "#2c8f4e"
RED_ROSE, PINK_ROSE = rose("#e0204f"), rose("#ff9fc0")
SUNFLOWER = daisy("#ffc21f", "#6b3a16", 16, 13)
BLUEBELL = blossom("#5a8cf5")


def mound(flowers, count, size):
    """Flowers packed in a spiral, the outermost first."""
    drawing = ""
    for k in reversed(range(count)):
        reach, angle = 30 * size * math.sqrt(k), k * 2.4
        drawing += place(flowers[k % len(flowers)], reach * math.cos(angle), reach * math.sin(angle), size, k * 40)
    return drawing


def greenery(reach, count=9):
    return around(place(leaf(), 0, reach - 50, 0.75), count, 12)


def bow(colour):
    loop = solid("M0 0C14-26 44-20 38 0C42 18 14 18 0 0Z", colour, width=2)
    tail = solid("M0 0C20 24 8 50 28 76L14 72L8 84C-4 56 8 30 0 0Z", colour, width=2)
    return both_sides(tail + loop) + circle(0, 0, 7, GOLD)


def stems(*tips):
    return "".join(line(f"M{-x / 5} 84Q0-10 {x} {y}", STEM, 5) for x, y in tips)


def rose_bouquet():
    head = greenery(98) + around(place(jasmine(), 0, 70, 0.7), 11) + mound([RED_ROSE], 8, 0.85)
    return stems((-50, -90), (0, -90), (50, -90)) + place(head, 12, -132) + place(bow(GOLD), 0, 34, 0.8)


def pomander():
    ball = circle(0, 0, 60, ROSE) + mound([PINK_ROSE, rose("#fff0f0"), rose("#f2699c")], 11, 0.68)
    tassel = dangle(70, place(bell(ROSE), scale=0.6))
    return (
        pearls("M0-6L-18 60", 4.5) + pearls("M0-6L18 60", 4.5) + place(tassel + ball, 0, 116)
        + place(bow(WHITE), 0, 48, 0.7)
    )


def lily_sheaf():
    tips = ((-44, -120), (50, -130), (0, -196), (4, -100))
    blades = "".join(place(leaf(), 0, -20, (1.1, 2.5), 180 + turn) for turn in (-30, -10, 14, 32))
    flowers = "".join(place(lily("#ffe9a0"), x, y, 1.35, x) for x, y in tips)
    return stems(*tips) + blades + flowers + place(bow("#12a065"), 0, 34, 0.8)


def varmala():
    loop = "M0 0C-50 50-76 230 0 240C76 230 50 50 0 0"
    flowers = along(loop, place(marigold(), scale=0.7), 27) + along(loop, place(RED_ROSE, scale=0.66), 96)
    return place(leaf(), 0, 250, 0.8) + flowers + place(RED_ROSE, 0, 242, 0.9)


def blue_cascade():
    trails = "".join(
        line(d, STEM, 3) + along(d, place(leaf(), scale=0.4, turn=-50), 30) + along(d, place(BLUEBELL, scale=0.5), 32)
        for d in ("M-30 70Q-50 130-34 190", "M30 70Q46 130 30 170", "M0 70Q-8 170 6 250")
    )
    return trails + place(greenery(84) + mound([orchid("#8fbaf5"), BLUEBELL, rose("#f4f8ff")], 9, 0.8), 0, 56)


def blossom_fan():
    blade = path("M0 0L-24-140Q0-166 24-140Z", "#16aab8", GOLD, 3) + line("M0 0V-120", GOLD, 1.5)
    blade += place(frangipani(), 0, -132, 0.72) + place(blossom(ROSE), 0, -88, 0.4)
    ribs = "".join(place(blade, turn=turn) for turn in (-38, 38, -19, 19, 0))
    return dangle(40, place(bell(RUBY), scale=0.5)) + wire("M0 10V-30", 8) + place(ribs + frangipani(), 0, -34, turn=4)


def lotus_stems():
    tips = ((-46, -96), (52, -120), (0, -160))
    pad = place(path("M0 0L14-30C60-30 60 30 0 30S-60-30-6-30Z", LEAF_PAINT, "#0a5c52", 2), 30, -70, 0.9, 20)
    flowers = "".join(place(lotus("#f0407f"), x, y, 1.5 - abs(x) / 110, x / 2) for x, y in tips)
    return stems(*tips) + pad + flowers + place(bow(IVORY), 0, 34, 0.7)


def daisy_basket():
    bowl = "M-74 112C-72 196 72 196 74 112Z"
    weave = pattern(line("M1 4H11M13 12H23", "#8a5520", 3), 24, 16)
    flowers = along("M-56 104Q0 78 56 104", place(leaf(), scale=0.7, turn=190), 22)
    flowers += along("M-56 112Q0 122 56 112", place(daisy(WHITE, GOLD), scale=0.7), 37)
    flowers += place(SUNFLOWER, -26, 88, 0.95) + place(SUNFLOWER, 30, 92, 0.85)
    return wire("M-68 114C-76-38 76-38 68 114", 7) + solid(bowl, "#dfa050") + path(bowl, weave) + flowers


def tulip_cone():
    cone = "M0 60L-62-96Q0-66 62-96Z"
    heads = ((-52, -134, VIOLET), (52, -134, VIOLET), (-22, -170, "#ff8fb4"), (24, -172, "#ffd75e"), (0, -122, ROSE))
    flowers = "".join(place(tulip(colour), x, y, 1.05, x / 2.5) for x, y, colour in heads)
    stripes = clipped(line("M-60-70L40 0M-40-20L30 30M-30-100L50-44", WHITE, 5, opacity=0.5), cone)
    return (
        place(greenery(84, 11), 0, -124) + flowers + solid(cone, "#c9a6f5", width=2) + stripes
        + place(bow(VIOLET), 0, 34, 0.8)
    )


def jasmine_hoop():
    strings = "".join(along(f"M{x} 140V{low}", place(jasmine(), scale=0.6), 19) + place(RED_ROSE, x, low + 14, 0.42)
                      for x, low in ((-40, 204), (0, 236), (40, 204)))
    wreath = "M-68 70C-64 166 64 166 68 70"
    flowers = (
        along(wreath, place(leaf(), scale=0.55, turn=-60), 24)
        + along(wreath, place(orchid(VIOLET), scale=0.75), 40)
    )
    return strings + wire(oval(0, 70, 68, 72), 6) + flowers + place(bow(CRIMSON), 0, 16, 0.7)


class Posy(NamedTuple):
    draw: Callable
    flower: str
    middle: int  # the y of its centre


POSIES = (
    Posy(rose_bouquet, RED_ROSE, -60), Posy(pomander, PINK_ROSE, 106), Posy(lily_sheaf, lily("#ffe9a0"), -68),
    Posy(varmala, marigold(), 140), Posy(blue_cascade, BLUEBELL, 116), Posy(blossom_fan, frangipani(), -60),
    Posy(lotus_stems, place(lotus("#f0407f"), 0, 22, 0.9), -62), Posy(daisy_basket, SUNFLOWER, 88),
    Posy(tulip_cone, tulip(VIOLET), -50), Posy(jasmine_hoop, orchid(VIOLET), 124),
)


def hair_sprig(flower):
    """Above her ear, in portrait space."""
    leaves = place(leaf(), 226, 330, 1.2, -130) + place(leaf(), 236, 400, 1.2, -40)
    return (
        leaves + place(flower, 208, 306, 1.15, -20) + place(flower, 238, 426, 1.05, 50)
        + place(flower, 232, 364, 1.6, 15)
    )

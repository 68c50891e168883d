"""The six fruits that a mask is made from: each heaped on a plate, and as one piece. Heaps stand on y = 50."""

from typing import NamedTuple

from kit.colours import IVORY, ball, darker, lighter, outline
from kit.ornaments import gleam, leaf, solid
from kit.svg import around, circle, ellipse, line, linear, motif, path, place, radial

BERRY = "M0 40C-18 36-38 4-35-14C-32-34-12-32 0-30C12-32 32-34 35-14C38 4 18 36 0 40Z"


class Fruit(NamedTuple):
    colour: str
    heap: str
    piece: str


def _strawberry():
    rows = ((-14, (-24, -8, 8, 24)), (0, (-17, 0, 17)), (13, (-9, 9)), (27, (0,)))
    seeds = "".join(ellipse(x, y, 1.8, 3, "#ffe9a0", "#b3122f", 0.8) for y, xs in rows for x in xs)
    crown = "M0-36L-24-40L-15-31L-30-22L-11-24L-7-12L2-23L14-14L14-26L31-26L17-33L22-43Z"
    top = line("M0-34Q0-44 5-49", "#1c7a3c", 5) + solid(crown, "#4cbf5a", width=1.8)
    return motif(solid(BERRY, "#f0324f", ball, 2.5) + seeds + gleam("M-27-10Q-27 2-21 12", 3.5) + top)


def _strawberries():
    berry = _strawberry()
    return place(berry, 2, -26, 1.15, 4) + place(berry, -42, 16, 1, 32) + place(berry, 42, 16, 1, -30)


def _strawberry_half():
    flesh = place(path(BERRY, radial("#fff0f0", (0.5, "#ffb3bd"), "#ff5f78")), scale=0.84)
    veins = place(around(line("M0-12V-22", IVORY, 1.6), 12), 0, 1, (1, 1.15))
    return place(solid(BERRY, "#f0324f") + flesh + veins + ellipse(0, 0, 5, 14, IVORY), 0, -3, 0.8, 20)


def _orange_slice():
    segment = path("M0-5L-8-23Q0-28 8-23Z", linear("#ff9a1f", "#ffc34d"), "#ff9a1f", 2)
    return circle(0, 0, 32, "#ff8c14", "#b8560a", 2) + circle(0, 0, 28.5, "#fff3d6") + around(segment, 8)


def _oranges():
    pores = "".join(circle(x, y, 1.4, "#d9690a") for x, y in ((22, 8), (30, -6), (14, 24), (32, 16), (0, 32), (24, 28)))
    whole = circle(0, 0, 48, ball("#ff9420"), "#b8560a", 2.5) + pores + gleam("M-34-12Q-30-30-14-36")
    whole += place(leaf(), 2, -44, 0.75, -105) + circle(2, -43, 4, "#4a7a24")
    return place(whole, -24, -8, 1.12) + place(_orange_slice(), 40, 16, 1.25)


def _grape():
    return motif(ellipse(0, 0, 16, 18, ball("#9a4fd6"), "#4c1f80", 2) + ellipse(-6, -7, 3, 5, IVORY, opacity=0.6))


def _grapes():
    rows = ((52, (0,)), (30, (-14, 14)), (6, (-27, 27, 0)), (-18, (-40, 40, -14, 14)), (-38, (-26, 26, 0)))
    bunch = "".join(place(_grape(), x, y) for y, xs in rows for x in xs)
    vine = "M0 0C-10-18-30-22-36-12C-54-16-60-2-54 6C-62 20-46 30-36 22C-24 34-4 22 0 0Z"
    top = line("M0-50Q0-66 12-72", "#7a4a24", 6)
    top += place(solid(vine, "#5cc060", width=2) + line("M-2 0L-48 6M-18 2L-34-8M-18 2L-32 18", "#2c7a38", 1.5), 0, -58)
    return place(bunch + top, 0, -8, 1.02, 24)


def _grape_trio():
    return place(_grape(), 0, -12) + place(_grape(), -15, 11) + place(_grape(), 15, 11)


def _kiwi_slice():
    flesh = circle(0, 0, 32, radial((0.2, "#f2fbc0"), (0.55, "#a5dc3c"), "#6cbc2a"), "#7a5228", 3)
    rays = around(line("M0-14V-26", "#dff59a", 1.2), 16, 11)
    return flesh + rays + around(ellipse(0, -14, 1.4, 2.8, "#2a1a10"), 16) + ellipse(0, 0, 8, 7, "#fbffe0")


def _kiwis():
    fuzz = place(around(line("M0-30L2-35M9-16L11-20", "#6b4420", 1.2, opacity=0.6), 13), scale=(1.3, 1))
    whole = ellipse(0, 0, 54, 42, ball("#a87844"), "#5c3a18", 2.5) + fuzz
    return place(whole, 0, -22, turn=-22) + place(_kiwi_slice(), -40, 16, 1.15) + place(_kiwi_slice(), 38, 14, 1.28)


def _bananas():
    d = "M0 0C6 46-34 88-104 82Q-114 86-108 94C-50 134 36 84 12 0Z"
    one = solid(d, "#ffe552", ball, 2.5) + line("M6 8C14 66-44 108-104 89", "#d9a514", 2)
    one += circle(-108, 88, 5, "#6b4420") + gleam("M-14 54Q-34 80-68 88", 4)
    hand = "".join(place(motif(one), turn=turn) for turn in (26, 6, -14))
    return place(hand + solid("M-6 8L-4-16L16-16L18 6Z", "#9ab23c", width=2), 48, -62, 0.98, 2)


def _banana_slice():
    side = ellipse(0, 6, 30, 24, "#f2d272", "#b8922a", 2)
    top = ellipse(0, -3, 30, 24, radial("#f9e59a", "#fff8d6"), "#b8922a", 2)
    return side + top + place(around(ellipse(0, -9, 1.6, 3.4, "#9a7434"), 6), 0, -3, (1.1, 0.9))


def _blueberry():
    colour = "#4f74dc"
    star = around(path("M-3-2L0-8L3-2Z", darker(colour, 0.55)), 5) + circle(0, 0, 4, darker(colour, 0.65))
    skin = circle(0, 0, 19, ball(colour), outline(colour), 2) + place(star, 3, -6, (1, 0.8))
    return motif(skin + line("M-13 0Q-14-7-9-12", lighter(colour, 0.75), 2.5))


def _blueberries():
    rows = ((-46, (0,)), (-22, (-19, 20)), (4, (-38, 38, 0)), (31, (-56, 56, -19, 19)))
    leaves = place(leaf(), -8, -34, 0.85, 120) + place(leaf(), 10, -40, 0.75, -130)
    return leaves + "".join(place(_blueberry(), x, y, 1.08, 2 * x + y) for y, xs in rows for x in xs)


def _blueberry_trio():
    return "".join(place(_blueberry(), x, y, 0.9, 3 * x) for x, y in ((0, -13), (-15, 11), (15, 11)))


FRUITS = (
    Fruit("#ff7f9c", _strawberries(), _strawberry_half()),
    Fruit("#ffa23d", _oranges(), _orange_slice()),
    Fruit("#b983e8", _grapes(), _grape_trio()),
    Fruit("#9ed654", _kiwis(), _kiwi_slice()),
    Fruit("#ffe04f", _bananas(), _banana_slice()),
    Fruit("#7f9ff2", _blueberries(), _blueberry_trio()),
)


def variant(number, separator=""):
    """The ending of a fruit's picture name where the first fruit's has none."""
    return "" if number == 1 else f"{separator}{number}"

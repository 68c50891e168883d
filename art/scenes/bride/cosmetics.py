"""Eyeshadow, lashes and blush, in portrait space."""

from typing import NamedTuple

from kit.colours import HAIR_LINE, WHITE, darker, lighter
from kit.curves import along
from kit.ornaments import sparkle
from kit.svg import blurred, both_sides, circle, clipped, ellipse, line, linear, path, place

from .face import EYE, LOWER_LID, lash, natural_lashes
from .gems import bead
from .locks import sampled


class Lashes(NamedTuple):
    wing: tuple  # the tip of the liner
    count: int
    length: int
    lower: int = 0
    width: int = 9
    stripe: str = ""
    gems: str = ""


LASHES = (
    None,
    Lashes((196, 406), 0, 0),
    Lashes((182, 424), 8, 30),
    Lashes((194, 412), 5, 22, lower=5),
    Lashes((180, 426), 5, 34, lower=4, width=15),
    Lashes((194, 410), 4, 24, stripe="#22b4f0"),
    Lashes((186, 420), 15, 27, lower=9, width=7),
    Lashes((196, 408), 6, 26, lower=3, stripe="#ffcf45"),
    Lashes((190, 414), 6, 31, gems="#ff6fb0"),
    Lashes((196, 404), 9, 30, lower=6, stripe="#b06af5", gems="#e4f1ff"),
)


def _roots(d, count):
    """Where each of `count` hairs grows on a lid, and how far out it is, from 0 to 1."""
    return [(x, y, k / (count - 1)) for k, (x, y, _) in enumerate(sampled(d, count - 1))] if count else []


def lashes(style):
    """`None` gives her own."""
    if style is None:
        return natural_lashes()
    x, y = style.wing
    drawing = path(
        f"M45 468C52 420 84 401 116 401C144 401 162 422 {x} {y}C{x - 6} {y + 16} 178 436 168 443"
        "C156 424 140 413 116 413C86 413 62 428 45 468Z",
        HAIR_LINE,
    )
    if style.stripe:
        drawing = line(f"M68 421C90 393 130 395 152 407Q172 415 {x - 3} {y - 3}", style.stripe, 7) + drawing
    for x, y, outward in _roots("M84 414C112 400 146 408 166 424", style.count):
        size = style.length * (0.65 + 0.35 * outward)
        reach, rise = size * (0.1 + 0.75 * outward), size * (1 - 0.25 * outward)
        drawing += lash(x, y, reach, rise, style.width)
        if style.gems:
            drawing += place(bead(3.4, style.gems), x + reach, y - rise)
    for x, y, outward in _roots("M104 477C130 477 150 466 163 448", style.lower):
        drawing += lash(x, y - 1, 4 + 10 * outward, -11, 3.5)
    return both_sides(drawing + line(LOWER_LID, HAIR_LINE, 3.6))


def eyeshadow(colour):
    lid = "M48 458C50 402 92 378 130 380C156 382 174 392 190 398C186 420 178 434 168 444Z"
    paint = linear(lighter(colour, 0.5), (0.45, colour), darker(colour, 0.25), end=(1, 0))
    powder = blurred(
        path(lid, paint, opacity=0.88) + line("M170 442C158 470 130 483 96 481", colour, 7, opacity=0.6), 4.5
    )
    shimmer = blurred(ellipse(102, 398, 22, 6, WHITE, opacity=0.4), 4)
    glitter = along("M72 410C96 384 136 382 170 400", circle(0, 0, 1.1, WHITE) + circle(6, 6, 0.8, WHITE), 14)
    return both_sides(clipped(powder + shimmer + glitter, "M0 340H230V520H0Z" + EYE))


def blush(colour):
    cheek = blurred(place(ellipse(0, 0, 50, 29, colour, opacity=0.55), 114, 546, turn=-18), 14)
    return both_sides(cheek + place(sparkle(5), 132, 526) + circle(120, 522, 1.6, WHITE, opacity=0.8))

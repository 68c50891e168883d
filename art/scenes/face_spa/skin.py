"""What lies on the bride's face: dirt, dark circles, stray hairs, masks, pads and the nose strip.

It is drawn in her portrait space, so that every layer follows her features.
"""

import math
import random

from kit.colours import HAIR, PINK, ROSE, WHITE, darker, lighter
from kit.curves import oval, smooth, stations
from kit.ornaments import PETAL, gleam, inner_shade, sparkle
from kit.picture import cut, prop
from kit.svg import (
    blurred, both_sides, circle, clipped, ellipse, faded, line, linear, mirrored, path, place, radial, rect,
)
from scenes.bride.face import FACE, brows, close_up
from scenes.wash import MUD, bubble, lifted, mud

from .fruits import FRUITS, variant
from .things import TURMERIC, blossom, dollop, lather
from .tools import eye_pad

MASK_EDGE = (
    "M0 270C50 274 90 282 120 304C166 338 184 396 185 456C183 536 158 608 88 667C54 698 24 711 0 711"
    "S-54 698-88 667C-158 608-183 536-185 456C-184 396-166 338-120 304C-90 282-50 274 0 270Z"
)
MASK_HOLES = ((108, 441, 71, 50), (-108, 441, 71, 50), (0, 613, 76, 38))
MASK_SIZE = (410, 490)
STRIP = "M-54-8C-36-18-20-23 0-23S36-18 54-8C72 4 62 32 42 26C28 22 16 19 0 19S-28 22-42 26C-62 32-72 4-54-8Z"
STRIP_LINE = "#7a52b8"


def _on_mask(x, y, margin):
    def inside(cx, cy, rx, ry):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1

    clear = not any(inside(cx, cy, rx + margin, ry + margin) for cx, cy, rx, ry in MASK_HOLES)
    return clear and inside(0, 480, 182 - margin, 216 - margin)


def _scatter(seed, count, margin):
    """Points of the skin that keep `margin` away from the eyes, the lips and the edge of the face."""
    chance = random.Random(seed)
    points = []
    while len(points) < count:
        x, y = chance.uniform(-185, 185), chance.uniform(270, 704)
        if _on_mask(x, y, margin):
            points.append((x, y, chance.random()))
    return points


def _dirt():
    patches = (
        (-118, 550, 32), (124, 574, 25), (-62, 312, 26), (76, 322, 21), (-52, 666, 17), (54, 662, 13), (4, 424, 13),
    )
    specks = "".join(circle(x, y, 1 + 2.4 * k * k, MUD) for x, y, k in _scatter(1, 50, 6))
    return clipped(mud(patches, 2) + faded(specks, 0.5), FACE)


def _blackheads():
    dots = ((-4, 500), (8, 506), (-12, 512), (1, 516), (14, 519), (-20, 524), (-7, 527), (6, 530), (19, 531))
    return "".join(circle(x, y, 3.4, "#b9774a", opacity=0.4) + circle(x, y, 1.9, "#4a2a1c") for x, y in dots)


def _dark_circle():
    shade = blurred(path("M52 470C80 486 140 488 168 452C166 500 132 512 104 510C80 508 60 494 52 470Z", "#6b3f5e"), 5)
    return faded(shade, 0.55) + line("M70 494Q108 514 148 490", "#6b3f5e", 2, opacity=0.35)


def _stray_hair(number):
    """A tuft under a brow, leaning towards the temple."""
    hair = path("M-6-8Q6-3 7 11Q2-1-7-6Z", HAIR, HAIR, 0.7)
    tuft = place(hair, -3, 1, turn=14 * (number % 3) - 10) + place(hair, 4, -2, 0.7, -6)
    return mirrored(tuft) if number <= 4 else tuft


def _foam():
    rims = [MASK_EDGE] + [oval(x, y, rx + 10, ry + 10) for x, y, rx, ry in MASK_HOLES]
    film = path(MASK_EDGE + "".join(rims[1:]), "#e6f3fd", fill_rule="evenodd")
    chance = random.Random(4)
    edging = [(x, y, chance.uniform(8, 13)) for rim in rims for x, y, _ in stations(rim, 16) if abs(x) < 186]
    puffs = [(x, y, 12 + 13 * k) for x, y, k in _scatter(2, 120, 20)]
    bubbles = "".join(place(bubble(5 + 11 * k), x, y) for x, y, k in _scatter(3, 26, 12))
    return film + lather(edging + puffs) + faded(brows(), 0.8) + bubbles


def _brushed(d, spacing, reach):
    """The outline `d` as a brush leaves it: gently scalloped."""
    points = []
    for i, (x, y, heading) in enumerate(stations(d, spacing)):
        inwards = math.radians(heading + 90)
        step = reach * (i % 2) * (0.6 + 0.2 * (i % 3))
        points.append((x + step * math.cos(inwards), y + step * math.sin(inwards)))
    return smooth(points, closed=True)


def _brush_marks(colour):
    sweeps = ((-84, 312, -22), (-10, 296, -2), (66, 306, 16), (-122, 520, 12), (122, 520, -12), (-112, 574, 34),
              (112, 574, -34), (-52, 668, 28), (48, 670, -26))
    ridge = path("M-40 0Q0 18 40-2Q0 8-40 0Z", darker(colour, 0.13))
    ridge += path("M-34-4Q0 10 34-6Q0-3-34-4Z", lighter(colour, 0.6))
    return faded("".join(place(ridge, x, y, 1, turn) for x, y, turn in sweeps), 0.7)


def _mask(colour, garnish):
    edge = _brushed(MASK_EDGE, 25, 7)
    d = edge + "".join(oval(*hole) for hole in MASK_HOLES)
    deep = darker(colour, 0.2)
    coat = path(edge, radial(lighter(colour, 0.4), (0.6, colour), darker(colour, 0.08), centre=(0.42, 0.36), r=0.7))
    shine = line("M-104 322Q-70 298-30 296M-152 520Q-130 540-98 536M-4 456V506M-22 682H0", WHITE, 9, opacity=0.6)
    nose = line("M22 450Q14 490 25 526", deep, 8, opacity=0.5) + ellipse(1, 549, 24, 8, deep, opacity=0.6)
    nostrils = both_sides(line("M24 526Q33 540 21 546Q14 542 7 549L0 551", darker(colour, 0.38), 2.8))
    layers = coat + _brush_marks(colour) + blurred(shine + nose, 3) + garnish
    layers += blurred(line(d, deep, 9, opacity=0.55), 3)
    return blurred(line(d, "#a8633f", 5, opacity=0.4), 2) + clipped(layers, d) + line(d, deep, 2) + nostrils + brows()


def _rose_petals():
    glitter = "".join(place(sparkle(3 + 4 * k), x, y) for x, y, k in _scatter(6, 30, 12))
    petal = place(path(PETAL, linear(PINK, ROSE), darker(ROSE, 0.15), 1.2), 0, 8, (0.85, 0.6))
    spots = ((-142, 524), (-84, 536), (142, 524), (84, 536), (-44, 316), (44, 316))
    flowers = both_sides(place(blossom(), 114, 552, 0.62)) + place(blossom(), 0, 312, 0.56)
    return glitter + "".join(place(petal, x, y, turn=x / 2) for x, y in spots) + lifted(flowers)


def _pulp(fruit):
    flecks = "".join(
        ellipse(x, y, 1.5 + 2 * k, 1.5 + k, darker(fruit.colour) if k < 0.5 else WHITE, opacity=0.6)
        for x, y, k in _scatter(5, 110, 6)
    )
    spots = ((-118, 548, 0.6), (122, 552, 0.6), (0, 316, 0.55), (-72, 524, 0.3), (76, 526, 0.3))
    return flecks + "".join(place(lifted(fruit.piece), x, y, size, x) for x, y, size in spots)


def _strip_face():
    wings = path(STRIP, linear("#e6d6ff", "#b996f0"), STRIP_LINE, 2)
    pores = "".join(circle(x + 10 * i, y + 5 * i, 1.8, STRIP_LINE) for x, y in ((32, -6), (30, 7)) for i in range(3))
    pad = rect(-19, -16, 38, 29, linear(WHITE, "#f1e8ff"), STRIP_LINE, 1.2, r=7)
    return wings + both_sides(pores) + pad + place(blossom(PINK), 0, -1, 0.36) + gleam("M-54-1Q-42-10-27-14", 3, 0.8)


def _strip_back():
    dots = ((-30, 6), (-18, -4), (-12, 10), (-3, -10), (2, 4), (12, -6), (16, 11), (28, 2), (38, 12), (-42, 14))
    grit = "".join(circle(x, y, 2.2, "#5c3a24") for x, y in dots)
    return path(STRIP, "#fff6e4", STRIP_LINE, 2) + inner_shade(STRIP, "#c9b08a", 5) + grit


def _strip(frame):
    """Flat at frame 1, peeled from the left over frames 2 to 5, and free at frame 6."""
    if frame == 1:
        return _strip_face()
    if frame == 6:
        return place(_strip_back(), 66, -22, turn=-20)
    fold = -62 + 22 * (frame - 1)
    stuck = clipped(_strip_face(), f"M{fold}-60H90V60H{fold}Z")
    flap = clipped(_strip_back(), f"M{fold}-60H-90V60H{fold}Z") + rect(fold - 1.5, -17, 3, 38, STRIP_LINE, r=1.5)
    return stuck + lifted(place(place(flap, -fold), fold, -2, (-0.85, 1.04), -9))


def pictures():
    yield cut("char_spa_facedirt", close_up(_dirt()), (385, 530), (400, 450))
    yield cut("char_spa_nosedirt", close_up(_blackheads()), (390, 496), (70, 70))
    yield cut("char_spa_darkcircle1", close_up(mirrored(_dark_circle())), (280, 551), (160, 110))
    yield cut("char_spa_darkcircle2", close_up(_dark_circle()), (488, 560), (160, 126))
    for number in range(1, 9):
        yield prop(f"char_spa_eyebrow{number}", _stray_hair(number), (30, 32))

    yield cut("char_spa_facemask1", close_up(_foam()), (385, 533), MASK_SIZE)
    yield cut("char_spa_facemask2", close_up(_mask(TURMERIC, _rose_petals())), (379, 521), MASK_SIZE)
    for number, fruit in enumerate(FRUITS, 1):
        mask = close_up(_mask(fruit.colour, _pulp(fruit)))
        yield cut(f"char_spa_facemask3{variant(number, '_')}", mask, (374, 531), MASK_SIZE)
    yield prop("char_spa_cream", lifted(place(dollop(TURMERIC), 0, 4, 0.8) + place(sparkle(8), -28, -26)), (92, 80))

    yield prop("spa_move_item_31", lifted(place(eye_pad(), -4, 11)), (148, 92))
    yield prop("spa_move_item_32", lifted(mirrored(place(eye_pad(), -4, 16))), (148, 102))
    for frame in range(1, 7):
        size = (172, 104) if frame == 1 else (260, 140)
        yield prop(f"char_spa_nosestrip{frame}", lifted(place(_strip(frame), -15, -16)), size)

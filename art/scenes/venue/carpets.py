"""The eight carpets. Each is woven flat, on a `Floor` that lays it down."""

import math
import random

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_TRIM, IVORY, JADE, PINK, ROSE, SAFFRON, TEAL, VIOLET, WHITE, WINE, darker, lighter,
)
from kit.ornaments import PETAL, paisley, petals, rosette, sparkle
from kit.svg import circle, clipped, line, linear, motif, path, place

from .blooms import ORANGE_MARIGOLD, YELLOW_MARIGOLD, jasmine, leaf, lotus, peacock_eye, posy, rose
from .ground import CARPET_HALF, CARPET_LENGTH, STAIR, Floor, from_above, in_perspective

FIELD = 116  # the half width inside the borders


def rows(step, start=0):
    return range(start, CARPET_LENGTH - 14, step)


def field(floor, colour):
    return floor.strip(-CARPET_HALF, CARPET_HALF, linear(darker(colour, 0.14), lighter(colour, 0.06), colour))


def borders(floor, colour, ornament, step, trim=GOLD):
    """A band down each side with an ornament, 64 across, repeated on it."""
    drawing = ""
    for side in (-1, 1):
        drawing += floor.strip(side * FIELD, side * CARPET_HALF, trim, stroke=darker(trim), width=1.2)
        drawing += floor.strip(side * (FIELD + 3), side * (CARPET_HALF - 3), colour)
        drawing += "".join(floor.stamp(ornament, side * (FIELD + 17), v, 0.38) for v in rows(step))
    return drawing


def half_drop(floor, ornaments, across, step, scale):
    """Rows of ornaments over the field, every other row set between its neighbours."""
    drawing = ""
    for row, v in enumerate(rows(step)):
        count = across - row % 2
        for i in range(count):
            u = (i - (count - 1) / 2) * 2 * FIELD / across
            drawing += floor.stamp(ornaments[row % len(ornaments)], u, v, scale)
    return drawing


def disc(floor, u, v, r, fill, stroke=None):
    rim = [(u + r * math.cos(i * math.pi / 20), v + r * math.sin(i * math.pi / 20)) for i in range(40)]
    return floor.shape(rim, fill, stroke, 2)


def ring(floor, ornament, v, r, count, scale):
    turns = [360 * i / count for i in range(count)]
    return "".join(
        floor.stamp(ornament, r * math.sin(math.radians(turn)), v + r * math.cos(math.radians(turn)), scale, turn)
        for turn in turns
    )


def royal_medallions(floor):
    drawing = field(floor, CRIMSON) + half_drop(floor, [petals(GOLD_TRIM, count=4)], 7, 24, 0.16)
    for v in rows(220, 110):
        drawing += ring(floor, path(PETAL, GOLD, WINE, 1), v, 66, 22, 0.95) + disc(floor, 0, v, 72, WINE, GOLD)
        drawing += ring(floor, paisley(JADE), v, 50, 10, 0.52) + floor.stamp(rosette(), 0, v, 0.95)
    return drawing + borders(floor, WINE, rosette(), 30)


def petal_path(floor):
    chance = random.Random(2)
    drawing = floor.strip(-CARPET_HALF, CARPET_HALF, linear("#ffd3de", "#fff6f2"))
    petal = "M0 9C-13 2-10-10-2-8Q0-6 2-8C10-10 13 2 0 9Z"
    fallen = [path(petal, colour, darker(colour, 0.2), 0.7) for colour in (ROSE, PINK, CRIMSON)]
    for _ in range(330):
        v = chance.uniform(0, CARPET_LENGTH - 20)
        u = max(-FIELD, min(FIELD, 52 * math.sin(v / 52) + chance.gauss(0, 30)))
        drawing += floor.stamp(chance.choice(fallen), u, v, chance.uniform(0.5, 0.9), chance.uniform(0, 360))
    return drawing + borders(floor, "#ffd0de", place(posy((rose(CRIMSON), jasmine())), scale=0.8, turn=90), 40)


def rangoli(floor):
    drawing = field(floor, "#ffc233") + half_drop(floor, [circle(0, 0, 2.4, WHITE)], 9, 18, 1)
    for v in rows(216, 104):
        for r, count, colour in ((70, 18, ROSE), (50, 14, JADE), (28, 10, VIOLET)):
            drawing += ring(floor, path(PETAL, colour, WHITE, 2) + circle(0, -20, 3, WHITE), v, r, count, 1.15)
            drawing += disc(floor, 0, v, r + 6, darker(colour, 0.1), WHITE)
        drawing += floor.stamp(ORANGE_MARIGOLD, 0, v, 0.85)
    return drawing + borders(floor, "#e2571a", place(YELLOW_MARIGOLD, scale=1.2), 24, IVORY)


def peacock_train(floor):
    feathers = half_drop(floor, [peacock_eye()], 4, 44, 0.72)
    return field(floor, TEAL) + feathers + borders(floor, darker(BLUE), rosette(AQUA), 30)


def leheriya(floor):
    """The zigzag of tie-dyed cloth."""
    colours = (ROSE, SAFFRON, "#ffe15e", JADE, AQUA, VIOLET)
    drawing = field(floor, VIOLET)
    for row, v in enumerate(range(-52, CARPET_LENGTH - 20, 26)):
        zigzag = [(FIELD * i / 3, v + 24 * (i % 2)) for i in range(-3, 4)]
        far_edge = [(u, min(w + 26, CARPET_LENGTH)) for u, w in reversed(zigzag)]
        drawing += floor.shape(zigzag + far_edge, colours[row % len(colours)], IVORY, 1.6)
        drawing += "".join(floor.stamp(sparkle(6), u, w + 13) for u, w in zigzag[1:-1] if w < CARPET_LENGTH - 30)
    mirror = path("M0-32L28 0L0 32L-28 0Z", linear(WHITE, "#b9dcec"), GOLD, 6)
    return drawing + borders(floor, WINE, mirror, 27)


def lotus_pond(floor):
    pad = path("M0 0L8-25C36-14 30 26 0 26C-30 26-36-14-8-25Z", "#49b86e", "#1f7a4a", 1.4)
    ripple = circle(0, 0, 36, stroke=WHITE, width=1.2, opacity=0.6)
    flower = ripple + place(pad, 0, 4, 1.1, 150) + place(lotus(), 0, -6, (1, 1.2))
    ornaments = [flower, place(ripple + pad, scale=0.6, turn=40)]
    pond = field(floor, "#6fd3dc") + half_drop(floor, ornaments, 3, 56, 0.92)
    return pond + borders(floor, ROSE, jasmine(), 28, IVORY)


def emerald_paisley(floor):
    sprig = "".join(place(leaf(GOLD), 0, 14, 0.5, turn) for turn in (-45, 45, 0))
    ornaments = [place(paisley(GOLD), scale=1.16) + paisley(CRIMSON), sprig]
    diamond = path("M0-34L26 0L0 34L-26 0Z", CRIMSON) + circle(0, 0, 9, IVORY)
    return field(floor, "#12855f") + half_drop(floor, ornaments, 4, 46, 0.82) + borders(floor, GOLD_TRIM, diamond, 27)


def starry_lattice(floor):
    """Quiet, so that fallen leaves stand out on it."""
    cell = path("M0-30Q6-6 29 0Q6 6 0 30Q-6 6-29 0Q-6-6 0-30Z", "none", "#8f8fe8", 1.2) + sparkle(8, GOLD)
    lattice = "".join(floor.stamp(cell, u, v) for v in rows(60, 20) for u in (-87, -29, 29, 87))
    flowers = "".join(floor.stamp(jasmine(), u, v, 0.2) for v in rows(60, 50) for u in (-58, 0, 58))
    return field(floor, "#4540ad") + lattice + flowers + borders(floor, "#c2286a", rosette(), 29)


def laid(design):
    """Down the aisle, up the steps and under the seat."""
    cloth, drawing = motif(design(Floor(from_above))), design(Floor(in_perspective))
    half, v = in_perspective(CARPET_HALF, CARPET_LENGTH)[0], 40
    for near, far, upright in STAIR:
        squash, far_half = (0.8, half) if upright else (0.3, half - 0.2 * (near - far))
        face = f"M{-half} {near + 0.5}H{half}L{far_half} {far}H{-far_half}Z"
        drawing += clipped(place(cloth, 0, near + v * squash, (half / CARPET_HALF, squash)), face)
        if upright:
            drawing += path(face, linear((0, "#4a0a24", 0.42), (1, "#4a0a24", 0.18)))
            drawing += line(f"M{-half} {near}H{half}", GOLD, 2)
        else:
            drawing += path(face, linear((0, WHITE, 0), (1, WHITE, 0.25)))
        half, v = far_half, v + (near - far) / squash
    return drawing


DESIGNS = (
    royal_medallions, petal_path, rangoli, peacock_train, leheriya, lotus_pond, emerald_paisley, starry_lattice,
)

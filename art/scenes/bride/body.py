"""The bride at full length, in figure space: x = 0 runs down her middle, and y is the screen's own."""

import math
from typing import NamedTuple

from kit.colours import SKIN_LINE, SKIN_SHADE
from kit.curves import along, smooth, tapered
from kit.svg import around, blurred, both_sides, circle, clipped, ellipse, group, line, masked, path, place

from .face import BODY_SKIN, EAR, FACE, throat
from .locks import sampled

AXIS = 406
HENNA, HENNA_STAIN = "#8f3514", "#c8562a"

TORSO = (
    "M-17.5 200C-15.5 221-15 230-21 236.7C-28 243.7-40 247-50 253C-62 261-54 290-45 303C-50 315-50 332-44 346"
    "C-39 362-32 378-32 394C-32 410-38 420-40 440H44C42 420 35 410 34 394C33 378 39 362 44 346"
    "C50 332 50 315 45 303C54 290 62 261 50 253C40 247 28 243.7 21 236.7C15 230 15.5 221 17.5 200Z"
)


class Hand(NamedTuple):
    """It points along x from its wrist."""

    palm: str
    fingers: tuple  # their spines, from the little finger to the thumb


OPEN_HAND = Hand(
    "M-2-6C6-5 15-9.4 26-9.4C31-5 31 4 27 9C20 11 12 10.5 6 7.6Q3 6.2 0 6Z",
    (
        ((23, -6.4, 2.7), (35, -8.6, 2.3), (41, -10.6, 2), (47, -14, 1.6)),
        ((26, -2.4, 2.9), (41, -3, 2.6), (49, -3, 2.2), (56, -5, 1.7)),
        ((26, 1.8, 3), (42, 2, 2.7), (51, 1.6, 2.3), (59, -0.6, 1.8)),
        ((25, 5.8, 3), (39, 8, 2.6), (47, 9.4, 2.2), (55, 9, 1.7)),
        ((6, 2.4, 4.6), (15, 8.6, 3.7), (24, 13, 2.7), (34, 15, 1.9)),
    ),
)
# Its fingers droop towards the thumb, so that it is at ease with or without a stem between them.
HOLDING_HAND = Hand(
    "M-2-6C6-5.6 13-10 22-10.6C28-8 30-1 28 4C24 9 13 11 6 7.6Q3 6.2 0 6Z",
    (
        ((21, -7.6, 2.8), (33, -11.4, 2.3), (40, -12.4, 2), (47, -11.6, 1.6)),
        ((24, -5.2, 2.9), (39, -7, 2.6), (47, -5.4, 2.2), (54, -1.6, 1.7)),
        ((25, -2, 3), (40, -2.6, 2.7), (48, 0.4, 2.3), (54, 6, 1.8)),
        ((24, 1.6, 3.1), (37, 2, 2.8), (44, 5, 2.3), (49, 10.6, 1.8)),
        ((8, 3, 4.6), (18, 8, 3.9), (28, 10.6, 2.8), (38, 12.4, 2)),
    ),
)


class Arm(NamedTuple):
    side: int
    spine: tuple  # (x, y, half width) from shoulder to wrist, as if on the right
    hand_turn: int
    hand: Hand

    def sided(self, drawing):
        return place(drawing, scale=(self.side, 1))

    def at_hand(self, drawing):
        return self.sided(place(drawing, *self.spine[-1][:2], turn=self.hand_turn))

    def at_wrist(self, drawing):
        """Places a drawing whose y runs down the forearm and is 0 at the wrist."""
        (x0, y0, _), (x, y, _) = self.spine[-2:]
        return self.sided(place(drawing, x, y, turn=math.degrees(math.atan2(y - y0, x - x0)) - 90))

    def edges(self, length, ease):
        """The outer and inner edge of a sleeve that covers the share `length` and stands off by `ease(0..1)`."""
        centre = sampled(smooth([p[:2] for p in self.spine]), 40)[: round(40 * length) + 1]
        outer, inner = [], []
        for k, (x, y, heading) in enumerate(centre):
            near = sorted(self.spine, key=lambda p: math.dist(p[:2], (x, y)))[:2]
            a, b = (math.dist(p[:2], (x, y)) for p in near)
            half = (near[0][2] * b + near[1][2] * a) / (a + b) + ease(k / (len(centre) - 1))
            dx, dy = half * math.sin(math.radians(heading)), -half * math.cos(math.radians(heading))
            outer.append((x + dx, y + dy))
            inner.append((x - dx, y - dy))
        return outer, inner


ARMS = (
    Arm(-1, ((50, 271, 16), (58, 302, 14.2), (65, 340, 12.2), (73, 376, 10), (87, 403, 11), (109, 440, 8.2),
             (126, 468, 6.3)), 36, OPEN_HAND),
    Arm(1, ((50, 271, 16), (57, 302, 14.2), (62, 340, 12.2), (70, 379, 10.4), (90, 398, 10.8), (116, 411, 8),
            (138, 421, 6.3)), 6, HOLDING_HAND),
)
ELBOWS = line("M80 376Q75 378 72 383M-82 372Q-77 374-75 379", SKIN_SHADE, 1)
GRIP = (170, 428)


def standing(drawing):
    """Figure space as a screen drawing."""
    return place(drawing, AXIS)


def from_portrait(drawing):
    return place(drawing, 0, 46.25, 0.25)


def tilted(drawing):
    """Leans a drawing in portrait space with her head."""
    return place(place(drawing, 0, -560), 0, 560, turn=-4)


def on_head(drawing):
    return from_portrait(tilted(drawing))


def _unfilled(spines):
    return "".join(path(tapered(spine), None) for spine in spines)


def hand_shape(arm):
    return arm.at_hand(path(arm.hand.palm, None) + _unfilled(arm.hand.fingers))


def pinching_fingers(arm):
    return arm.at_hand(_unfilled(arm.hand.fingers[-2:]))


def _trunk():
    return path(TORSO, None) + "".join(arm.sided(path(tapered(arm.spine), None)) for arm in ARMS)


def silhouette(colour):
    skull = on_head(path(FACE, None) + both_sides(path(EAR, None)))
    return group(_trunk(), skull, *map(hand_shape, ARMS), fill=colour, stroke=colour, stroke_width=1.6)


def mandala(r):
    petal = line("M0-5Q-3.2-8 0-11Q3.2-8 0-5", HENNA, 0.9)
    rings = circle(0, 0, 2.4, HENNA) + circle(0, 0, 4.4, stroke=HENNA, width=0.8)
    return place(rings + around(petal, 8) + around(circle(0, -11, 0.8, HENNA), 8, 22.5), scale=r / 11)


def _finger(spine):
    """Its tip is dipped in henna."""
    d, (x, y, _) = tapered(spine), spine[-1]
    dye = circle(x, y, 3.4, HENNA_STAIN) + circle(x, y, 5, stroke=HENNA_STAIN, width=0.5)
    return path(d, BODY_SKIN) + clipped(dye, d) + line(d, SKIN_LINE, 0.6)


def _hand(arm):
    palm, fingers = arm.hand
    return arm.at_hand("".join(map(_finger, fingers)) + path(palm, BODY_SKIN) + place(mandala(7.5), 17, 0))


def henna_cuff():
    lattice = "".join(f"M{x} -24l8 14M{x + 8} -24l-8 14" for x in range(-14, 8, 4))
    bands = "M-12-27H12M-12-24H12M-12-10H12M-12-7H12"
    fringe = along("M-8-28H8", line("M-2.6 0Q0-8 2.6 0", HENNA, 0.8), 5.3)
    return line(lattice, HENNA, 0.6) + line(bands, HENNA, 0.9) + fringe + along("M-6-4H6", circle(0, 0, 0.9, HENNA), 3)


def flesh(shapes, markings=""):
    """Unfilled shapes as one rounded, outlined stretch of skin."""
    rim = group(shapes, fill=SKIN_LINE, stroke=SKIN_LINE, stroke_width=1.8)
    core = blurred(place(group(shapes, fill="#f6c69c"), -2.4, -1.2), 2.4)
    detail = from_portrait(throat()) + ellipse(1, 390, 1, 1.8, SKIN_SHADE) + markings
    return rim + masked(group(shapes, fill="#dd9a6c") + core + detail, group(shapes, fill="#fff"))


def skin():
    """All of her but the head."""
    rims = group(*map(hand_shape, ARMS), fill=SKIN_LINE, stroke=SKIN_LINE, stroke_width=1.6)
    cuffs = "".join(arm.at_wrist(henna_cuff()) for arm in ARMS)
    return rims + flesh(_trunk(), cuffs + ELBOWS) + "".join(map(_hand, ARMS))

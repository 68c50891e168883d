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
    "M-16.5 200C-15.5 226-15.5 235-20.5 241C-27.5 249-47 251.5-59 257C-66 262-56 290-47 303C-52 315-51 332-45 346"
    "C-40 362-33 378-33 394C-33 410-38 420-40 440H44C42 420 36 410 35 394C34 378 40 362 45 346"
    "C51 332 52 315 47 303C56 290 66 262 59 257C47 251.5 27.5 249 20.5 241C15.5 235 15.5 226 16.5 200Z"
)

# A hand points along x from its wrist. Its fingers run from the little one to the thumb.
PALM = "M-5-7.6C6-7 16-11 29-11C34-6 34 4 30 10C22 13 12 12 6 9.5C2 8-1 7.6-5 7.6Z"
OPEN_FINGERS = (
    ((26, -7.4, 2.9), (38, -10.5, 2.5), (49, -15.5, 1.9)),
    ((29, -2.8, 3.1), (45, -3.6, 2.7), (59, -6, 2)),
    ((29, 2, 3.2), (47, 1.8, 2.8), (63, -1, 2)),
    ((28, 6.4, 3.2), (45, 7.4, 2.8), (59, 5.4, 2)),
    ((7, 3, 5), (18, 10, 3.8), (28, 14, 2.9), (37, 14.5, 2.2)),
)
HOLDING_FINGERS = (
    ((26, -7.4, 2.9), (39, -9.5, 2.5), (51, -7, 1.9)),
    ((29, -3, 3.1), (45, -1.5, 2.8), (55, 7, 2)),
    ((29, 2, 3.2), (43, 5, 2.9), (51, 16, 2)),
    ((27, 6, 3.2), (38, 11, 2.9), (43, 22, 2.1)),
    ((7, 3, 5.2), (17, 12, 4.2), (27, 18, 3), (38, 22, 2.2)),
)


class Arm(NamedTuple):
    side: int
    spine: tuple  # (x, y, half width) from shoulder to wrist, as if on the right
    hand_turn: int
    fingers: tuple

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
    Arm(-1, ((55, 274, 17), (65, 310, 15.6), (76, 350, 13.2), (86, 384, 11.6), (98, 410, 12.4), (118, 447, 9.6),
             (132, 474, 7.6)), 42, OPEN_FINGERS),
    Arm(1, ((55, 274, 17), (63, 310, 15.6), (70, 350, 13.2), (78, 382, 11.8), (95, 403, 12.2), (119, 423, 9.6),
            (138, 438, 7.6)), 16, HOLDING_FINGERS),
)
GRIP = (169, 468)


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


def hand_shape(arm):
    return arm.at_hand(path(PALM, None) + "".join(path(tapered(finger), None) for finger in arm.fingers))


def _trunk():
    return path(TORSO, None) + "".join(arm.sided(path(tapered(arm.spine), None)) for arm in ARMS)


def silhouette(colour):
    skull = on_head(path(FACE, None) + both_sides(path(EAR, None)))
    return group(_trunk(), skull, *map(hand_shape, ARMS), fill=colour, stroke=colour, stroke_width=1.6)


def mandala(r):
    petal = line("M0-5Q-3.2-8 0-11Q3.2-8 0-5", HENNA, 0.9)
    rings = circle(0, 0, 2.4, HENNA) + circle(0, 0, 4.4, stroke=HENNA, width=0.8)
    return place(rings + around(petal, 8) + around(circle(0, -11, 0.8, HENNA), 8, 22.5), scale=r / 11)


def _hand(arm):
    fingers = ""
    for finger in arm.fingers:
        d, (x, y, _) = tapered(finger), finger[-1]
        dye = circle(x, y, 4, HENNA_STAIN) + circle(x, y, 6.4, stroke=HENNA_STAIN, width=0.8)
        fingers += path(d, BODY_SKIN) + clipped(dye, d) + line(d, SKIN_LINE, 0.7)
    back = path(PALM, BODY_SKIN) + line("M-5-8C6-7.4 16-11.2 27-11.2", SKIN_LINE, 0.9)
    return arm.at_hand(fingers + back + place(mandala(8.5), 18, 0))


def henna_cuff():
    lattice = "".join(f"M{x} -24l8 14M{x + 8} -24l-8 14" for x in range(-14, 8, 4))
    bands = "M-12-27H12M-12-24H12M-12-10H12M-12-7H12"
    fringe = along("M-8-28H8", line("M-2.6 0Q0-8 2.6 0", HENNA, 0.8), 5.3)
    return line(lattice, HENNA, 0.6) + line(bands, HENNA, 0.9) + fringe + along("M-6-4H6", circle(0, 0, 0.9, HENNA), 3)


def flesh(shapes, markings=""):
    """Unfilled shapes as one rounded, outlined stretch of skin."""
    rim = group(shapes, fill=SKIN_LINE, stroke=SKIN_LINE, stroke_width=1.8)
    core = blurred(place(group(shapes, fill="#f6c69c"), -2.4, -1.2), 2.4)
    detail = from_portrait(throat()) + ellipse(1, 390, 1.2, 2.2, SKIN_SHADE) + markings
    return rim + masked(group(shapes, fill="#dd9a6c") + core + detail, group(shapes, fill="#fff"))


def skin():
    """All of her but the head."""
    rims = group(*map(hand_shape, ARMS), fill=SKIN_LINE, stroke=SKIN_LINE, stroke_width=1.6)
    return rims + flesh(_trunk(), "".join(arm.at_wrist(henna_cuff()) for arm in ARMS)) + "".join(map(_hand, ARMS))

"""What the groom does with his arms, in figure space. Each is drawn for x > 0, and mirrored for the other side."""

from dataclasses import dataclass

from kit.colours import CRIMSON, SKIN_LINE, SKIN_SHADE
from kit.curves import smooth, tapered
from kit.ornaments import leaf
from kit.svg import ellipse, group, line, linear, path, place
from scenes.bride.blooms import rose

# A hand points along x from its wrist. Its fingers run from the little one to the thumb.
PALM = "M-8-11C6-11 18-16 35-15C41-8 41 6 37 14C26 18 16 16 8 13C3 11-2 11-8 11Z"
FLAT = (
    ((32, -10.6, 4.3), (46, -13, 3.9), (58, -14.5, 3.2)),
    ((35, -4, 4.5), (53, -5.4, 4.1), (68, -7, 3.4)),
    ((35, 3, 4.6), (55, 2.6, 4.2), (72, 0.6, 3.5)),
    ((34, 9.8, 4.6), (52, 11, 4.2), (67, 9.4, 3.4)),
    ((8, 4, 7), (20, 14, 5.6), (32, 21, 4.5), (43, 23, 3.6)),
)
CURLED = (
    ((32, -10.6, 4.3), (48, -11.5, 3.9), (60, -7, 3.2)),
    ((35, -5, 4.5), (55, -5, 4.1), (68, 2, 3.4)),
    ((35, 1.6, 4.6), (55, 2, 4.2), (68, 10, 3.5)),
    ((34, 8.6, 4.6), (51, 9.6, 4.2), (62, 17, 3.4)),
    ((8, 4, 7), (21, 14, 5.6), (34, 19, 4.5), (46, 21, 3.6)),
)
SPREAD = (
    ((31, -10.6, 4.3), (44, -16, 3.9), (55, -22, 3.3)),
    ((35, -4, 4.5), (52, -7.4, 4.1), (67, -11, 3.4)),
    ((35, 3, 4.6), (55, 2.6, 4.2), (72, 1.6, 3.5)),
    ((34, 10, 4.6), (52, 13, 4.2), (67, 15, 3.4)),
    ((8, 4, 7), (18, 15, 5.8), (28, 24, 4.6), (37, 32, 3.7)),
)
HAND_PAINT = linear("#dd9a6c", (0.45, "#f5c59b"), (1, "#eeb487"), start=(0, -18), end=(0, 24), absolute=True)
SHOULDER = ((80, 271), (80, 271), (100, 289))


def _skin(shapes):
    return group(shapes, fill=SKIN_LINE, stroke=SKIN_LINE, stroke_width=2.2) + group(shapes, fill=HAND_PAINT)


def _bare(fingers):
    return _skin(path(PALM, None) + "".join(path(tapered(finger), None) for finger in fingers))


def back_of_hand(fingers):
    gaps = nails = ""
    for finger, beside in zip(fingers[:3], fingers[1:]):
        (x0, y0), (x1, y1) = (((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(finger[:2], beside))
        gaps += f"M{x0 + 5} {y0}L{x1} {y1}L{finger[2][0] - 1.5} {finger[2][1] + finger[2][2]}"
    for *_, (x, y, half) in fingers:
        nails += ellipse(x - 0.6, y, half * 0.8, half * 0.6, "#fbdcc6", SKIN_SHADE, 0.5)
    knuckles = line("M33-9v3M35-3v3M35 4v3M33 10v2", SKIN_SHADE, 0.9)
    return _bare(fingers) + line(gaps, SKIN_LINE, 0.9) + nails + knuckles


def open_palm():
    return _bare(SPREAD) + line("M7 0Q20 1 27 13M29-12Q27-2 33 7", SKIN_SHADE, 1.1)


def pressed_hand():
    """One of a pair that meet on his middle, fingers up."""
    d = "M0 340C2 331 8 331 10 340C15 343 16 352 17 358C22 370 22 384 25 393L44 401L32 422C16 416 0 412 0 398Z"
    paint = linear("#e3a577", (0.3, "#f5c59b"), (1, "#dd9a6c"), end=(1, 0))
    fingers = "M0 356C4 350 6 356 6 378M2 345C8 340 11 352 11 376M10 340Q15 356 16 372"
    return path(d, paint, SKIN_LINE, 1.1) + line(fingers, SKIN_LINE, 0.8)


def long_rose():
    stem = line("M6 404Q4 366 14 326", "#1c7a4c", 3) + place(leaf(), 10, 346, 0.36, -128)
    return stem + place(rose(CRIMSON), 16, 316, 0.62)


@dataclass(frozen=True)
class Arm:
    """A sleeve's edge runs from the shoulder `down` to the cuff, and from the cuff's other corner back `up`."""

    down: tuple
    up: tuple
    creases: str
    hand: str = ""

    def sleeve(self):
        return smooth([*SHOULDER, *self.down, self.down[-1], self.up[0], *self.up, (72, 310)], closed=True)

    def cuff(self):
        """The line across the sleeve, a little way up from its end."""
        (ax, ay), (bx, by) = self.down[-1], self.up[0]
        dx, dy = 0.26 * (ay - by), 0.26 * (bx - ax)
        return f"M{ax + dx} {ay + dy}L{bx + dx} {by + dy}"


HANGING = Arm(
    ((114, 335), (123, 430), (122, 490), (114, 552)), ((83, 549), (84, 490), (82, 435), (72, 360)),
    "M82 428Q94 436 108 432M82 446Q94 450 104 458M84 505Q98 512 110 508",
    place(back_of_hand(CURLED), 98, 550, 0.88, 96),
)
_RAISED = (
    ((114, 335), (125, 410), (123, 447), (101, 461), (68, 437), (33, 402)),
    ((53, 377), (70, 387), (84, 397), (84, 397), (74, 355)),
    "M84 397Q100 408 106 428M84 388Q96 386 108 394M78 402Q86 420 82 436",
)
ON_HEART = Arm(*_RAISED, place(back_of_hand(FLAT), 43, 389, (0.92, 0.84), 214))
WITH_ROSE = Arm(*_RAISED, long_rose() + place(back_of_hand(CURLED[:4]), 43, 389, (0.86, -0.86), 200))
AT_WAIST = Arm(
    ((114, 335), (126, 405), (127, 438), (111, 459), (80, 470), (50, 475)),
    ((45, 445), (66, 434), (85, 420), (85, 420), (74, 358)),
    "M85 420Q102 422 114 436M84 410Q96 404 108 410M80 428Q92 440 92 456",
    place(back_of_hand(CURLED), 48, 460, (0.9, 0.84), 174),
)
BEHIND_BACK = Arm(
    ((116, 335), (132, 400), (134, 428), (118, 456), (66, 494)),
    ((63, 452), (80, 432), (91, 412), (91, 412), (74, 355)),
    "M91 412Q106 412 120 422M88 400Q98 394 112 396M88 424Q98 434 102 448",
)
WAVING = Arm(
    ((114, 325), (121, 366), (121, 366), (126, 344), (130, 320)),
    ((161, 325), (162, 370), (155, 418), (135, 443), (108, 430), (86, 390), (73, 350)),
    "M121 366Q120 390 128 412M116 372Q106 386 108 404",
    place(open_palm(), 145, 323, (0.86, -0.92), -80),
)
IN_GREETING = Arm(
    ((114, 335), (123, 410), (120, 446), (98, 458), (64, 444), (27, 424)),
    ((41, 395), (62, 402), (82, 408), (82, 408), (74, 358)),
    "M82 408Q98 414 106 432M82 398Q94 394 106 402M76 412Q82 428 78 442",
    pressed_hand(),
)

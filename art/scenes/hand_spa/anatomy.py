"""The shape of the hand on the left of the screen, fingers down. The other one is its mirror image."""

import math
from dataclasses import dataclass

from kit.curves import smooth

AXIS = 378


@dataclass(frozen=True)
class Digit:
    spine: tuple  # (x, y, half width) from the root to the pad; joints are a little wider than the bones between
    joints: tuple  # indices into the spine
    nail_size: float

    def heading(self, i):
        """Radians, towards the tip."""
        before, after = self.spine[max(i - 1, 0)], self.spine[min(i + 1, len(self.spine) - 1)]
        return math.atan2(after[1] - before[1], after[0] - before[0])

    def turn(self, i=-1):
        """The clockwise degrees that lay a drawing whose tip points down along the digit."""
        return math.degrees(self.heading(i % len(self.spine))) - 90

    def rim(self, i, degrees):
        x, y, half = self.spine[i]
        angle = self.heading(i) + math.radians(degrees)
        return x + half * math.cos(angle), y + half * math.sin(angle)

    def edge(self):
        """Down the left side, round the tip and up the right side."""
        last = len(self.spine) - 1
        return (
            [self.rim(i, 90) for i in range(last + 1)]
            + [self.rim(last, degrees) for degrees in (45, 0, -45)]
            + [self.rim(i, -90) for i in range(last, -1, -1)]
        )

    def middle(self):
        return smooth([(x, y) for x, y, _ in self.spine])


LITTLE = Digit(((121, 488, 20), (111, 520, 19.3), (104, 548, 17), (99.5, 571, 16.6), (95, 602, 14.2)), (1, 3), 0.84)
RING = Digit(
    ((166, 512, 22), (160, 542, 21), (155, 573, 21.3), (150, 608, 18.8), (146.5, 639, 18.6), (143, 683, 15.8)),
    (2, 4),
    0.95,
)
MIDDLE = Digit(
    ((215, 520, 22.6), (209.5, 552, 21.6), (204, 585, 22), (198, 622, 19.4), (194, 655, 19.2), (189.5, 703, 16.4)),
    (2, 4),
    1,
)
INDEX = Digit(
    ((267, 518, 22.6), (265.5, 550, 21.5), (263.5, 583, 21.8), (261, 620, 19.2), (259, 653, 19), (256.3, 700, 16.2)),
    (2, 4),
    0.98,
)
THUMB = Digit(((329, 445, 22), (339, 475, 23.4), (349.5, 502, 20.3), (360, 526, 17.3)), (1,), 1)

FINGERS = (LITTLE, RING, MIDDLE, INDEX)
DIGITS = (*FINGERS, THUMB)
KNUCKLES = ((138, 440), (177, 460), (220, 468), (266, 464))
WRIST = (217, 232)

_OUTER_ARM = [(146, -40), (146, -40), (153, 70), (162, 160), (164, 204), (161, 234), (158, 262), (145, 304),
              (124, 362), (114, 416), (111, 452)]
_WEBS = ([(144.5, 486)], [(191.5, 507)], [(241.5, 507)], [(290.5, 476), (290.5, 446), (294, 430), (301, 434)])
_INNER_ARM = [(347, 408), (344, 376), (326, 338), (303, 290), (279, 254), (270, 214), (274, 160), (283, 70),
              (291, -40), (291, -40)]


def _outline():
    points = list(_OUTER_ARM)
    for finger, web in zip(FINGERS, _WEBS):
        points += finger.edge() + web
    return smooth(points + THUMB.edge() + _INNER_ARM, closed=True)


OUTLINE = _outline()

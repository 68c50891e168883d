"""The shape of the leg on the screen: the shin comes down from the top and the toes point to the lower right."""

import math
from dataclasses import dataclass

from kit.curves import smooth
from kit.svg import place


@dataclass(frozen=True)
class Toe:
    tip: tuple
    heading: float  # degrees below the horizontal
    half_width: float
    length: float

    def point(self, back, across):
        """`back` from the tip, and `across` half widths towards the big toe's side."""
        cos, sin = math.cos(math.radians(self.heading)), math.sin(math.radians(self.heading))
        side = across * self.half_width
        return self.tip[0] - back * cos + side * sin, self.tip[1] - back * sin - side * cos

    def wearing(self, drawing, scale=1):
        """Lays on the toe a drawing that has the tip at its origin and the foot above it."""
        return place(drawing, *self.tip, scale, self.heading - 90)


TOES = (
    Toe((717, 689), 46, 50, 140),
    Toe((643, 750), 53, 34, 132),
    Toe((575, 771), 57, 32, 116),
    Toe((507, 780), 61, 30.5, 98),
    Toe((440, 777), 62, 28.5, 80),
)

_INSTEP = [(408, -140), (404, 0), (398, 110), (404, 180), (418, 232), (432, 300), (466, 384), (514, 456), (572, 506),
           (628, 542)]
_SOLE = [(378, 728), (338, 692), (286, 638), (238, 568), (192, 506), (146, 460), (102, 412), (84, 350), (104, 286),
         (148, 232), (174, 176), (168, 104), (136, 0), (108, -140)]


def _round_tip(toe):
    half = toe.half_width
    side = ((half * 2.1, 0.93), (half * 1.05, 1), (half * 0.3, 0.7))
    return (
        [toe.point(back, across) for back, across in side]
        + [toe.point(0, 0)]
        + [toe.point(back, -across) for back, across in reversed(side)]
    )


def _web(inner, outer):
    (x1, y1), (x2, y2) = inner.point(inner.length, -0.95), outer.point(outer.length + 14, 0.95)
    return (x1 + x2) / 2, (y1 + y2) / 2


WEBS = [_web(inner, outer) for inner, outer in zip(TOES, TOES[1:])]


def _outline():
    points = list(_INSTEP)
    for toe, web in zip(TOES, WEBS):
        points += _round_tip(toe) + [web, web]
    return smooth(points + _round_tip(TOES[-1])[:-1] + _SOLE, closed=True)


OUTLINE = _outline()

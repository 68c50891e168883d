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
    Toe((717, 692), 46, 46, 150),
    Toe((646, 753), 52, 32, 152),
    Toe((576, 773), 56, 30.5, 136),
    Toe((510, 783), 59, 29, 118),
    Toe((443, 779), 59, 26.5, 92),
)

_INSTEP = [(404, -140), (394, 0), (386, 110), (396, 178), (414, 236), (432, 304), (462, 382), (506, 454), (556, 500),
           (606, 531)]
_SOLE = [(376, 722), (340, 688), (300, 638), (262, 572), (216, 516), (164, 470), (116, 428), (92, 368), (106, 304),
         (146, 252), (184, 200), (197, 130), (178, 20), (140, -140)]


def _round_tip(toe):
    """A toe narrows behind its pad."""
    half = toe.half_width
    side = ((half * 2.4, 0.93), (half * 1.15, 1), (half * 0.32, 0.68))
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

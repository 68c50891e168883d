"""The venue's perspective. Things are drawn with x = 0 on the aisle and y as on the screen."""

from kit.curves import polygon
from kit.svg import group, motif, path, place

AISLE = 381  # the screen x half way between the pillars
HORIZON = 298
STEPS_FOOT = 608  # where the floor ends
GATE_FOOT = 556
# The way up to the terrace, nearest first: the y of each face's near and far edge, and whether it is upright.
STAIR = ((STEPS_FOOT, 595, True), (595, 587, False), (587, 575, True), (575, 540, False))

CARPET_HALF, CARPET_LENGTH = 150, 670
_NEAR_SCALE, _RECESSION = 1.95, 0.002


def on_aisle(drawing):
    return place(drawing, AISLE, 0)


def in_perspective(u, v):
    """The point of the floor `u` right of the aisle and `v` beyond the window's lower edge."""
    size = 1 / (1 + _RECESSION * v)
    return u * _NEAR_SCALE * size, HORIZON + (1024 - HORIZON) * size


def from_above(u, v):
    return u, -v


class Floor:
    """Lays flat designs down through a projection, since SVG has no perspective of its own."""

    def __init__(self, project):
        self.project = project

    def shape(self, points, fill, stroke=None, width=None, **attributes):
        return path(polygon([self.project(u, v) for u, v in points]), fill, stroke, width, **attributes)

    def strip(self, left, right, fill, near=-20, far=CARPET_LENGTH, **attributes):
        return self.shape([(left, near), (right, near), (right, far), (left, far)], fill, **attributes)

    def stamp(self, drawing, u, v, scale=1, turn=0):
        """For drawings small enough that the floor is nearly even under them."""
        (x, y), (right_x, _), (near_x, near_y) = self.project(u, v), self.project(u + 1, v), self.project(u, v - 1)
        matrix = f"matrix({right_x - x:.3f} 0 {near_x - x:.3f} {near_y - y:.3f} {x:.1f} {y:.1f})"
        return group(place(motif(drawing), scale=scale, turn=turn), transform=matrix)

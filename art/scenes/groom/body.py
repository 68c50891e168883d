"""How the groom stands, in figure space: x = 0 runs down his middle, and y is the screen's own."""

from kit.colours import SKIN, SKIN_DEEP, SKIN_LINE, SKIN_SHADE
from kit.svg import clipped, group, linear, mirrored, path, place

from .face import head
from .shading import smudge

# Left of his picture's centre, so that the bride's skirt hides less of him in the wedding photo.
AXIS = 420

NECK = "M-27 196C-26 226-26 240-29 252L0 290L29 252C26 240 26 226 27 196Z"
HIP, ANKLE = (36, 540), (43, 934)


def _about(pivot, transform, drawing):
    x, y = pivot
    return group(drawing, transform=f"translate({x} {y}) {transform} translate({-x} {-y})")


def _swaying(drawing):
    """His hips go over the leg that carries him, and the shoulder on that side drops."""
    return _about((0, 250), "rotate(-1.2) skewX(-3.2) scale(0.9 1)", drawing)


def _legs(leg, shoe):
    """He stands on one, with its foot towards us, and eases the other out."""
    carrying = _about(ANKLE, "translate(-19 0) skewY(20) scale(0.9 1.1)", shoe) + _about(HIP, "skewX(-2.8)", leg)
    eased = _about(ANKLE, "translate(34 -4) skewY(9) scale(1.08 1.05)", shoe) + _about(HIP, "rotate(-5)", leg)
    return place(eased + mirrored(carrying), -11, 0, (0.88, 1))


def neck():
    under_chin = clipped(smudge(2, 222, 46, 28, SKIN_DEEP, 1), NECK)
    return path(NECK, linear(SKIN, SKIN_SHADE, end=(1, 0)), SKIN_LINE, 1.2) + under_chin


def standing(leg, shoe, clothes, headwear, behind=""):
    """The whole man. `leg` and `shoe` are drawn for x > 0, and `headwear` in portrait space."""
    leaning = place(place(head() + headwear, 0, -640), 1, 219, 0.252, 5.5)
    return _swaying(behind) + _legs(leg, shoe) + _swaying(neck() + clothes) + leaning

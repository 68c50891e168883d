"""Hints that show the player where to touch."""

from kit.colours import CRIMSON, GOLD, GOLD_LINE, IVORY, ROSE, SAFFRON, WHITE
from kit.curves import along, oval
from kit.ornaments import gleam, inner_shade, petals
from kit.picture import prop
from kit.svg import blurred, circle, line, linear, path, place, rect, shadowed

GLOVE_LINE = "#4a2590"
HAND = (
    "M-17 8V-43C-17-55-1-55-1-43V-16C2-24 13-22 13-12C17-19 26-16 26-6C31-12 38-8 38 1"
    "C38 20 34 30 26 40V48H-10V40C-20 32-28 18-37 6C-42-3-31-8-25-1Z"
)
ARROW = "M0-40L31-4Q33 1 27 1H14V34Q14 39 9 39H-9Q-14 39-14 34V1H-27Q-33 1-31-4Z"


def glove(d):
    """White with a dark edge, so that a hint stands out on skin."""
    edge = shadowed(line(d, WHITE, 12), 1.5, 2, 0.5) + line(d, GLOVE_LINE, 7.5)
    return edge + path(d, WHITE) + inner_shade(d, "#b9a6e6", 5, 0.7)


def glove_flower():
    return place(petals(ROSE) + circle(0, 0, 10, GOLD), scale=0.36)


def pointing_hand():
    seams = line("M-1-16V-4M13-12V-2M26-6V2M-17 8V0", GLOVE_LINE, 2.2)
    bangles = rect(-14, 38, 44, 7, CRIMSON, GOLD_LINE, 1.2, r=3.5) + rect(-14, 45, 44, 7, GOLD, GOLD_LINE, 1.2, r=3.5)
    return glove(HAND) + seams + place(glove_flower(), 9, 19) + bangles


def arrow():
    """Points up."""
    face = path(ARROW, linear("#fff27a", SAFFRON, end=(1, 0.6)), "#b8500c", 2.5)
    return shadowed(line(ARROW, WHITE, 9), 1.5, 0) + face + gleam("M-19-7L-1-28", 4, 0.8)


def target_ring():
    """Dark and edged in white, so that it stands out on skin."""
    halo = blurred(circle(0, 0, 35, "none", WHITE, 14), 1.5) + circle(0, 0, 35, WHITE, opacity=0.45)
    ring = circle(0, 0, 35, "none", CRIMSON, 10) + along(oval(0, 0, 35, 35), circle(0, 0, 2.6, IVORY), 10)
    return halo + ring + place(petals(ROSE, WHITE, 2.5), scale=0.68) + circle(0, 0, 6, GOLD, GOLD_LINE, 1.5)


def pictures():
    yield prop("Common_hand", pointing_hand(), (96, 120))
    yield prop("common_ArrowIndication", arrow(), (78, 96))
    yield prop("Hv_HintIndication", place(arrow(), scale=0.56, turn=180), (44, 54))
    yield prop("Common_RoundIndication", target_ring(), (92, 92))

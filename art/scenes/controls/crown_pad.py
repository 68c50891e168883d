"""The pad that turns, moves and resizes the bride's crown."""

from kit.colours import CREAM, CRIMSON, GOLD_LINE, GOLD_TRIM, GREEN, SAFFRON, VIOLET, WHITE, darker, volume
from kit.controls import round_button
from kit.ornaments import buti, rosette
from kit.picture import prop
from kit.svg import circle, mirrored, path, place, rect, shadowed

from . import icons

BUTTONS = (
    (2, icons.TURN, VIOLET),
    (3, mirrored(icons.TURN), VIOLET),
    (5, icons.PLUS, darker(SAFFRON, 0.05)),
    (6, icons.MINUS, darker(SAFFRON, 0.05)),
)


def backing():
    box = (-58, -212, 116, 424)
    cloth = shadowed(rect(*box, volume(CRIMSON), GOLD_TRIM, 6, r=52), 3, 3) + rect(*box, buti(scale=0.6), r=52)
    return cloth + circle(1, 5, 50, CREAM, GOLD_TRIM, 4) + place(rosette(), 0, -211, 0.5)


def left_key():
    """Four of these, turned, meet at their points to make a cross."""
    key = path("M20 0L3-17H-11Q-20-17-20-8V8Q-20 17-11 17H3Z", volume(GREEN), GOLD_LINE, 2)
    return key + path("M-14 0L-2-9V9Z", WHITE, WHITE, 3)


def pictures():
    yield prop("nailinner_sidepanel", place(backing(), -7, -12), (152, 484))
    yield prop("dressup_leftbtn", left_key(), (44, 38))
    for number, icon, colour in BUTTONS:
        yield prop(f"nailinner_panelbtn_{number}", round_button(icon, colour, 70), (70, 70))

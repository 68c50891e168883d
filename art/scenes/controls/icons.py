"""White symbols for round buttons, each within 30 of the origin."""

from kit.colours import WHITE
from kit.svg import around, circle, line, path, place, rect

GEAR = circle(0, 0, 14, "none", WHITE, 12) + around(path("M-6-17L-4-26H4L6-17Z", WHITE, WHITE, 3), 8)
HOME = path("M0-25L26-1H18V22H7V8C7-1-7-1-7 8V22H-18V-1H-26Z", WHITE, WHITE, 4)
_SPEAKER = path("M-25-8H-15L-1-20V20L-15 8H-25Z", WHITE, WHITE, 4)
SOUND_ON = _SPEAKER + line("M9-9Q15 0 9 9M17-18Q31 0 17 18", WHITE, 5)
SOUND_OFF = _SPEAKER + line("M10-8L26 8M26-8L10 8", WHITE, 6)
ONWARD = path("M-23-7H1V-21L26 0L1 21V7H-23Z", WHITE, WHITE, 6)
TURN = line("M13 15A20 20 0 1 1 14-14", WHITE, 9) + path("M25-22V-1H4Z", WHITE, WHITE, 4)
MINUS = line("M-20 0H20", WHITE, 12)
PLUS = MINUS + place(MINUS, turn=90)


def camera(colour):
    """The lens shows the colour of the button behind it."""
    body = rect(-28, -15, 56, 38, WHITE, r=8) + path("M-13-14L-8-23H8L13-14Z", WHITE, WHITE, 3)
    return body + circle(0, 4, 11, WHITE, colour, 6) + circle(20, -7, 3, colour)

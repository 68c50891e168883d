"""Bridal henna: a lace cuff, a mandala on the back of the hand and a vine down every finger."""

from kit.curves import along, oval, smooth
from kit.ornaments import PETAL
from kit.svg import around, both_sides, circle, group, line, path, place

from .anatomy import DIGITS, FINGERS, THUMB

STAIN = "#8a3414"
MANDALA = (217, 366)

DOT = circle(0, 0, 1.7, STAIN)
SCALLOP = line("M-5 0C-5 8 5 8 5 0", STAIN, 1.3) + circle(0, 2.2, 1.1, STAIN)
SEED = path("M0 0C-4 4-3.5 9 0 13C3.5 9 4 4 0 0Z", STAIN)
SPRIG = both_sides(place(SEED, scale=0.85, turn=48)) + place(SEED, 0, 2, 0.9)


def _mandala():
    lotus = line("M-10-35C-13-46-4-49 0-57C4-49 13-46 10-35", STAIN, 1.7) + place(SEED, 0, -37, turn=180)
    return (
        circle(0, 0, 4, STAIN)
        + place(around(path(PETAL, "none", STAIN, 2.6) + place(path(PETAL, STAIN), 0, -11, 0.5), 8), scale=0.62)
        + circle(0, 0, 22, "none", STAIN, 1.2)
        + circle(0, 0, 25.5, "none", STAIN, 2.6)
        + around(place(SCALLOP, 0, 26.5), 18)
        + circle(0, 0, 36, "none", STAIN, 1.4)
        + around(lotus, 12)
        + around(circle(0, -53, 2.2, STAIN) + circle(0, -59, 1.4, STAIN), 12, 15)
    )


def _cuff():
    def arc(y):
        return f"M153 {y}Q217 {y + 26} 283 {y}"

    diamond = line("M-8 0L0-9L8 0L0 9Z", STAIN, 1.3) + circle(0, 0, 2.4, STAIN)
    arch = line("M-11 0C-12 13-4 15 0 23C4 15 12 13 11 0", STAIN, 1.6) + place(SEED, 0, 3) + place(DOT, 0, 28)
    rules = ((176, 1.2), (181, 3), (203, 3), (208, 1.2))
    return (
        along(arc(175), place(SCALLOP, turn=180), 10)
        + along(arc(163), DOT, 10)
        + "".join(line(arc(y), STAIN, width) for y, width in rules)
        + along(arc(192), diamond, 16)
        + along(arc(209), arch, 22)
    )


def _band():
    def arc(y):
        return f"M-25 {y}Q0 {y + 8} 25 {y}"

    return (
        line(arc(-4), STAIN, 1.1)
        + line(arc(0), STAIN, 2.8)
        + line(arc(4), STAIN, 1.1)
        + along(arc(5), place(SCALLOP, scale=0.8), 8)
    )


def _on(digit, i, drawing):
    x, y, _ = digit.spine[i]
    return place(drawing, x, y, turn=digit.turn(i))


def _digit(digit):
    vine = place(SPRIG, 0, -2) + place(SPRIG, 0, -16, 0.8) + place(DOT, 0, -21)
    crown = place(place(_band(), turn=180) + place(SPRIG, 0, -13, 0.8, 180), 0, 4)
    if digit is THUMB:
        return _on(digit, 0, place(_band(), 0, -4) + place(vine, 0, -24, turn=180))
    long_finger = len(digit.spine) > 5
    return (
        _on(digit, digit.joints[1], crown)
        + _on(digit, 0, place(_band(), 0, 8))
        + (_on(digit, 1, place(vine, 0, 20)) if long_finger else _on(digit, 1, place(SPRIG, 0, -8, 0.8)))
    )


def _chains():
    """Dotted strings from the mandala to the fingers."""
    x, y = MANDALA
    strings = ""
    for finger in FINGERS:
        end_x, end_y, _ = finger.spine[0]
        reach = end_x - x
        points = [(x + reach * 0.42, y + 66 - abs(reach) * 0.15), (x + reach * 0.8, y + 96 - abs(reach) * 0.15)]
        strings += along(smooth([*points, (end_x + 2, end_y - 22)]), DOT, 7)
        strings += _on(finger, 0, place(SPRIG, 0, -15))
    return strings


def henna():
    x, y = MANDALA
    pendant = "".join(place(SPRIG, x, 262 + 14 * i, 1.15 - 0.17 * i) for i in range(3))
    halo = along(oval(x, y, 66, 66), circle(0, 0, 1, STAIN), 6)
    digits = "".join(_digit(digit) for digit in DIGITS)
    return group(_cuff(), pendant, place(_mandala(), x, y), halo, _chains(), digits, opacity=0.82)

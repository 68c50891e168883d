"""Bare nails, the four overgrown tips, and every design on every finger."""

from kit.colours import IVORY, SKIN_LINE, WHITE, darker, lighter, outline
from kit.picture import prop
from kit.svg import clipped, ellipse, line, linear, mirrored, path, place

from .anatomy import DIGITS, INDEX, LITTLE, MIDDLE, RING
from .designs import DESIGNS

BARE = "M0-17C8-17 11.5-11 11.5-2C11.5 10 10 19 0 19C-10 19-11.5 10-11.5-2C-11.5-11-8-17 0-17Z"
ALMOND = "M0-19C9-19 13.4-12 13.4-2C13.4 12 8 27 0 27C-8 27-13.4 12-13.4-2C-13.4-12-9-19 0-19Z"
SHINE = "M-7.5-9Q-9.5 0-7 9"
NAIL_BOX = (48, 64)


def _bare():
    markings = ellipse(0, -16, 7, 6.5, "#ffe9e0") + path("M-13 8Q0 18 13 8V22H-13Z", "#fff6ea")
    return (
        line("M-13.5-6C-13-24 13-24 13.5-6", SKIN_LINE, 1, opacity=0.35)
        + path(BARE, linear("#fbd0c4", "#f0a79c", end=(1, 0.4)))
        + clipped(markings, BARE)
        + line(BARE, "#bd7660", 1.2)
        + line("M-6-7Q-7.5 0-6 6", WHITE, 2.4, opacity=0.7)
    )


def painted(colour, decoration):
    shade = darker(colour)
    roundness = linear((0, WHITE, 0.2), (0.35, WHITE, 0), (0.7, shade, 0), (1, shade, 0.45), end=(1, 0))
    return (
        path(ALMOND, linear(lighter(colour, 0.15), colour))
        + clipped(decoration, ALMOND)
        + path(ALMOND, roundness, outline(colour), 1.2)
        + line(SHINE, WHITE, 1.8, opacity=0.6)
    )


def _overgrown():
    """Chipped and grubby; it starts at the free edge of a nail whose middle is 19 above the origin."""
    d = "M-11-11Q0-1 11-11C12 0 12 10 9 18L5 17L5 24Q0 29-5 24C-11 16-12 2-11-11Z"
    grime = line("M-10-8Q0 1 10-8", "#7d6444", 3.4, opacity=0.75) + line("M-4 4V15M4 5L3 13", "#c2a670", 1)
    return path(d, linear("#fff6da", "#e6cd92", end=(1, 0.6)), "#96763f", 1.3) + grime


def _fitted(drawing, digit, right):
    """Only the angle is mirrored, so that the shine stays on the side of the light."""
    return place(drawing, scale=digit.nail_size, turn=-digit.turn() if right else digit.turn())


def pictures():
    rim = line(ALMOND, IVORY, 3.6)  # parts a dark polish from the velvet under it
    fingers = [(digit, False) for digit in DIGITS] + [(digit, True) for digit in reversed(DIGITS)]
    for i, (digit, right) in enumerate(fingers):
        yield prop(f"Hv_{'Right' if right else 'Left'}Nail{i % 5 + 1}", _fitted(_bare(), digit, right), NAIL_BOX)
        for n, design in enumerate(DESIGNS, 1):
            yield prop(f"Hv_NailItem{n}Finger{i + 1}", _fitted(rim + painted(*design), digit, right), NAIL_BOX)
    tips = (
        ("Hv_LeftNailCut1", _fitted(_overgrown(), MIDDLE, False), -0.5),
        ("Hv_LeftNailCut2", _fitted(mirrored(_overgrown()), LITTLE, False), -3.5),
        ("Hv_RightNaiCut1", _fitted(_overgrown(), INDEX, True), 0.5),
        ("Hv_RightNaiCut2", _fitted(mirrored(_overgrown()), RING, True), 0.5),
    )
    for name, tip, nudge in tips:
        yield prop(name, place(tip, nudge, 0), (40, 60))

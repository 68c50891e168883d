"""The polish cabinet and its ten bottles, each with a sample of its design for a stopper."""

from kit.colours import (
    CREAM, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, WINE, outline, tube, volume,
)
from kit.curves import along, rounded_box
from kit.ornaments import buti, gleam, jali, pearl, rosette
from kit.picture import prop
from kit.svg import blurred, circle, clipped, ellipse, linear, path, place, rect, shadowed

from .designs import DESIGNS
from .nails import painted

# Each stands on y = 34 with its neck at y = -28.
FLASKS = (
    "M-12-28C-42-22-44 22-24 34H24C44 22 42-22 12-28Z",
    "M-22-28Q-33-28-33-16V24Q-33 34-23 34H23Q33 34 33 24V-16Q33-28 22-28Z",
    "M-12-28C-16-8-37 2-37 22Q-37 34-25 34H25Q37 34 37 22C37 2 16-8 12-28Z",
    "M-16-28L-37-8L-24 34H24L37-8L16-28Z",
    "M0-26C-44-42-48 6-16 34H16C48 6 44-42 0-26Z",
)


def flask(shape, colour):
    glass = path(shape, "#fdf3f6", outline(colour), 2.4)
    lacquer = place(path(shape, tube(colour)), 0, -0.5, 0.87)
    shine = clipped(gleam("M-17-15Q-27 0-22 17", 5, 0.65), shape)
    return glass + lacquer + shine + rect(-15, -38, 30, 13, GOLD_TUBE, GOLD_LINE, 1.6, r=3)


def _sample_bottle(shape, colour, decoration):
    label = circle(0, 4, 14, CREAM, GOLD_TRIM, 2) + place(rosette(colour), 0, 4, 0.36)
    stopper = place(painted(colour, decoration), 0, -52, 2.3)
    bottle = stopper + place(flask(shape, colour) + label, 0, 41)
    return shadowed(place(bottle, 0, 11), 2, 2)


def _cabinet():
    """Hangs from the top of its picture; the bottles stand 64.5 below the middle."""
    niche = "M-44 66V-70C-44-92-14-92 0-108C14-92 44-92 44-70V66Z"
    alcove = path(niche, linear("#f3cfc4", (0.4, "#fff1e2"), CREAM), GOLD_TRIM, 3)
    alcove += path(niche, jali(CRIMSON, 0.1, 0.4))
    body = rounded_box(-322, -124, 644, 232, 34)
    return (
        shadowed(path(body, volume(WINE), GOLD_TRIM, 8))
        + path(body, buti(scale=0.8), opacity=0.45)
        + "".join(place(alcove, 95 * i, -4) for i in range(-2, 3))
        + blurred("".join(ellipse(95 * i, 61, 36, 5, WINE, opacity=0.4) for i in range(-2, 3)), 2)
        + rect(-246, 63, 492, 14, GOLD_PAINT, GOLD_LINE, 2, r=6)
        + along("M-230 91H230", pearl(4.5), 14, follow=False)
        + "".join(place(rosette(), x, -70, 0.75) for x in (-279, 279))
    )


def pictures():
    yield prop("Hv_PanelNail", _cabinet(), (670, 260))
    for i, design in enumerate(DESIGNS):
        yield prop(f"Hv_PanelItem{i + 1}", _sample_bottle(FLASKS[(i + i // 5 * 2) % 5], *design), (88, 176))

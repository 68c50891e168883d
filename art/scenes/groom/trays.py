"""The upright trays of the bride's and the venue's tools, and the arrow that pages a tray."""

from kit.colours import AQUA, GOLD_LINE, GOLD_PAINT, GOLD_TUBE, IVORY, WHITE, WINE, darker, lighter, tube
from kit.curves import along, rounded_box
from kit.ornaments import inner_shade, jali, pearl
from kit.picture import prop
from kit.svg import circle, line, linear, path

PLUM, PEACOCK = "#92307f", "#148390"


def tray(name, size, colour):
    width, height = size

    def inset(margin):
        return rounded_box(
            margin - width / 2, margin - height / 2, width - 2 * margin, height - 2 * margin, 44 - margin
        )

    scallops = along(inset(9), circle(0, 0, 7.5, GOLD_PAINT, GOLD_LINE, 1.2), 15, follow=False)
    rim = path(inset(7), GOLD_TUBE, GOLD_LINE, 1.5) + line(inset(13), WINE, 7) + along(inset(13), pearl(2.6), 9, False)
    field = inset(18)
    lining = (
        path(field, linear(lighter(colour, 0.12), darker(colour, 0.15), end=(1, 0)))
        + path(field, jali(WHITE, 0.16, 0.5)) + inner_shade(field, darker(colour, 0.6), 8)
    )
    return prop(name, scallops + rim + lining + line(field, GOLD_LINE, 1), size)


def arrow():
    """Points down. It is lit from the side, because it is also shown upside down."""
    rim = path(rounded_box(-38, -24.5, 76, 49, 24), GOLD_TUBE, GOLD_LINE, 2)
    beads = along(rounded_box(-34, -20.5, 68, 41, 20), circle(0, 0, 1.5, IVORY), 7)
    face = path(rounded_box(-30.5, -17, 61, 34, 17), tube(darker(AQUA, 0.12)), GOLD_LINE, 1)
    chevron = "M-13-6L0 7L13-6"
    return rim + beads + face + line(chevron, darker(AQUA, 0.45), 11) + line(chevron, WHITE, 8)


def pictures():
    yield tray("dressup_panel", (144, 690), PEACOCK)
    yield tray("img_panel", (176, 690), PLUM)
    yield prop("boydressup_panelnextprev", arrow(), (80, 52))

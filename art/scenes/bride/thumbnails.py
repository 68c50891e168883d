"""The cards that show each item in a side panel."""

from kit.colours import GOLD_LINE, GOLD_PAINT, darker, lighter
from kit.curves import rounded_box
from kit.picture import prop
from kit.svg import clipped, line, path, place, radial

SIZE = (116, 134)
BLUSH_CARD, VELVET_CARD, MINT_CARD = "#ffd3dc", "#6d1745", "#c4ece4"


def card(name, drawing, colour, focus=(0, 0), scale=1):
    """A gold-rimmed card that shows the point `focus` of a drawing at its middle."""
    field = rounded_box(-52, -61, 104, 122, 17)
    ground = path(field, radial(lighter(colour, 0.3 if colour == VELVET_CARD else 0.8), colour, r=0.7))
    shown = place(drawing, -focus[0] * scale, -focus[1] * scale, scale)
    rim = path(rounded_box(-56.5, -65.5, 113, 131, 21), GOLD_PAINT, GOLD_LINE, 1.5)
    return prop(name, rim + ground + clipped(shown, field) + line(field, darker(GOLD_LINE, 0.1), 1), SIZE)

"""The cards that show each item in a side panel."""

from kit.colours import GOLD_LINE, GOLD_PAINT, lighter
from kit.curves import oval, rounded_box
from kit.ornaments import pearls
from kit.picture import prop
from kit.svg import clipped, line, path, place, radial

SIZE = (116, 134)
BLUSH_CARD, VELVET_CARD, MINT_CARD = "#ffd3dc", "#6d1745", "#8fd8cf"


def _showing(drawing, field, colour, focus, scale):
    ground = path(field, radial(lighter(colour, 0.22 if colour == VELVET_CARD else 0.7), colour, r=0.7))
    shown = place(drawing, -focus[0] * scale, -focus[1] * scale, scale)
    return ground + clipped(shown, field) + line(field, GOLD_LINE, 1)


def card(name, drawing, colour, focus=(0, 0), scale=1):
    """A gold-rimmed card that shows the point `focus` of a drawing at its middle."""
    rim = path(rounded_box(-56.5, -65.5, 113, 131, 21), GOLD_PAINT, GOLD_LINE, 1.5)
    return prop(name, rim + _showing(drawing, rounded_box(-52, -61, 104, 122, 17), colour, focus, scale), SIZE)


def medallion(name, drawing, colour, focus, scale):
    """The same in the round."""
    rim = path(oval(0, 0, 52, 52), GOLD_PAINT, GOLD_LINE, 1.5) + pearls(oval(0, 0, 48.5, 48.5), 2)
    return prop(name, rim + _showing(drawing, oval(0, 0, 45, 45), colour, focus, scale), (106, 106))

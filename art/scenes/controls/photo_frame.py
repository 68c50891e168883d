"""The jewelled phone that shows a saved photo."""

from kit.colours import CREAM, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, ROSE, WINE, volume
from kit.curves import rounded_box
from kit.ornaments import buti, gem, paisley, pearls, rosette
from kit.picture import prop
from kit.svg import both_sides, line, path, place, rect

OPENING = rounded_box(-266, -331, 532, 662, 14)
BODY = rounded_box(-298, -392, 596, 784, 64)


def phone():
    case = path(BODY + OPENING, volume(ROSE), fill_rule="evenodd")
    case += path(BODY + OPENING, buti(scale=0.7), fill_rule="evenodd", opacity=0.45)
    trim = line(BODY, GOLD_LINE, 11) + line(BODY, GOLD_PAINT, 7) + line(OPENING, GOLD_TRIM, 6)
    speaker = rect(-50, -368, 100, 13, WINE, GOLD_TRIM, 3, r=6.5) + place(gem(8, "#27406e"), -76, -361)
    vine = "".join(place(paisley(WINE), x, 362, 0.6, 90) for x in (62, 112, 162))
    sides = both_sides(pearls("M282-320V320", 5) + vine)
    return case + trim + speaker + sides + place(rosette(), 0, 362, 0.8)


def pictures():
    yield prop("Pv_FrameOnPhone", phone(), (610, 798))
    yield prop("Pv_FrameBack", rect(-275, -340, 550, 680, CREAM), (550, 680))

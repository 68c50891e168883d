"""The groom in his ten outfits, his room, and the trays that hold things to choose from."""

from kit.colours import GOLD_LINE, GOLD_PAINT, lighter
from kit.curves import rounded_box
from kit.picture import cut, prop
from kit.svg import blurred, clipped, ellipse, line, path, place, radial

from . import room, trays
from .body import AXIS
from .outfits import OUTFITS


def card(name, groom, colour):
    """Shows him from turban to knee."""
    field = rounded_box(-52, -114, 104, 228, 17)
    rim = path(rounded_box(-56.5, -118.5, 113, 237, 21), GOLD_PAINT, GOLD_LINE, 1.5)
    ground = path(field, radial(lighter(colour, 0.7), colour, r=0.7))
    view = clipped(place(groom, 0, -116, 0.3), field)
    return prop(name, rim + ground + view + line(field, GOLD_LINE, 1), (116, 240))


def pictures():
    shadow = blurred(ellipse(4, 970, 120, 16, "#2a0a20", opacity=0.38), 7)
    for n, (outfit, colour) in enumerate(OUTFITS, 1):
        groom = outfit()
        yield cut(f"boydressup_usedress{n}", place(shadow + groom, AXIS), (440, 460), (440, 1120))
        yield card(f"boydressup_thumbdress{n}", groom, colour)
    yield room.picture()
    yield from trays.pictures()

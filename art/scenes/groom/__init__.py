"""The groom in his ten outfits, his room, and the trays that hold things to choose from."""

from kit.colours import GOLD_LINE, GOLD_PAINT, lighter
from kit.curves import rounded_box
from kit.picture import cut, prop
from kit.svg import clipped, line, path, place, radial

from . import room, trays
from .body import AXIS
from .outfits import OUTFITS
from .shading import SHADOW, smudge


def card(name, groom, colour):
    """Shows him from turban to knee."""
    field = rounded_box(-52, -114, 104, 228, 17)
    rim = path(rounded_box(-56.5, -118.5, 113, 237, 21), GOLD_PAINT, GOLD_LINE, 1.5)
    ground = path(field, radial(lighter(colour, 0.7), colour, r=0.7))
    view = clipped(place(groom, 3, -115, 0.29), field)
    return prop(name, rim + ground + view + line(field, GOLD_LINE, 1), (116, 240))


def pictures():
    shadow = smudge(14, 976, 150, 28, SHADOW, 0.45)
    for n, (outfit, colour) in enumerate(OUTFITS, 1):
        groom = outfit()
        yield cut(f"boydressup_usedress{n}", place(shadow + groom, AXIS), (440, 460), (480, 1120))
        yield card(f"boydressup_thumbdress{n}", groom, colour)
    yield room.picture()
    yield from trays.pictures()

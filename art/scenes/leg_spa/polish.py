"""The panel of nail colours: a tray of bottles, each showing its design."""

from kit.colours import CREAM, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, GREEN, ROSE, outline, volume
from kit.controls import CROSS, TICK, round_button
from kit.curves import along, rounded_box
from kit.ornaments import buti, gem, gleam, jali, pearl, rosette
from kit.picture import prop
from kit.svg import linear, path, place, rect, shadowed
from scenes.wash import lifted

from .designs import DESIGNS
from .nails import NAIL, painted


def _tray():
    body = rounded_box(-352, -128, 704, 256, 44)
    field = rounded_box(-262, -102, 528, 204, 22)
    arch = "M-60 88V-48C-60-76-20-76 0-94C20-76 60-76 60-48V88Z"
    arches = "".join(
        place(path(arch, linear("#f3cfc4", (0.5, CREAM)), GOLD_TRIM, 2.5), x) for x in (-193.5, -63.5, 66.5, 197)
    )
    return (
        shadowed(path(body, volume(CRIMSON), GOLD_TRIM, 9))
        + path(body, buti(), opacity=0.5)
        + path(field, CREAM, GOLD_TRIM, 4)
        + path(field, jali(CRIMSON, 0.16, 0.4))
        + arches
        + rect(-262, 84, 528, 18, GOLD_PAINT, GOLD_LINE, 2, r=8)
        + along("M-248 93H252", pearl(4), 13, follow=False)
        + place(rosette(), 0, -128)
    )


def _bottle(colour, decoration):
    """The bottle has the shape of the nail that it paints."""
    glass = place(path(NAIL, "#fdf3f6", outline(colour), 1), 0, 25, 2.2)
    cap = path("M-16-36L-11-78Q0-85 11-78L16-36Z", GOLD_TUBE, GOLD_LINE, 2) + gleam("M-6-73L-8-46", 3)
    collar = rect(-20, -39, 40, 13, GOLD_TUBE, GOLD_LINE, 1.8, r=4)
    return glass + place(painted(colour, decoration), 0, 25, 1.96) + cap + collar + place(gem(6, colour), 2, -56)


def pictures():
    yield prop("Legv_Panel", _tray(), (730, 330))
    yield prop("Levv_CloseButton", round_button(CROSS, ROSE, 88), (88, 88))
    yield prop("Legv_RightButton", round_button(TICK, GREEN, 104), (104, 104))
    for number, design in enumerate(DESIGNS, 1):
        yield prop(f"Legv_NailColorPanel{number}", lifted(_bottle(*design)), (112, 178))

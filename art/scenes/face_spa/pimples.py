"""The pimples, and the great magnifying glass under which they are removed."""

from kit.colours import AQUA, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TUBE, IVORY, WHITE, tube
from kit.curves import along, oval, rounded_box
from kit.ornaments import gem, gleam, rosette, solid, sparkle
from kit.picture import cut, on_screen, prop
from kit.svg import around, circle, clipped, line, place, radial, rect, shadowed
from scenes.bride.face import head, natural_lashes, shoulders
from scenes.bride.spa import hair, turban
from scenes.wash import CHROME, CHROME_LINE, lifted

from .tools import magnifier_handle

LENS = on_screen(384, 545)
LENS_RADIUS = 336


def _pimple():
    flush = circle(0, 0, 30, radial((0.3, "#f0505a", 0.7), (1, "#f0505a", 0)))
    bump = circle(0, 0, 13, radial("#ffb3a8", "#ee5a5f", "#d23c4c", centre=(0.4, 0.35), r=0.7))
    return flush + bump + circle(-1, -1.5, 5, "#fff3d6") + circle(-3, -3.5, 1.8, WHITE)


def _remover():
    """Its loop is on the origin."""
    wire = "M0 46L-15 10C-26-24 26-24 15 10Z"
    loop = line(wire, CHROME_LINE, 7) + line(wire, "#e6eef6", 4)
    shaft = rect(-5, 42, 10, 40, CHROME, CHROME_LINE, 2, r=3)
    grip = solid(rounded_box(-11, 76, 22, 104, 10), AQUA, tube, 2.5) + gleam("M-4 96V160", 3)
    return place(loop + shaft + grip + rect(-12, 72, 24, 12, GOLD_TUBE, GOLD_LINE, 1.5, r=4), turn=-52)


def _enlarged_face():
    # Scaled and placed so that the popup's pimples lie where the face's own do.
    bride = place(shoulders() + head() + natural_lashes() + hair() + turban(), 378, -352, 1.6)
    return clipped(circle(*LENS, LENS_RADIUS, "#a9e2d8") + bride, oval(*LENS, LENS_RADIUS, LENS_RADIUS))


def _glass():
    r = LENS_RADIUS + 14
    lens = circle(0, 0, LENS_RADIUS, radial((0.82, "#d9f3ff", 0), (1, "#d9f3ff", 0.55)))
    shine = gleam("M-290-90Q-262-200-170-252", 18, 0.4) + gleam("M-138-270L-112-281", 18, 0.4)
    rim = circle(0, 0, r, "none", GOLD_LINE, 40) + circle(0, 0, r, "none", GOLD_PAINT, 34)
    rim += circle(0, 0, r, "none", CRIMSON, 16) + along(oval(0, 0, r, r), circle(0, 0, 4.5, IVORY), 18)
    handle = place(place(magnifier_handle(), 0, r + 16, (2.3, 1.5)), turn=-36)
    jewels = around(place(gem(11, AQUA), 0, r), 10) + place(place(rosette(), 0, r, 1.1), turn=-36)
    return place(lens + shine + shadowed(handle + rim) + jewels, *LENS)


def pictures():
    yield prop("char_spa_pimple", place(_pimple(), scale=0.72), (44, 44))
    yield prop("spa_charPimple", place(_pimple(), scale=1.1), (70, 70))
    yield prop("spa_charPimpleuse1", lifted(place(_remover(), 5, -7, 1.1)), (340, 270))
    twinkles = around(place(sparkle(9), 0, -40), 6, 20)
    yield prop("spa_charPimpleuse2", lifted(_remover()) + twinkles, (340, 270))
    yield cut("spa_pimplepopup_face", _enlarged_face(), (384, 570), (680, 730))
    yield cut("spa_pimplemagnifier", _glass(), (437, 485), (870, 880))

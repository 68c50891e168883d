"""The studio's opening screen and the screen between levels."""

from kit.colours import (
    AQUA, BLUE, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, ROSE, SAFFRON, TEAL, VIOLET, WHITE, WINE,
    darker, lighter,
)
from kit.controls import lettering
from kit.curves import along, oval
from kit.ornaments import PETAL, garland, jali, leaf, marigold, pearls
from kit.picture import HEIGHT, WIDTH, prop
from kit.svg import (
    around, both_sides, circle, clipped, ellipse, faded, line, linear, path, pattern, place, radial, rect, shadowed,
)

from .animals import elephant
from .buildings import swag
from .festive import diya, glow, lantern, mandala, stars
from .level_buttons import bridal_portrait, framed
from .plants import lotus, posy
from .title_screen import gilded, logo

INDIGO = "#1c1856"


def enlarged_backdrop(name, drawing, scale):
    """A screen drawing made small enough to fill the window when it is shown at `scale`."""
    size = (round(WIDTH / scale) + 2, round(HEIGHT / scale) + 2)
    return prop(name, place(place(drawing, -WIDTH / 2, -HEIGHT / 2), scale=1 / scale), size)


def _wall(paint):
    return rect(-4, -4, WIDTH + 8, HEIGHT + 8, paint)


def studio_night():
    sky = _wall(radial("#5a45b8", "#2f2680", INDIGO, centre=(0.5, 0.45), r=0.7)) + stars(WIDTH, HEIGHT, 70, 9)
    halo = place(faded(mandala("#c9b8ff"), 0.16), 387, 480, 1.1) + place(glow(230, "#ffc6ec", 0.6), 387, 490)
    ripples = "".join(ellipse(387, 562, r, r / 7, "none", "#aeeff5", 2, opacity=50 / r) for r in (90, 150, 210))
    leaves = both_sides(place(leaf(), 0, 0, (1.2, 2.2), 86))
    flower = ripples + place(leaves + place(lotus(VIOLET), scale=2.9) + place(lotus(ROSE), scale=2.1), 387, 556)
    waves = "".join(
        path(f"M-10 {y}Q110 {y - 44} 250 {y}T520 {y}T790 {y}V1030H-10Z", colour, opacity=0.35)
        for y, colour in ((920, VIOLET), (956, BLUE), (992, AQUA))
    )
    return sky + halo + flower + waves


def studio_logo():
    """A paper kite over the studio's name."""
    quarters = (("M0-52L-46 0H0Z", SAFFRON), ("M0-52L46 0H0Z", ROSE), ("M0 52L-46 0H0Z", AQUA), ("M0 52L46 0H0Z", GOLD))
    sail = "".join(path(d, linear(lighter(colour), colour)) for d, colour in quarters)
    kite = path("M0 48L-14 70H14Z", ROSE, WHITE, 3) + sail + line("M0-52L46 0L0 52L-46 0ZM0-52V52M-46 0H46", WHITE, 3.5)
    string = line("M28-22C-30 10-70-70-130-50S-210-30-230-60", WHITE, 2.5, stroke_dasharray="1 8")
    name = "".join(lettering("Zentorva", 128, c, stroke=c, stroke_width=w) for c, w in ((AQUA, 24), (INDIGO, 16)))
    name += lettering("Zentorva", 128, linear(WHITE, "#aeeff5"))
    return string + shadowed(place(kite, 62, -80, 1, 28) + place(name, -8, 104))


def bar_back():
    rim = shadowed(rect(-256, -28, 512, 56, GOLD_PAINT, GOLD_LINE, 2, r=28), 2, 3)
    return rim + rect(-247, -19, 494, 38, linear("#0e0b33", "#322a80"), GOLD_LINE, 2, r=19)


def bar_fill():
    box = (-244, -16, 488, 32)
    stripes = pattern(rect(0, 0, 12, 28, WHITE, opacity=0.2), 28, 28, 30)
    fill = rect(*box, linear(AQUA, VIOLET, ROSE, SAFFRON, end=(1, 0)), r=16) + rect(*box, stripes, r=16)
    return fill + rect(-232, -12, 464, 9, WHITE, r=4.5, opacity=0.4)


def lamps(lit):
    return "".join(place(diya(k == lit), 76 * (k - 2), 14) for k in (1, 2, 3))


def festive_wall():
    wall = _wall(radial("#3fb3ad", "#17858c", TEAL, r=0.7)) + _wall(jali(opacity=0.09))
    halo = place(faded(mandala("#ffe9a8"), 0.22), WIDTH / 2, 420)
    swags = "".join(place(swag(192, 26, 0.5), x, 0) for x in range(0, WIDTH, 192))
    hangings = place(garland(380, 0.6), 26, 0) + place(lantern(210, ROSE), 84, 0)
    floor = rect(-4, 968, WIDTH + 8, 60, linear(WINE, darker(WINE))) + line("M0 968H768", GOLD_TRIM, 12)
    floor += pearls("M0 968H768", 4) + along("M32 1000H736", place(diya(), scale=0.6), 88)
    return wall + halo + swags + both_sides(hangings, WIDTH / 2) + floor + place(elephant(), 110, 960, 0.58)


def name_medallion():
    ruff = around(place(path(PETAL, GOLD_PAINT, GOLD_LINE, 1), 0, -196, 1.25), 40)
    window = oval(0, 0, 204, 204)
    wall = path(window, radial(IVORY, "#ffd9a0", "#f7a3b8")) + path(window, jali(WHITE, 0.5, 0.6))
    view = wall + clipped(framed(bridal_portrait(), (0, 550), 0.44), window)
    ring = circle(0, 0, 204, "none", WINE, 20) + pearls(window, 6)
    flowers = both_sides(place(posy(marigold()), 192, 76, 0.9, -68))
    return place(shadowed(ruff) + view + ring + flowers, 0, -92) + place(logo(), 0, 92, 0.98)


def pictures():
    yield enlarged_backdrop("bg_zentorva", studio_night(), 1.5)
    yield prop("title_zentorva", studio_logo(), (540, 290))
    yield prop("progress_bar_back_part_zentorva", bar_back(), (528, 72))
    yield prop("progress_bar_up_part_zentorva", bar_fill(), (488, 32))
    for frame in range(4):
        yield prop(f"loading_0{frame + 1}_zentorva", lamps(frame), (230, 80))
    yield enlarged_backdrop("LoadingBG", festive_wall(), 1.3)
    yield prop("loading_gamename", name_medallion(), (520, 670))
    yield prop("loading_img", place(shadowed(gilded("Loading", 76)), 0, 22), (290, 130))
    yield prop("LoadingDot", circle(0, 0, 14, WINE, IVORY, 3) + circle(0, 0, 8, GOLD_PAINT), (32, 32))

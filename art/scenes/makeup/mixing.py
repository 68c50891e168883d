"""The bench where a lip colour is mixed: its bottles, bowl, jug and spoon."""

from kit.colours import (
    GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, WHITE, ball, darker, lighter, outline, tube,
)
from kit.curves import along, oval
from kit.ornaments import gleam, pearls, petals, rosette, solid, sparkle
from kit.picture import cut, on_screen, prop
from kit.svg import blurred, circle, clipped, ellipse, line, linear, path, place, radial, rect

from ..bride.shades import MIXED_LIPSTICKS
from ..face_spa.kitchen import jug
from ..wash import lifted

GLASS_LINE = "#4d9db8"

# Each flask runs from its neck, 30 above the origin, to its foot 72 below.
FLASKS = (
    "M-12-30C-12-12-48-8-48 30C-48 56-30 72-20 72H20C30 72 48 56 48 30C48-8 12-12 12-30Z",
    "M-12-30V-14C-50-36-70 22-14 62L-24 72H24L14 62C70 22 50-36 12-14V-30Z",
    "M-12-30V-16L-46 2V48L-24 72H24L46 48V2L12-16V-30Z",
    "M-12-30C-12 0-30 22-46 56Q-50 72-34 72H34Q50 72 46 56C30 22 12 0 12-30Z",
)
KNOBS = (
    "M0-90C6-80 17-76 17-66A17 14 0 0 1-17-66C-17-76-6-80 0-90Z",
    "M0-52C-34-70-14-96 0-80C14-96 34-70 0-52Z",
    "M-10-86H10L19-73L0-52L-19-73Z",
    oval(0, -69, 17, 17),
)

# The bowl is drawn around the middle of its rim.
RIM = on_screen(214, 282)
BOWL = "M-134 0C-138 96-84 160 0 160S138 96 134 0A134 32 0 0 0-134 0Z"
INSIDE = "M-128 0C-131 92-80 153 0 153S131 92 128 0Z"


def _style(n):
    return MIXED_LIPSTICKS[n - 1], (n - 1 + (n - 1) // 4 * 2) % 4


def bottle(n):
    colour, shape = _style(n)
    d = FLASKS[shape]
    dye = clipped(rect(-60, -6, 120, 90, ball(colour)) + rect(-60, -8, 120, 5, lighter(colour, 0.5)), d)
    neck = rect(-13, -44, 26, 20, GOLD_TUBE, GOLD_LINE, 2) + rect(-18, -49, 36, 9, GOLD_TUBE, GOLD_LINE, 2, r=4)
    seal = place(rosette(colour), 0, 30, 0.55)
    shine = clipped(place(line(d, WHITE, 5, opacity=0.55), 8, 5), "M-50-6H-12V46H-50Z")
    return path(d, tube(lighter(colour, 0.8))) + dye + clipped(shine, d) + line(d, outline(colour), 3) + neck + seal


def stopper(n):
    """In its bottle's frame; its plug ends 100 above the bottle's foot, which is how far it falls."""
    colour, shape = _style(n)
    plug = rect(-9, -52, 18, 24, tube("#e2b27a"), "#8a5a2c", 2, r=4)
    collar = rect(-13, -56, 26, 8, GOLD_TUBE, GOLD_LINE, 1.5, r=3)
    return plug + solid(KNOBS[shape], colour, ball, 2.5) + collar + circle(-6, -74, 3.2, WHITE, opacity=0.8)


def drop(colour):
    return solid("M0-20C6-8 13-2 13 6A13 13 0 0 1-13 6C-13-2-6-8 0-20Z", colour, ball, 2) + gleam("M-6 2Q-8 7-5 11", 3)


def bowl_back():
    foot = path("M-44 150C-44 166-62 168-66 178Q0 196 66 178C62 168 44 166 44 150Z", GOLD_TUBE, GOLD_LINE, 2.5)
    shadow = blurred(ellipse(6, 180, 96, 13, "#3a1020", opacity=0.4), 5)
    glass = path(BOWL, radial((0, WHITE, 0.9), (1, "#e6f1f4", 0.94), r=0.65))
    rim = line(oval(0, 0, 134, 32), GOLD_LINE, 10) + line(oval(0, 0, 134, 32), "#f9d465", 6.5)
    return shadow + foot + glass + ellipse(0, 0, 134, 32, "#b9cdd6", opacity=0.4) + rim


def bowl_front():
    wall = "M-134 0C-138 96-84 160 0 160S138 96 134 0"
    lip = "M-134 0C-134 18-74 32 0 32S134 18 134 0"
    flower = place(petals(IVORY, GOLD_TRIM, 2, 6) + circle(0, 0, 9, GOLD_TRIM), scale=0.3)
    return (
        path(wall + "C134 18 74 32 0 32S-134 18-134 0Z", WHITE, opacity=0.12) + line(wall, GLASS_LINE, 3.5)
        + gleam("M-114 52Q-104 98-72 122", 9, 0.7) + along("M-118 36C-80 62 80 62 118 36", flower, 30)
        + line(lip, GOLD_LINE, 11) + line(lip, "#f9d465", 7.5) + pearls(lip, 2.6)
    )


def _liquid(colour, depth, half, on_top=""):
    """What fills the bowl up to `depth` below its rim, where it is twice `half` wide."""
    body = clipped(rect(-140, depth, 280, 160, linear(colour, darker(colour, 0.12))), INSIDE)
    surface = ellipse(0, depth, half, half / 5.4, lighter(colour, 0.28), darker(colour, 0.08), 1.5)
    return body + surface + on_top


def mixture(colour, stage):
    """Dye alone, then half stirred into the water, then a smooth cream."""
    swirl = "M-8 18C-30 8 30 4 40 16C48 30-60 32-66 16C-68-2 84-4 96 16"
    if stage == 1:
        return _liquid(colour, 108, 96, gleam("M-50 105Q-20 98 10 100", 4))
    if stage == 2:
        ribbons = line("M-130 60C-60 110 30 50 130 76M-110 110C-40 140 30 90 110 112", colour, 17)
        streaks = clipped(blurred(ribbons, 1.5), INSIDE) + line(swirl, colour, 6)
        return _liquid(lighter(colour, 0.7), 18, 127, streaks + _liquid(colour, 122, 72))
    glints = "".join(place(sparkle(r), x, y) for x, y, r in ((52, 88, 11), (-34, 104, 7), (84, 70, 6), (10, 126, 5)))
    return _liquid(colour, 18, 127, line(swirl, lighter(colour, 0.6), 4) + glints)


def water():
    """Clear towards the bottom, where blue would muddy the dye."""
    bubbles = "".join(circle(x, y, r, "none", WHITE, 2) for x, y, r in ((50, 74, 6), (66, 92, 3.5), (-40, 84, 4.5)))
    body = rect(-140, 18, 280, 110, linear((0, "#1f9cf0", 0.9), (0.55, "#5cc2fa", 0.7), (1, "#a8e2ff", 0)))
    surface = ellipse(0, 18, 127, 23.5, "#7fd0fb", WHITE, 2)
    return clipped(body, INSIDE) + surface + bubbles


def spoon():
    """Lies with its scoop to the left."""
    stem = "M-40-5C0-3 30-6 62-12C92-16 92 16 62 12C30 6 0 3-40 5Z"
    scoop = "M-30 0C-34-26-92-30-92 0S-34 26-30 0Z"
    hollow = ellipse(-62, 0, 23, 14, linear("#c9871c", "#fff2b0", end=(0.6, 1)))
    return (
        path(stem, GOLD_PAINT, GOLD_LINE, 2.5) + path(scoop, GOLD_PAINT, GOLD_LINE, 2.5) + hollow
        + gleam("M-72 8Q-60 12-48 6", 3, 0.9) + along("M4 0H46", circle(0, 0, 2, "#c2183f"), 10)
        + place(rosette(), 70, 0, 0.5)
    )


def _at_bowl(name, drawing, centre, size):
    return cut(name, place(drawing, *RIM), centre, size)


def pictures():
    yield _at_bowl("makeup_lipbowl", bowl_back(), (230, 200), (316, 250))
    yield _at_bowl("makeup_lipbowl_front", bowl_front(), (230, 200), (316, 190))
    yield _at_bowl("lip_water_inbowl", water(), (198, 200), (296, 180))
    yield prop("makeup_lipWaterjug", lifted(place(jug(), scale=1.1)), (188, 182))
    yield prop("makeup_lipspoon", lifted(spoon()), (196, 84))
    yield prop("makeup_lipspoon_use", lifted(spoon()), (196, 60))
    for n, colour in enumerate(MIXED_LIPSTICKS, 1):
        yield prop(f"makeup_lipbottle_{n}", bottle(n), (104, 150))
        yield prop(f"makeup_lipbottle_{n}_1", stopper(n), (48, 186))
        yield prop(f"makeup_lipbottle_drop_{n}", drop(colour), (32, 44))
        for stage in (1, 2, 3):
            yield _at_bowl(f"makeup_lipwatercolor_{n}_{stage}", mixture(colour, stage), (209, 217), (272, 180))

"""The broom and its leaves, the panels' tiles and the flower popup."""

from kit.colours import (
    CREAM, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, JADE, ROSE, WHITE, outline, tube, volume,
)
from kit.controls import CHEVRON, plaque
from kit.curves import along, oval, rounded_box
from kit.ornaments import gem, gleam, jali, solid
from kit.svg import (
    blurred, both_sides, circle, clipped, ellipse, line, linear, path, place, radial, rect, shadowed,
)

from .blooms import ORANGE_MARIGOLD, YELLOW_MARIGOLD, strewn
from .garden import pointed_arch
from .ground import CARPET_HALF, Floor, from_above

STRAW = "#f2c25a"


def broom(swish=0):
    """Its bristles, bent aside by `swish`, lie about (-20, 80)."""
    tips = [(x + swish, 112 + 5 * (i % 2) - abs(x) / 7) for i, x in enumerate(range(-54, 55, 9))]
    fringe = "".join(f"L{x} {y}" for x, y in tips)
    head = f"M-14 14C-34 34-36 70 {tips[0][0]} {tips[0][1]}{fringe}C36 70 34 34 14 14Z"
    straws = "".join(f"M{(x - swish) / 4} 22Q{(x - swish) * 0.65} 60 {x} {y - 3}" for x, y in tips[1:-1])
    handle = rect(-7, -134, 14, 156, tube("#c9793a"), outline("#c9793a"), 2, r=7)
    handle += "".join(rect(-8.5, y, 17, 9, tube(ROSE), outline(ROSE), 1.2, r=3) for y in (-118, -104, -20))
    binding = solid("M-17 8H17L25 34Q0 42-25 34Z", CRIMSON, tube, 2) + along("M-15 26Q0 31 15 26", gem(3, GOLD), 10)
    stitches = line("M-32 54Q0 66 32 54", JADE, 5)
    drawing = handle + solid(head, STRAW, width=2) + line(straws, "#b9822a", 1.5) + stitches + binding
    return place(drawing, turn=14 + swish / 5)


def dust(swish):
    puffs = ((-2.6, 104, 13), (-3.3, 94, 9), (-3.5, 110, 7))
    return blurred("".join(circle(-26 - x * swish, y, r, CREAM, opacity=0.7) for x, y, r in puffs), 1.5)


FALLEN_LEAVES = (
    (
        "#ff8a2e",
        "M0 20L-20 22L-16 13L-33-2L-24-4L-27-18L-12-12L-9-22L-5-20L0-34L5-20L9-22L12-12L27-18L24-4L33-2L16 13L20 22Z",
        "M0 32V-24M0 14L-21-10M0 14L21-10M0 16L-14 18M0 16L14 18",
        -30,
    ),
    (
        "#c9c93a",
        "M0 18C-14 30-34 14-22-6C-14-18-4-20 0-36C4-20 14-18 22-6C34 14 14 30 0 18Z",
        "M0 32V-24M0 12L-17 4M0 12L17 4M0 0L-12-8M0 0L12-8",
        55,
    ),
    (
        "#e8b04a",
        "M0 26C-22 14-20-14 4-36C18-14 22 12 0 26Z",
        "M-2 34Q2 0 3-26M0 14L-11 2M1 12L12 2M2 0L-8-11M2-2L10-11",
        -75,
    ),
)


def fallen_leaf(colour, blade, veins, turn):
    drawing = solid(blade, colour, width=2) + line(veins, outline(colour), 1.7)
    return shadowed(place(place(drawing, turn=turn), scale=(1, 0.85)), 1.5, 2.5, 0.5)


def tile(drawing, width, height):
    """A gold frame that fits the size, shadow included."""
    box = rounded_box(4 - width / 2, 3 - height / 2, width - 8, height - 9, 18)
    sky = shadowed(path(box, linear("#8fd6ea", "#e2f5f0")), 1.5, 2)
    return sky + clipped(drawing, box) + line(box, GOLD_LINE, 5) + line(box, GOLD, 3)


def medallion(drawing, r):
    rim = shadowed(circle(0, 0, r, GOLD_PAINT, GOLD_LINE, 2), 1.5, 2)
    beads = along(oval(0, 0, r - 3.6, r - 3.6), circle(0, 0, 1.5, IVORY), 8)
    return rim + beads + circle(0, 0, r - 7, radial(WHITE, "#cdeef0"), GOLD_LINE, 1) + drawing


def lawn(horizon):
    """Grass and a red carpet below `horizon`, on which a miniature stands."""
    aisle = path(f"M-11 {horizon - 14}H11L28 60H-28Z", volume(CRIMSON), GOLD, 2)
    return rect(-60, horizon - 14, 120, 74 - horizon, linear("#a4d68a", "#58ab68")) + aisle


def garden_disc(r):
    disc = oval(0, 0, r, r)
    return clipped(path(disc, linear("#3aa6d6", "#bfeaf2")) + lawn(28), disc)


def carpet_swatch(design):
    """The near end of a carpet from above, 300 square."""
    return place(design(Floor(from_above)), 0, 130)


def carpet_roll(design):
    """A carpet half unrolled, about 330 across."""
    sheet = f"M{-CARPET_HALF} -90H{CARPET_HALF}V130H{-CARPET_HALF}Z"
    fringe = along(f"M{6 - CARPET_HALF} 130H{CARPET_HALF - 6}", line("M0 0V22", GOLD_TRIM, 9), 18)
    roll = rect(-164, -150, 328, 84, volume(CRIMSON), outline(CRIMSON), 6, r=30) + gleam("M-100-128H100", 10)
    roll += both_sides(rect(112, -150, 22, 84, GOLD_PAINT))
    end = ellipse(150, -108, 26, 42, GOLD, GOLD_LINE, 6) + line("M150-108Q138-124 152-130Q172-110 152-84", GOLD_LINE, 6)
    return fringe + clipped(carpet_swatch(design), sheet) + roll + end


def popup(urn):
    """A florist's alcove, 600 by 860, in which `urn` stands on a shelf."""
    alcove = pointed_arch(252, 520)
    wall = path(alcove, radial("#fffaf0", "#c9ecec", centre=(0.5, 0.6), r=0.6))
    wall += path(alcove, jali("#3cc0c0", 0.2, 0.7)) + line(alcove, GOLD_LINE, 8) + line(alcove, GOLD, 5)
    swag = strewn("M130-392Q226-380 262-290", (ORANGE_MARIGOLD, YELLOW_MARIGOLD), 0.42, 19)
    shelf = rect(-268, 96, 536, 22, volume("#fff4e4"), GOLD_TRIM, 2, r=6)
    shelf += blurred(ellipse(2, 103, 92, 6, "#6a4020", opacity=0.4), 3)
    panel = rect(-268, -398, 536, 510, "#ffd9df", r=18) + rect(-268, -398, 536, 510, jali(WHITE, 0.6, 0.5), r=18)
    return plaque(600, 860) + panel + place(wall, 0, 112) + both_sides(swag) + shelf + urn


def tray():
    box = (-256, -72, 512, 144)
    return shadowed(rect(*box, volume("#168a9a"), GOLD_TRIM, 5, r=26), 2, 3) + rect(*box, jali(WHITE, 0.2, 0.5), r=26)


def page_arrow():
    """Points right; narrow, to fit beside the tiles."""
    pill = shadowed(rect(-21, -42, 42, 84, volume(ROSE), GOLD, 4, r=21), 1.2, 2)
    return pill + place(CHEVRON, -1, 0, 0.8)

"""The five pillars, around the origin. All reach from TOP to FOOT, so that the same urn stands on any of them."""

from kit.colours import (
    CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, JADE, PINK, ROSE, SAFFRON, TEAL, WHITE,
    ball, darker, outline, tube,
)
from kit.curves import along
from kit.ornaments import PETAL, gem, gleam, jali, pearls, rosette, solid
from kit.svg import blurred, both_sides, circle, clipped, ellipse, line, linear, path, place, radial, rect

from .blooms import ORANGE_MARIGOLD, YELLOW_MARIGOLD, greenery, jasmine, posy, rose, strewn
from .garden import pointed_arch

TOP, FOOT = -161, 166


def drum(y, width, height, fill=GOLD_TUBE, edge=GOLD_LINE):
    """A round slab, seen a little from above."""
    half, sag = width / 2, width / 11
    d = f"M{-half} {y}Q0 {y + sag} {half} {y}Q{half + 4} {y + height / 2} {half} {y + height}"
    d += f"Q0 {y + height + 2 * sag} {-half} {y + height}Q{-half - 4} {y + height / 2} {-half} {y}Z"
    return path(d, fill, edge, 2)


def table_top(width):
    """Has a notch out of its far side for the urn's foot, which the game draws first."""
    top = ellipse(0, TOP, width / 2, 5, "#ffe9a0", GOLD_LINE, 1.5)
    return drum(TOP, width, 9) + clipped(top, f"M-60 {TOP - 10}H-22V{TOP + 3}H22V{TOP - 10}H60V0H-60Z")


def cap(fill=GOLD_TUBE, edge=GOLD_LINE):
    return drum(TOP + 10, 74, 12, fill, edge) + table_top(92)


def base(fill=GOLD_TUBE, edge=GOLD_LINE):
    step = drum(FOOT - 26, 104, 20, fill, edge) + ellipse(0, FOOT - 26, 52, 6, fill, edge, 1.5)
    return step + drum(FOOT - 42, 86, 14, fill, edge)


def marigold_column():
    shaft = rect(-29, TOP + 16, 58, 284, GOLD_TUBE, GOLD_LINE, 2)
    shaft += line("".join(f"M{x}-140V130" for x in (-19, -7, 7, 19)), GOLD_LINE, 1.6, opacity=0.5)
    coils = ""
    for i, y in enumerate(range(-126, 90, 52)):
        coil = f"M-31 {y}Q-4 {y + 34} 31 {y + 36}"
        coils += greenery(coil, 0.42, 22, seed=i) + strewn(coil, [(ORANGE_MARIGOLD, YELLOW_MARIGOLD)[i % 2]], 0.4, 15)
    return shaft + base() + along("M-42 154Q0 164 42 154", gem(4.5), 17) + cap() + coils


def painted_pot(colour):
    """100 wide and 84 high, standing on the origin."""
    d = "M-24 0C-62-14-58-60-22-68L-28-80H28L22-68C58-60 62-14 24 0Q0 5-24 0Z"
    paint = line("M-54-40Q0-22 54-40", IVORY, 17) + along("M-44-37Q0-23 44-37", gem(4.5, darker(colour, 0.1)), 14)
    paint += along("M-40-25Q0-12 40-25", path("M-5 0L0 11L5 0Z", GOLD), 11)
    paint += along("M-36-53Q0-42 36-53", circle(0, 0, 2.2, WHITE), 9)
    return solid(d, colour, ball, 2) + clipped(paint, d) + gleam("M-38-50Q-34-59-24-62", 4) + drum(-83, 60, 7)


def stacked_pots():
    pots = ((CRIMSON, 146, 1.06), (JADE, 62, 0.97), (SAFFRON, -15, 0.88), (ROSE, -85, 0.8))
    stack = "".join(place(painted_pot(colour), 0, y, size) for colour, y, size in pots)
    return drum(FOOT - 24, 96, 18) + stack + table_top(84)


def silk_drape():
    d = "M-42-146C-42-80-16-50-15-14C-18 40-46 90-52 152Q-36 166-22 158Q0 172 22 158Q36 166 52 152"
    d += "C46 90 18 40 15-14C16-50 42-80 42-146Z"

    def folds(colour, shift):
        return "".join(
            line(f"M{x}-146C{x} -80 {x / 3} -50 {x / 3} -14C{x / 3} 40 {x} 90 {x * 1.2} 162", colour, 5, opacity=0.55)
            for x in (-26 + shift, -4 + shift, 18 + shift, 36 + shift)
        )

    cloth = solid(d, PINK, tube, 2) + clipped(blurred(folds(ROSE, 0) + folds(WHITE, -9), 1.5), d)
    hem = line("M-50 148Q-36 160-22 153Q0 166 22 153Q36 160 50 148", GOLD, 6)
    bow = solid("M0 0C8 24 22 40 20 76L32 66L42 72C38 36 18 18 0 0Z", CRIMSON, width=1.6)
    bow += solid("M0 0C16-32 54-30 51-4C48 20 18 14 0 0Z", CRIMSON, width=1.6) + gleam("M18-12Q32-22 42-14", 3)
    swags = pearls("M-42-140Q0-84 42-140", 3.6) + pearls("M-40-126Q0-50 40-126", 3.6)
    knot = both_sides(bow) + place(posy((rose("#fff1d8"), jasmine())), scale=0.45)
    return cloth + hem + swags + cap() + place(knot, 0, -14)


def inlaid_marble():
    marble, edge = linear("#ecd6d0", (0.3, WHITE), (0.6, "#fff4ec"), "#d9b8b2", end=(1, 0)), "#ad827c"
    shaft = path("M-25-120H25L31 100H-31Z", marble, edge, 2)
    vine = "M0 76C22 50-22 30 0 2C22-26-20-46 0-80"
    inlay = line(vine, JADE, 2) + greenery(vine, 0.3, 27, JADE) + along(vine, place(rosette(), scale=0.36), 56)
    blade = path(PETAL, linear(PINK, WHITE), darker(PINK, 0.25), 1.3)
    calyx = "".join(place(blade, x, 0, 1.25, x * 1.3) for x in (-22, 22, -11, 11, 0))
    capital = path("M-40-148Q-38-120-24-108H24Q38-120 40-148Z", marble, edge, 2) + place(calyx, 0, -104)
    foot = base(marble, edge) + place(calyx, 0, 96, (1.05, -0.95)) + along("M-42 154Q0 164 42 154", gem(4, ROSE), 17)
    return shaft + inlay + foot + drum(90, 66, 8) + capital + drum(-108, 56, 8) + cap(marble, edge)


def lantern_tower():
    light = radial("#fffde8", "#ffd75e", SAFFRON, r=0.65)
    window = pointed_arch(23, 100)
    pane = path(window, light) + path(window, jali(TEAL, 0.85, 0.36)) + line(window, GOLD_TRIM, 4)
    tower = rect(-36, TOP + 16, 72, 284, tube("#168a9a"), outline(TEAL), 2) + place(pane, 0, -22) + place(pane, 0, 116)
    glow = "".join(circle(0, y, 52, radial((0, "#fff3a8", 0.5), (1, "#fff3a8", 0))) for y in (-66, 72))
    tassel = line("M0 0V22", GOLD_LINE, 1.5) + path("M0 20C9 30 7 40 0 42C-7 40-9 30 0 20Z", GOLD_PAINT, GOLD_LINE, 1.2)
    waist = drum(-12, 80, 14) + along("M-30-2Q0 6 30-2", gem(4, CRIMSON), 15)
    return tower + glow + waist + base() + both_sides(place(tassel, 45, TOP + 8)) + cap()


DESIGNS = (marigold_column, stacked_pots, silk_drape, inlaid_marble, lantern_tower)


def standing(pillar):
    return blurred(ellipse(7, FOOT - 2, 58, 13, "#5a3418", opacity=0.4), 4) + pillar

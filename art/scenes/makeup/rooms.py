"""The dressing room behind the bride, and the corner of it where colours are mixed."""

from kit.colours import (
    CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, PINK, WHITE, WINE, darker, lighter, outline, volume,
)
from kit.curves import along, rounded_box
from kit.ornaments import PETAL, beaded_border, buti, garland, jali, marigold, paisley, pearls, petals, solid
from kit.picture import HEIGHT, WIDTH, backdrop, cut
from kit.svg import (
    blurred, both_sides, circle, clipped, faded, line, linear, path, place, radial, rect, shadowed,
)

from ..bride.blooms import rose
from ..bride.gems import dangle
from ..bride.posies import greenery, mound
from ..bride.room import STONE, WOOD, lantern, urn
from ..bride.shades import MIXED_LIPSTICKS
from ..face_spa.things import platter
from ..shell.festive import diya, mandala
from .mixing import bottle, stopper

MIRROR = "M-326 680V350C-326 160-190 48 0 48S326 160 326 350V680"
DRAPE = "#f0a6c4"
COUNTER = 640
POPUP_LIFT = 40  # the popup stands this much above the window


def wall(light, dark):
    paint = radial(light, dark, centre=(0.5, 0.3), r=0.8)
    return rect(-384, 0, WIDTH, 1100, paint) + rect(-384, 0, WIDTH, 1100, jali(WHITE, 0.2, 0.8))


def lit_mirror():
    streaks = line("M-330 330L-60 30M-330 390L-10 30M120 40L340 260", WHITE, 22, opacity=0.35)
    glass = path(MIRROR + "Z", linear("#dff6f6", "#8fcfd6")) + clipped(streaks, MIRROR + "Z")
    frame = line(MIRROR, GOLD_LINE, 48) + line(MIRROR, "#f3cb68", 45) + line(MIRROR, "#7a4aa8", 35)
    halo = circle(0, 0, 30, radial((0, "#fff3b8", 0.95), (1, "#fff0a8", 0)))
    bulb = halo + circle(0, 0, 14, GOLD_PAINT, GOLD_LINE, 1) + circle(0, 0, 11, radial(WHITE, "#fff3b8"))
    return glass + shadowed(frame, 7, 4) + along(MIRROR, bulb, 66)


def drape():
    d = "M150 0C190 70 290 120 384 128V0Z"
    folds = "M210 0C250 50 310 84 384 92M280 0C306 30 340 50 384 54"
    shade = blurred(line(folds, darker(DRAPE), 10) + place(line(folds, "#ffe3ef", 8), -12, 10), 4)
    hem = beaded_border("M150 0C190 70 290 120 384 128", 9, beads=IVORY)
    return shadowed(path(d, DRAPE) + clipped(shade, d) + path(d, buti(WHITE, 0.6), opacity=0.5) + hem)


def counter():
    drawers = "".join(
        rect(x, y, 170, 84, volume(WOOD), GOLD_TRIM, 3, r=8) + circle(x + 85, y + 42, 7, GOLD_PAINT, GOLD_LINE, 1.5)
        for x in (-440, 270) for y in (COUNTER + 90, COUNTER + 190, COUNTER + 290)
    )
    return (
        rect(-384, COUNTER + 60, WIDTH, 330, darker(WOOD, 0.15)) + drawers
        + rect(-390, COUNTER, 780, 56, linear("#e9c9ae", STONE))
        + rect(-390, COUNTER + 56, 780, 16, STONE, "#c48f6c", 2)
    )


def swags(starts, span=128):
    return "".join(
        along(f"M{x} 2Q{x + span / 2} 56 {x + span} 2", place(marigold(), scale=0.4), 18) for x in starts
    )


def dressing_room():
    scent = shadowed(place(stopper(4) + bottle(4), 352, COUNTER - 8, 0.55), opacity=0.25)
    hangings = both_sides(place(dangle(150, place(lantern(), scale=0.8)), 354) + drape())
    return (
        wall("#57bfc0", "#1b7686") + lit_mirror() + counter() + place(urn(), -352, COUNTER + 36, 0.85) + scent
        + hangings + swags((-128, 0))
    )


def shelf(y):
    bracket = path("M0 0H44C40 22 14 16 10 44H0Z", GOLD_PAINT, GOLD_LINE, 1.5)
    plank = rect(-334, y - 6, 684, 12, "#d9a273", outline(WOOD), 1.5, r=4)
    plank += rect(-338, y + 4, 692, 17, volume(WOOD), outline(WOOD), 2, r=5)
    studs = along(f"M-322 {y + 12.5}H338", circle(0, 0, 2.6, "#f9d465"), 14)
    return shadowed(place(both_sides(place(bracket, -316, y + 18)), 8) + plank + studs, 5, 7, 0.3)


def niche(x, floor, colour):
    """Lined in a tint of the colour that stands in it."""
    d = "M-66 0V-104C-72-136-30-142 0-170C30-142 72-136 66-104V0"
    lining = path(d, radial(WHITE, lighter(colour, 0.72), r=0.7)) + path(d, jali(colour, 0.16, 0.4))
    depth = clipped(blurred(line(d, darker(colour), 16, opacity=0.35), 6), d)
    return place(lining + depth + line(d, GOLD_LINE, 10) + line(d, GOLD_TRIM, 8) + pearls(d, 2.4), x, floor)


def frieze():
    tile = rect(-22, -22, 44, 44, IVORY, "#d9a08c", 1.5) + place(petals("#5bb8bc", count=4), scale=0.62, turn=45)
    tile += place(petals(PINK, count=4), scale=0.5) + circle(0, 0, 4, GOLD_TRIM)
    return along("M-374 516H374", tile, 44) + line("M-384 493H384", GOLD_TRIM, 4)


def petal_dish():
    """Roses on a brass plate, with the petals that have fallen from it."""
    petal = solid(PETAL, "#f2699c", width=1.2)
    fallen = "".join(place(petal, x, y, 0.5, 7 * x) for x, y in ((-92, 22), (-74, 40), (84, 30), (100, 6), (62, 44)))
    roses = place(greenery(84) + mound([rose(PINK), rose(CRIMSON), rose("#fff0e8")], 8, 0.8), 0, -12, (0.6, 0.48))
    return fallen + platter(74, 30) + roses


def bench():
    cloth = rounded_box(-350, 590, 700, 440, 30)
    grain = "M-384 566Q-100 556 384 570M-384 700Q0 690 384 706M-384 860Q0 850 384 866"
    top = rect(-384, 544, WIDTH, 530, linear("#b9794c", "#dba672")) + line(grain, darker(WOOD), 2, opacity=0.3)
    top += rect(-390, 536, 780, 14, STONE, "#c48f6c", 2)
    mat = path(cloth, radial("#3fb0b0", "#17727f", r=0.75))
    mat += clipped(faded(place(mandala("#ffe08a"), 0, 820, (0.86, 0.6)), 0.36), cloth)
    hem = rounded_box(-330, 610, 660, 400, 16)
    border = line(hem, GOLD_TRIM, 38) + line(hem, WINE, 33) + along(hem, place(paisley(), scale=0.4, turn=90), 32)
    stands = place(platter(104, 36), -170, 920) + place(platter(96, 32), 219, 884)
    napkin = rounded_box(-100, 600, 228, 70, 30)
    rest = path(napkin, linear("#a83a7c", "#7c2260")) + path(napkin, buti(scale=0.55), opacity=0.5)
    rest += pearls(napkin, 3.4)
    lamps = "".join(place(diya(), x, y, 1.1) for x, y in ((-268, 690), (-190, 668)))
    flowers = place(petal_dish(), 236, 676) + along("M-30 960Q60 984 150 960", place(marigold(), scale=0.55), 30)
    return (
        top + shadowed(mat + border + beaded_border(cloth, 10)) + shadowed(stands + rest + flowers, 3, 3) + lamps
    )


def mixing_corner():
    spots = [(x, y) for y in (258, 448) for x in (-251, -91, 69, 229)]
    niches = "".join(niche(x, y, colour) for (x, y), colour in zip(spots, MIXED_LIPSTICKS))
    top = place(swags(range(-384, 384, 128)) + both_sides(place(garland(330, 0.42), 366)), 0, POPUP_LIFT)
    return wall("#ffdcd2", "#eea6a4") + frieze() + niches + shelf(448) + shelf(258) + top + bench()


def pictures():
    yield backdrop("makeup_bg", place(dressing_room(), WIDTH / 2))
    # Only the part that falls in the window is drawn, so that it does not rise behind a banner.
    in_window = clipped(place(mixing_corner(), WIDTH / 2), f"M0 {POPUP_LIFT}h{WIDTH}v{HEIGHT}H0Z")
    yield cut("makeup_lipbg", in_window, (WIDTH / 2, HEIGHT / 2), (WIDTH, HEIGHT + 2 * POPUP_LIFT))

"""The dressing room behind the bride, and the corner of it where colours are mixed."""

from kit.colours import GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, PINK, WHITE, darker, outline, volume
from kit.curves import along, oval, rounded_box
from kit.ornaments import beaded_border, buti, garland, jali, marigold, paisley, pearls
from kit.picture import HEIGHT, WIDTH, backdrop, cut
from kit.svg import (
    blurred, both_sides, circle, clipped, ellipse, faded, line, linear, path, place, radial, rect, shadowed,
)

from ..bride.blooms import rose
from ..bride.gems import dangle
from ..bride.posies import greenery, mound
from ..bride.room import STONE, WOOD, lantern, urn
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


def niche(x, floor):
    d = "M-66 0V-104C-72-136-30-142 0-170C30-142 72-136 66-104V0Z"
    depth = clipped(blurred(line(d, "#c98a78", 16, opacity=0.6), 6), d)
    return place(path(d, radial(WHITE, "#ffeedd", r=0.7)) + depth + line(d, "#e2b56a", 4), x, floor)


def bench():
    cloth = rounded_box(-350, 590, 700, 440, 30)
    grain = "M-384 566Q-100 556 384 570M-384 700Q0 690 384 706M-384 860Q0 850 384 866"
    top = rect(-384, 544, WIDTH, 530, linear("#b9794c", "#dba672")) + line(grain, darker(WOOD), 2, opacity=0.3)
    top += rect(-390, 536, 780, 14, STONE, "#c48f6c", 2)
    mat = path(cloth, radial("#3fb0b0", "#17727f", r=0.75)) + path(cloth, buti(WHITE, 0.9), opacity=0.16)
    border = along(rounded_box(-322, 618, 644, 384, 20), place(paisley("#2b95a0"), scale=0.4, turn=90), 34)
    coaster = ellipse(219, 884, 92, 26, GOLD_PAINT, GOLD_LINE, 2) + line(oval(219, 884, 78, 19), GOLD_LINE, 1.2)
    roses = place(greenery(90) + mound([rose(PINK), rose("#fff0e8")], 8, 0.8), 286, 606, 0.62)
    napkin = rounded_box(-100, 600, 228, 70, 30)
    rest = path(napkin, linear("#a83a7c", "#7c2260")) + path(napkin, buti(scale=0.55), opacity=0.5)
    rest += pearls(napkin, 3.4)
    return (
        top + shadowed(mat + beaded_border(cloth, 14)) + faded(border, 0.75)
        + shadowed(coaster + rest, 3, 3) + shadowed(roses)
    )


def mixing_corner():
    shelves = "".join("".join(niche(x, y) for x in (-251, -91, 69, 229)) + shelf(y) for y in (448, 258))
    top = place(swags(range(-384, 384, 128)) + both_sides(place(garland(330, 0.42), 366)), 0, POPUP_LIFT)
    return wall("#ffdcd2", "#eea6a4") + shelves + top + bench()


def pictures():
    yield backdrop("makeup_bg", place(dressing_room(), WIDTH / 2))
    # Only the part that falls in the window is drawn, so that it does not rise behind a banner.
    in_window = clipped(place(mixing_corner(), WIDTH / 2), f"M0 {POPUP_LIFT}h{WIDTH}v{HEIGHT}H0Z")
    yield cut("makeup_lipbg", in_window, (WIDTH / 2, HEIGHT / 2), (WIDTH, HEIGHT + 2 * POPUP_LIFT))

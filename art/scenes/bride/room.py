"""The dressing room: an arched alcove between curtains, with a mirror, a rail of dupattas and a low dais."""

from kit.colours import GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, WHITE, darker, outline, tube, volume
from kit.curves import along, oval
from kit.ornaments import buti, garland, jali, marigold, paisley, solid
from kit.picture import backdrop
from kit.svg import (
    blurred, both_sides, circle, clipped, faded, line, linear, path, place, radial, rect, shadowed,
)

from .blooms import rose
from .gems import bead, dangle
from .posies import greenery, mound
from .tailoring import drape

WOOD, CURTAIN, STONE = "#a9683f", "#d9708c", "#fbe6cf"
FLOOR = 800
ARCH = (
    "M-200 800V330C-226 296-206 250-170 244C-184 196-146 160-104 166C-100 120-50 104 0 56"
    "C50 104 100 120 104 166C146 160 184 196 170 244C206 250 226 296 200 330V800Z"
)


def wall():
    paper = (
        rect(-420, 0, 840, FLOOR, linear("#f7cfb4", "#eeb49c"))
        + rect(-420, 0, 840, FLOOR, buti(WHITE, 1.1), opacity=0.5)
    )
    panels = "".join(rect(x, 660, 76, 110, "#f9dcc4", "#cf9478", 2, r=8) for x in range(-410, 400, 92))
    return paper + rect(-420, 636, 840, 164, "#e8b094") + panels + rect(-420, 628, 840, 12, STONE, "#cf9478", 2)


def alcove():
    glow = radial("#bfeee4", "#5fb3b4", "#2f7f90", centre=(0.5, 0.42), r=0.68)
    depth = clipped(blurred(line(ARCH, "#174d60", 40, opacity=0.5), 14), ARCH)
    frame = line(ARCH[:-1], "#c48f6c", 34) + line(ARCH[:-1], STONE, 29) + along(ARCH[:-1], bead(4.5, "#eec170"), 17)
    recess = path(ARCH, glow) + path(ARCH, jali(WHITE, 0.2, 0.7)) + depth
    return place(recess + shadowed(frame, opacity=0.25), 0, -72, (1.2, 1.09))


def floor():
    joints = "".join(f"M{x} {FLOOR}L{x * 2.1} 1024" for x in range(-400, 401, 80))
    joints += "".join(f"M-420 {y}H420" for y in (826, 862, 912, 980))
    return (
        rect(-420, FLOOR, 840, 230, linear("#e0b9a0", "#fbe9d8")) + line(joints, "#c99c82", 1.6)
        + rect(-420, FLOOR - 8, 840, 12, STONE, "#c48f6c", 2)
    )


def dais():
    top = oval(12, 950, 262, 58)
    side = path("M-250 950V972C-250 1050 274 1050 274 972V950Z", GOLD_TUBE, "#94600f", 2)
    ring = along(oval(12, 950, 226, 45), place(paisley("#f3c9a0"), scale=(0.42, 0.24)), 34, follow=False)
    rug = path(top, radial("#f6d7c8", "#d98896", r=0.6), GOLD_TRIM, 6) + ring + line(oval(12, 950, 192, 34), IVORY, 2)
    return shadowed(side, 8, 4) + rug


def dressing_table():
    glass = "M-52 540V400C-60 360-20 350 0 318C20 350 60 360 52 400V540Z"
    gleams = clipped(line("M-60 470L60 370M-60 510L60 410", WHITE, 12, opacity=0.5), glass)
    mirror = (
        path(glass, linear("#eefaff", "#aed6e6"), GOLD_TRIM, 13) + gleams
        + along(glass, circle(0, 0, 2.6, IVORY), 12)
    )
    legs = both_sides(solid("M52 690H74C84 750 56 790 68 846H56C42 790 62 750 52 690Z", WOOD, width=2))
    drawer = (
        rect(-76, 632, 152, 66, volume(WOOD), outline(WOOD), 2, r=6)
        + rect(-60, 645, 120, 38, "none", GOLD_TRIM, 2, r=6)
    )
    scent = solid("M-46 618C-66 600-54 584-44 578V566H-34V578C-24 584-12 600-32 618Z", "#6cc9c4", width=1.5)
    casket = rect(4, 590, 56, 28, volume(CURTAIN), GOLD_TRIM, 3, r=8) + line("M4 601H60", GOLD_TRIM, 2)
    things = scent + place(bead(7), -39, 561) + casket + place(bead(4), 32, 602)
    slab = rect(-86, 618, 172, 16, STONE, "#c48f6c", 2, r=7)
    return shadowed(place(mirror, 0, 66) + legs + drawer + place(bead(7), 0, 664) + slab + things, opacity=0.25)


def dupatta_rail():
    posts = both_sides(rect(62, 450, 11, 396, tube(WOOD), outline(WOOD), 1.5) + place(bead(10), 67, 444))
    cloths = "".join(
        drape(f"M{x} 466C{x - 4} 560 {x} 640 {x - 5} {low}", f"M{x + 34} 466C{x + 38} 560 {x + 36} 640 {x + 42} {low}",
              colour, buti(IVORY, 0.4), trim=4)
        for x, low, colour in ((-56, 740, "#f2ae52"), (20, 720, "#a98ad6"), (-18, 770, "#e87fa0"))
    )
    return shadowed(posts + rect(-70, 464, 140, 9, GOLD_PAINT, "#94600f", 1.5) + cloths, opacity=0.25)


def urn():
    pot = path(
        "M-20 0C-8-14-44-40-30-68C-26-76-14-78-20-92H20C14-78 26-76 30-68C44-40 8-14 20 0Z", GOLD_TUBE, "#94600f", 2
    )
    return shadowed(
        pot + place(greenery(90) + mound([rose("#f79ab6"), rose("#fff0e8")], 8, 0.8), 0, -118, 0.56), opacity=0.25
    )


def curtain():
    d = "M262 0C270 160 320 300 386 372C370 460 366 560 372 800H430V0Z"
    folds = "M300 0C306 150 340 280 396 366M344 0C346 140 370 270 404 360M398 380C386 500 388 640 392 800"
    shade = blurred(line(folds, darker(CURTAIN), 12) + place(line(folds, "#ffc0d0", 9), -18, 0), 5)
    hem = line("M262 0C270 160 320 300 386 372C370 460 366 560 372 800", GOLD_TRIM, 7)
    return shadowed(path(d, CURTAIN) + clipped(faded(shade, 0.7), d) + path(d, buti(scale=0.7), opacity=0.6) + hem)


def lantern():
    body = "M0 0C4 14 26 20 24 44L16 80H-16L-24 44C-26 20-4 14 0 0Z"
    light = circle(0, 50, 70, radial((0, "#fff6c8", 0.9), (1, "#fff6c8", 0)))
    frame = line("M-24 44H24M-8 44L-6 80M8 44L6 80", "#b9791a", 2.5) + place(dangle(8, bead(5)), 0, 80)
    return light + path(body, linear(GOLD_TRIM, (0.5, "#fff6c8"), "#ffd070"), "#b9791a", 3) + frame


def pictures():
    swags = "".join(
        along(f"M{x} 4Q{x + 70} 76 {x + 140} 4", place(marigold(), scale=0.42), 19) for x in (-420, -280, 140, 280)
    )
    hangings = both_sides(place(dangle(90, lantern()), 290) + place(garland(50, 0.42), 140))
    room = (
        wall() + alcove() + floor() + both_sides(curtain()) + place(dressing_table(), -322) + place(dupatta_rail(), 330)
        + both_sides(place(urn(), 262, 900)) + dais() + hangings + swags
    )
    yield backdrop("dv_bg", place(room, 406))

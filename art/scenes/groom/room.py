"""The groom's chamber: a sandstone balcony over the palace roofs, shelves of turbans, and a carpet."""

from kit.colours import CRIMSON, GOLD_LINE, GOLD_TRIM, GOLD_TUBE, IVORY, WHITE, darker, outline, tube, volume
from kit.curves import along
from kit.ornaments import buti, garland, jali, marigold, paisley
from kit.picture import backdrop
from kit.svg import both_sides, circle, clipped, ellipse, line, linear, path, place, rect
from scenes.bride.gems import EMERALD, RUBY, bead, dangle
from scenes.bride.room import lantern
from scenes.shell.festive import cloud
from scenes.venue.garden import bush, palace

from . import turbans
from .body import AXIS
from .shading import SHADOW, cast_shadow, feathered, smudge

WALL, STONE, STONE_LINE, WOOD = "#7fa3cf", "#f6dcb8", "#c2926a", "#b98258"
LINING = "#8a6f9c"
FLOOR = 810
OPENING = (
    "M-190 810V270C-214 240-196 196-162 190C-172 140-134 108-98 112C-90 66-40 60 0 22"
    "C40 60 90 66 98 112C134 108 172 140 162 190C196 196 214 240 190 270V810Z"
)


def wall():
    paper = rect(-430, 0, 860, FLOOR, linear("#9dbbe0", WALL)) + rect(-430, 0, 860, FLOOR, jali(WHITE, 0.22, 0.8))
    return paper + rect(-430, 660, 860, 150, "#6488ba") + rect(-430, 650, 860, 14, STONE, STONE_LINE, 2)


def view():
    sky = rect(-220, 0, 440, FLOOR, linear("#7cc6e8", (0.45, "#bfe6ee"), (0.72, "#ffe6bf")))
    clouds = place(cloud(), -150, 240, 0.6) + place(cloud(), 170, 400, 0.55) + place(cloud(0.5), 130, 180, 0.5)
    roofs = both_sides(place(palace(), 160, 216))
    treetops = both_sides(place(bush(70, 44, "#8fcca0", seed=3), 60, 690) + place(bush(64, 44, "#74b58e"), 160, 684))
    baluster = path("M-7 0C-2 20-20 56-9 80L-11 100H11L9 80C20 56 2 20 7 0Z", tube(STONE), STONE_LINE, 1.5)
    rails = "".join(rect(-220, y, 440, 18, STONE, STONE_LINE, 2) for y in (688, 794))
    balcony = along("M-200 700H200", baluster, 36) + rails
    return clipped(sky + clouds + roofs + rect(-220, 680, 440, 130, "#5f9f7c") + treetops + balcony, OPENING)


def archway():
    edge = OPENING[:-1].replace("810", "780")
    frame = line(edge, STONE_LINE, 36) + line(edge, STONE, 31) + along(edge, place(paisley("#e9b88a"), scale=0.3), 24)
    shaft = rect(-19, 300, 38, 480, tube(STONE), STONE_LINE, 2) + line("M-9 310V770M0 310V770M9 310V770", STONE_LINE, 1)
    capital = (
        path("M-19 312L-32 280H32L19 312Z", GOLD_TUBE, GOLD_LINE, 1.5)
        + rect(-35, 270, 70, 12, STONE, STONE_LINE, 2, r=4)
    )
    base = (
        rect(-25, 764, 50, 16, GOLD_TUBE, GOLD_LINE, 1.5, r=7) + rect(-31, 780, 62, 38, tube(STONE), STONE_LINE, 2, r=3)
    )
    pillar = cast_shadow("M-16 300V800M16 300V800", 7) + shaft + capital + base
    return place(feathered(edge, SHADOW, 28, 0.4), 0, 4) + frame + both_sides(place(pillar, 196))


def floor():
    joints = "".join(f"M{x} {FLOOR}L{x * 2.1} 1024" for x in range(-400, 401, 80))
    tiles = (
        rect(-430, FLOOR, 860, 220, linear("#dcbf9f", "#f8e8d0"))
        + line(joints + "M-430 840H430M-430 886H430M-430 954H430", "#c7a482", 1.6)
    )
    carpet, border = "M-190 868H190L270 1014H-270Z", "M-178 878H178L246 1001H-246Z"
    weave = (
        path(carpet, linear("#3f7f96", "#55a0ac"), GOLD_TRIM, 4) + path(carpet, buti(IVORY, 0.6), opacity=0.4)
        + line(border, "#f0d9b0", 14) + along(border, circle(0, 0, 3.4, "#c9607a"), 13)
        + ellipse(0, 946, 150, 38, "#e9cfa4", GOLD_TRIM, 3)
        + ellipse(0, 946, 132, 31, "none", "#c9607a", 3, stroke_dasharray="1 8")
    )
    return tiles + cast_shadow(carpet, 5) + weave


def cabinet():
    """Three turbans on their stands, over a chest of drawers."""
    case = "M-62 850V350C-62 310-20 306 0 280C20 306 62 310 62 350V850Z"
    niche = "M-51 690V354C-51 322-16 318 0 297C16 318 51 322 51 354V690Z"
    shelves = ""
    hats = (
        turbans.safa("#f29ab0", IVORY, EMERALD), turbans.peta("#fff3dc", CRIMSON), turbans.peaked("#f5b455", CRIMSON),
    )
    for y, hat in zip((450, 570, 690), hats):
        stand = path("M-18 0Q-4-6-5-24H5Q4-6 18 0Z", GOLD_TUBE) + ellipse(0, -42, 30, 24, volume(darker(LINING, 0.35)))
        shelves += place(stand + place(hat, 0, -98, 0.16) + rect(-54, 0, 108, 8, GOLD_TRIM, GOLD_LINE, 1), 0, y)
    drawers = "".join(
        rect(-50, y, 100, 38, volume(WOOD), GOLD_TRIM, 2, r=5) + place(bead(5), 0, y + 19) for y in (708, 754, 800)
    )
    inside = path(niche, LINING) + clipped(feathered(niche, darker(LINING, 0.5), 18, 0.85), niche)
    wood = cast_shadow(case, 6) + path(case, volume(WOOD), outline(WOOD), 2)
    return wood + inside + line(niche, GOLD_TRIM, 2) + shelves + drawers


def dhol():
    """The wedding drum, on its side, with its sticks."""
    barrel = "M-44-34Q0-54 44-36C62-30 62 30 44 36Q0 54-44 34Z"
    cords = line("M-40-33L50-32L-34-20L55-12L-30 0L55 12L-34 20L50 32L-40 33", IVORY, 1.8)
    wood = path(barrel, linear("#e59a62", "#c4473f", "#7d2828"), outline(WOOD), 2)
    body = wood + clipped(line("M2-50Q22 0 2 50", GOLD_TRIM, 12) + cords, barrel)
    skin = ellipse(-44, 0, 20, 37, volume("#fbeed2"), GOLD_TRIM, 6) + ellipse(-45, 0, 7, 13, "#b98a62")
    tassels = along("M-14 24Q14 34 42 22", dangle(12, bead(4.5, RUBY)), 14, follow=False)
    sticks = "M-56 62L30 54M-40 52L40 68"
    shadow = smudge(0, 44, 72, 17, SHADOW, 0.4)
    return shadow + body + skin + tassels + line(sticks, outline(WOOD), 6) + line(sticks, STONE, 3.5)


def picture():
    swags = both_sides(
        "".join(along(f"M{x} 0Q{x + 55} 64 {x + 110} 0", place(marigold(), scale=0.4), 18) for x in (110, 220, 330))
    )
    hangings = both_sides(place(dangle(110, lantern()), 286) + place(garland(90, 0.4), 220))
    furniture = both_sides(place(cabinet(), 290)) + place(dhol(), 284, 888, 0.85)
    room = wall() + view() + floor() + archway() + furniture + hangings + swags
    return backdrop("boydressup_bg", place(room, AXIS))

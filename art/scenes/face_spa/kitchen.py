"""The little kitchen in which the fruit mask is mixed, and the bowls that come out of it."""

import random

from kit.colours import AQUA, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, ROSE, WHITE, darker, lighter, tube
from kit.curves import along, oval, rounded_box
from kit.ornaments import beaded_border, garland, gleam, jali, petals, rosette, solid
from kit.picture import cut, on_screen, prop
from kit.svg import blurred, both_sides, circle, clipped, ellipse, line, linear, path, pattern, place, rect
from scenes.wash import CHROME, CHROME_LINE, lifted

from .fruits import FRUITS, variant
from .room import WOOD, shelf
from .things import blob, bowl, bowl_back, bowl_front, paste, platter
from .tools import mask_brush

CHINA = "#2fb0c4"
WATER = "#8fdcff"
WATER_LINE = "#3c9ad0"
FRUIT_POINTS = ((142, 868), (347, 873), (599, 860), (151, 601), (368, 595), (622, 593))
SHELF_HEIGHTS = (782, 512)
SPOUT = (-66, -70)


def _niche(x, floor):
    d = "M-96 0V-120C-110-150-84-176-58-174C-48-200-16-196 0-216C16-196 48-200 58-174C84-176 110-150 96-120V0Z"
    back = path(d, linear("#f3cfa8", "#fff6e4")) + path(d, jali("#d9a878", 0.3, 0.5))
    depth = clipped(place(line(d, "#b9774a", 16, opacity=0.25), 5, 6), d)
    return place(back + depth + line(d, "#d99b6a", 9) + line(d, IVORY, 5), *on_screen(x, floor), (0.98, 0.92))


def _kitchen():
    wall = rect(0, 20, 768, 700, linear("#ffd9c4", "#f9bfa8")) + rect(0, 20, 768, 700, jali(WHITE, 0.3))
    tile = rect(1, 1, 62, 62, "#fbf8ee") + place(petals("#a9d6e2") + circle(0, 0, 6, "#f6cf7a"), 32, 32, 0.72)
    splashback = rect(0, 576, 768, 150, "#d3dfdc") + rect(0, 576, 768, 150, pattern(tile, 64, 64))
    splashback += beaded_border("M0 576H768", 12, "#6cbcc8", IVORY)
    niches = "".join(_niche(x, SHELF_HEIGHTS[i // 3]) for i, (x, _) in enumerate(FRUIT_POINTS))
    shelves = "".join(place(shelf(740), *on_screen(384, y)) for y in SHELF_HEIGHTS)
    grain = "M0 752Q200 742 380 754T768 748M0 800Q260 812 470 798T768 806M0 858Q160 846 400 860T768 852"
    top = rect(0, 716, 768, 204, linear("#d9a06a", (0.15, "#efc694"), "#f6d6aa"))
    top += line(grain, "#d9a06a", 2, opacity=0.6)
    drawer = solid(rounded_box(-116, 0, 232, 84, 12), "#5cbcb8", width=2)
    drawer += rect(-102, 12, 204, 60, "none", "#c9f1ea", 2, r=8) + place(rosette(), 0, 42, 0.6)
    drawers = rect(0, 930, 768, 130, "#2f8f94") + "".join(place(drawer, x, 956) for x in (132, 384, 636))
    edge = solid(rounded_box(-10, 914, 788, 28, 6), WOOD, width=2)
    shades = blurred(ellipse(164, 878, 84, 13, "#8a5228", opacity=0.4), 5)
    garlands = both_sides(place(garland(150, 0.55), 16, 30), 384)
    return wall + splashback + niches + shelves + top + drawers + edge + shades + garlands


def _mixing_bowl(part):
    return place(part, 0, -50, 1.16)


def _blender():
    guard = path("M-9 84C-12 96-27 96-28 118H-16Q-12 108-7 118H7Q12 108 16 118H28C27 96 12 96 9 84Z",
                 CHROME, CHROME_LINE, 2.5)
    shaft = rect(-7, 14, 14, 76, CHROME, CHROME_LINE, 2.5)
    body = solid("M-26-100C-26-128 26-128 26-100C26-74 19-66 23-40C28-14 22 4 12 22H-12C-22 4-28-14-23-40"
                 "C-19-66-26-74-26-100Z", ROSE, tube)
    band = path("M-25-18Q0-10 25-18L23-6Q0 2-23-6Z", GOLD_TUBE, GOLD_LINE, 1.5)
    buttons = rect(-10, -102, 20, 50, IVORY, darker(ROSE), 1.5, r=10)
    buttons += circle(0, -89, 6, AQUA, darker(AQUA), 1.5) + circle(0, -66, 6, GOLD_TRIM, GOLD_LINE, 1.5)
    return shaft + guard + body + band + buttons + gleam("M-18-104Q-18-86-15-74", 4)


def _whirring():
    shakes = both_sides(line("M-36-96Q-44-76-36-56M-48-90Q-54-76-48-62", WHITE, 4))
    return shakes + line("M-34 54Q0 72 34 54M-24 42Q0 54 24 42", WHITE, 4, opacity=0.8)


def jug(tilt=0):
    d = "M-66-70C-40-78 10-66 38-72C26-40 30-30 42-6C62 36 44 72 0 72H-10C-54 72-68 34-50-4C-38-30-38-50-66-70Z"
    handle = "M34-50C84-62 88 10 48 30"
    glass = path(d, linear((0, "#e6f8ff", 0.9), (0.3, WHITE, 0.9), (1, "#bfe6f7", 0.9), end=(1, 0)))
    level = max(-24, 0.9 * tilt - 54)
    water = rect(-120, level, 240, 130, linear(WATER, "#3fa9ea")) + rect(-120, level - 3, 240, 7, "#d6f4ff")
    water += "".join(circle(x, y, r, "none", WHITE, 1.4) for x, y, r in ((18, 14, 4), (28, 26, 2.5), (6, 10, 2)))
    water = place(water, turn=tilt)
    frieze = along("M-54 34Q-4 60 48 34", place(petals(IVORY, count=6) + circle(0, 0, 9, GOLD_TRIM), scale=0.28), 24)
    lip = "M-66-70C-40-78 10-66 38-72"
    return (
        line(handle, GOLD_LINE, 14) + line(handle, GOLD_PAINT, 10)
        + glass + clipped(water + frieze, d) + line(d, WATER_LINE, 3)
        + line(lip, GOLD_LINE, 8) + line(lip, "#f9d465", 5) + gleam("M-34-14Q-48 8-46 24", 6, 0.8)
    )


def _pouring_jug(tilt):
    """Tilts about its spout, which stays over the head of the stream."""
    return place(place(jug(tilt), -SPOUT[0], -SPOUT[1]), -88, 20, turn=-tilt)


def _stream(frame):
    if frame == 1:
        return solid("M24-76C8-72 0-52 0-38C0-26 14-26 14-38C14-52 18-62 26-68Z", WATER, width=2)
    water = path("M24-76C-6-68-18-10-20 62Q-8 70 4 62C0 0 6-54 26-66Z", tube(WATER), WATER_LINE, 2)
    ripples = line("M14-66C-4-44-9 0-10 56", WHITE, 3, stroke_dasharray="22 14", stroke_dashoffset=18 * frame)
    reach = 8 * frame
    drops = "".join(
        circle(-8 + side * (reach + dx), 56 - dy - reach / 2, r, lighter(WATER), WATER_LINE, 1.2)
        for side in (-1, 1) for dx, dy, r in ((6, 0, 4.5), (14, 12, 3))
    )
    return water + ripples + ellipse(-8, 63, 10 + reach, 7, "none", WHITE, 2.5) + drops


def _water():
    surface = ellipse(0, 0, 104, 31, linear((0, "#5cc0f2", 0.6), (0.5, "#c9f1ff", 0.25)), WATER_LINE, 1.5)
    return place(surface + line(oval(0, 0, 66, 18) + oval(0, 0, 32, 8), WHITE, 2, opacity=0.7), 0, 6)


def _mix(fruit, stage):
    """From lumpy juice at stage 1 to a smooth paste at stage 4."""
    if stage == 4:
        return place(paste(fruit.colour), 0, -13, 1.16)
    colour = lighter(fruit.colour, 0.45 - 0.14 * stage)
    chance = random.Random(stage)
    whirl = line("M-84 0C-70-26 70-28 80-2C70 22-50 22-52 0C-44-14 40-14 42 0C36 10-16 10-18 0", WHITE, 3, opacity=0.55)
    lumps = "".join(
        place(fruit.piece, x + chance.uniform(-8, 8), chance.uniform(-16, 8), 0.75 - 0.18 * stage, 70 * x)
        for x in (-70, 64, -34, 30, 0)
    )
    puddle = blob(105, 32, [chance.uniform(0.96, 1.04) for _ in range(14)])
    juice = solid(puddle, colour, width=1.5) + place(whirl, scale=(1 if stage % 2 else -1, 1))
    return place(juice + lumps, 0, -6)


def _fruit_bowl():
    strawberry, orange, grapes, kiwi, bananas, _ = FRUITS
    heap = place(bananas.heap, 26, -62, 0.85) + place(grapes.heap, -58, -36, 0.72) + place(orange.heap, 20, -18, 0.8)
    heap += place(kiwi.piece, 68, -2, 0.85) + place(strawberry.heap, -34, 6, 0.55)
    return place(bowl(CHINA, heap), 0, 6, 0.76)


def _finished_bowl(fruit):
    return bowl(CHINA, paste(fruit.colour) + place(fruit.piece, -56, -12, 1.05))


def _carried_bowl(fruit):
    """The bristles of its brush are at (50, -50)."""
    contents = paste(fruit.colour) + place(fruit.piece, -56, -12, 1.05)
    brush = place(mask_brush(fruit.colour), 50, -50, 0.8, 38)
    return place(bowl_back(CHINA) + contents, -12, 4, 0.66) + brush + place(bowl_front(CHINA), -12, 4, 0.66)


def _fruit_pictures(number, fruit):
    x, y = FRUIT_POINTS[number - 1]
    # The third fruit stands next to the close button.
    half_width = 72 if number == 3 else 86
    plate = place(platter(half_width, 22), 0, 46) + lifted(fruit.heap)
    standing = place(lifted(plate), *on_screen(x, SHELF_HEIGHTS[(number - 1) // 3] + 70))
    yield cut(f"spa_mask_panelfruit{number}", standing, (x, y), (2 * half_width + 12, 200))
    yield prop(f"spa_fruit_pieces{number}", lifted(fruit.piece), (78, 82))
    for stage in range(1, 5):
        yield prop(f"spa_fruitmix_{number}_{stage}", _mix(fruit, stage), (228, 110))
    yield prop(f"spa_panel_item_9{number}", lifted(place(_finished_bowl(fruit), 0, 6, 0.76)), (172, 204))
    yield prop(f"spa_move_item_9{variant(number)}", lifted(_carried_bowl(fruit)), (172, 176))


def pictures():
    yield cut("spa_maskpopupbg", _kitchen(), (384, 484), (768, 1032))
    yield prop("spa_panel_item_9", lifted(_fruit_bowl()), (172, 204))
    yield prop("spa_bowlback", _mixing_bowl(bowl_back(CHINA)), (248, 196))
    yield prop("spa_bowlfront", _mixing_bowl(bowl_front(CHINA)), (248, 196))
    yield prop("spa_water_inbowl", _water(), (214, 80))
    yield prop("spa_blender", lifted(_blender()), (96, 256))
    yield prop("spa_blender_use_intersect", place(_blender(), turn=12), (116, 256))
    yield prop("spa_blender_use", place(_blender() + _whirring(), turn=12), (144, 256))
    yield prop("spa_wtr_jug", lifted(jug()), (170, 166))
    for frame, tilt in enumerate((38, 56, 70), 1):
        yield prop(f"spa_waterjug_ani_{frame}", _pouring_jug(tilt), (200, 230))
        yield prop(f"spa_waterfall_ani_{frame}", _stream(frame), (110, 160))
    for number, fruit in enumerate(FRUITS, 1):
        yield from _fruit_pictures(number, fruit)

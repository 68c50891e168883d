"""The tools of the back massage, and its gauge. Each is drawn around the origin."""

from kit.colours import (
    CREAM, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, JADE, ROSE, SAFFRON, WINE, darker, tube,
)
from kit.curves import along, rounded_box, smooth
from kit.ornaments import gem, gleam, leaf, paisley, rosette, solid
from kit.svg import circle, clipped, ellipse, line, linear, path, place, radial, rect
from scenes.controls.pointers import glove, glove_flower
from scenes.wash import CHROME, CHROME_LINE

from .figure import bangle
from .furnishings import frangipani, lotus
from .treatments import TURMERIC, hot_stone

CANE = "#d9a05b"


def spray():
    """A can of soothing spray. Its nozzle is at (-22, -110)."""
    can = "M-38-52H38V108Q0 122-38 108Z"
    label = "M-38-18Q0-8 38-18V74Q0 86-38 74Z"
    plus = path("M-6-18H6V-6H18V6H6V18H-6V6H-18V-6H-6Z", JADE, darker(JADE), 2)
    leaves = "".join(place(leaf(), 0, 68, 0.42, turn) for turn in (112, -112))
    return (
        rect(-23, -115, 14, 10, ROSE, WINE, 2, r=3)
        + solid("M-13-94V-116Q-13-123-5-123H7Q14-123 14-116V-94Z", "#f3f6fa", tube, 2.2)
        + rect(-19, -97, 38, 13, GOLD_TUBE, GOLD_LINE, 2, r=4)
        + path("M-37-52C-37-76-22-86 0-86C22-86 37-76 37-52Z", CHROME, CHROME_LINE, 2.5)
        + solid(can, JADE, tube)
        + path(label, tube(CREAM), GOLD_TRIM, 3)
        + leaves
        + place(plus, 0, 22)
        + along("M-30-30Q0-22 30-30", circle(0, 0, 2.4, IVORY), 8.5)
        + along("M-30 91Q0 100 30 91", circle(0, 0, 2.4, IVORY), 8.5)
        + path("M-41-56Q0-50 41-56V-47Q0-40-41-47Z", GOLD_TUBE, GOLD_LINE, 2)
        + path("M-40 104Q0 116 40 104V111Q0 125-40 111Z", GOLD_TUBE, GOLD_LINE, 2)
        + gleam("M-27-34V92", 5, 0.45)
    )


def paste_bowl():
    """An enamelled bowl heaped with turmeric paste."""
    bowl = "M-72-18C-72 26-42 46 0 46C42 46 72 26 72-18Z"
    heap = "M-62-18C-54-36-34-34-26-44C-16-56 0-50 4-62C22-56 24-46 32-42C46-38 58-32 62-18C40 0-40 0-62-18Z"
    return (
        path("M-28 40L-38 53Q0 61 38 53L28 40Z", GOLD_TUBE, GOLD_LINE, 2)
        + solid(bowl, CRIMSON, tube)
        + along("M-54 12Q0 38 54 12", place(paisley(GOLD_TRIM), scale=0.34), 21)
        + ellipse(0, -18, 72, 19, WINE, GOLD_LINE, 8)
        + ellipse(0, -18, 72, 19, "none", GOLD_PAINT, 5)
        + path(heap, radial("#ffec8f", TURMERIC, centre=(0.35, 0.3), r=0.7), "#c98410", 2)
        + line("M-26-42Q0-30 26-42M-46-26Q0-10 44-28", "#d99512", 2.2)
        + gleam("M-18-47Q-10-52-3-53M-46-31Q-40-35-33-36", 3.5, 0.8)
    )


def mask_brush():
    """A flat brush whose loaded tip is at (-30, -80)."""
    bristles = "M-17-42C-24-60-30-78-29-96Q0-110 29-96C30-78 24-60 17-42Z"
    dipped = "M-34-112H34V-76Q24-64 16-76Q8-60-2-74Q-12-64-18-76Q-26-68-34-78Z"
    hairs = "".join(f"M{x} -42L{x * 1.9} -104" for x in range(-12, 13, 4))
    return place(
        solid("M-13-18C-7 10-14 60-9 96Q0 110 9 96C14 60 7 10 13-18Z", "#b5622f", tube, 2.5)
        + line("M-10 66H10M-10 74H10", GOLD_TRIM, 3.5)
        + path(bristles, linear(IVORY, "#dcb98a"))
        + clipped(path(dipped, linear("#ffe36e", TURMERIC)) + line(hairs, "#b9822c", 1.2, opacity=0.6), bristles)
        + line(bristles, "#a8701c", 2.2)
        + path("M-19-46H19L14-14H-14Z", GOLD_TUBE, GOLD_LINE, 2)
        + place(gem(6), 0, -30),
        turn=-21,
    )


def stone_basket():
    basket = "M-108-6C-104 40-80 64 0 64C80 64 104 40 108-6C60 20-60 20-108-6Z"
    weave = "".join(
        along(f"M{-112 + 9 * (row % 2)} {4 + 12 * row}C-60 {30 + 12 * row} 60 {30 + 12 * row} 112 {4 + 12 * row}",
              rect(-9, -5, 18, 10, linear("#f3c98a", CANE), darker(CANE), 1.2, r=5), 19)
        for row in range(5)
    )
    stones = "".join(
        place(hot_stone(number), x, y, 0.78, turn)
        for number, x, y, turn in ((1, -30, -36, -12), (2, 36, -32, 14), (3, -58, -6, -6), (4, 12, -2, 4))
    )
    rim = "M-108-6C-60 20 60 20 108-6"
    return (
        ellipse(0, -6, 108, 24, darker(CANE, 0.5), darker(CANE), 7)
        + stones
        + path(basket, darker(CANE))
        + clipped(weave, basket)
        + line(basket, darker(CANE, 0.45), 2.5)
        + line(rim, darker(CANE, 0.45), 13)
        + along(rim, place(ellipse(0, 0, 8, 4, "#f3c98a", darker(CANE), 1), turn=-35), 9)
        + place(frangipani(), 76, -8, 0.72, 15)
    )


def open_hand():
    """The hint's gloved hand, laid flat."""
    d = smooth(
        [(-24, 96), (-26, 66), (-46, 42), (-62, 14), (-76, -8), (-68, -19), (-52, -8), (-36, 12), (-36, 12),
         (-36, -26), (-41, -78), (-32, -90), (-22, -79), (-15, -30), (-15, -30), (-12, -90), (-1, -102), (9, -90),
         (9, -30), (9, -30), (19, -80), (30, -90), (38, -77), (31, -22), (31, -22), (47, -54), (58, -60), (63, -48),
         (50, -6), (46, 34), (32, 68), (31, 96), (4, 101)],
        closed=True,
    )
    bangles = "".join(place(bangle(62, colour), 3, y, turn=90) for y, colour in ((78, CRIMSON), (87, GOLD_TRIM)))
    return glove(d) + place(glove_flower(), 5, 22, 2) + bangles


def gauge():
    """An upright frame around the trough that `gauge_fill` fills."""
    frame = rounded_box(-30, -182, 60, 364, 30)
    return (
        path(frame, GOLD_TUBE, GOLD_LINE, 3)
        + along(rounded_box(-23.5, -175, 47, 350, 24), circle(0, 0, 2.2, IVORY), 9)
        + rect(-17, -166, 34, 332, linear("#4a0a20", WINE, end=(1, 0)), GOLD_LINE, 2, r=17)
        + place(lotus(), 0, -196, 0.8)
        + place(rosette(), 0, 192, 0.8)
    )


def gauge_fill():
    return rect(-15, -164, 30, 328, linear("#7be08a", "#ffe36e", SAFFRON), r=15) + gleam("M-6-150V150", 5)

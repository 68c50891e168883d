"""The bride from above, face down with her cheek on a pillow, in a towel that is folded down from her back."""

from kit.colours import (
    CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, JADE, SKIN, SKIN_DEEP, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, WHITE,
    WINE, darker, outline,
)
from kit.curves import along, smooth
from kit.ornaments import buti, inner_shade, solid
from kit.svg import blurred, both_sides, circle, clipped, ellipse, faded, line, masked, path, place, radial, rect
from scenes.bride.spa import ROBE, ROBE_SHADE, TURBAN, towelling
from scenes.wash import woven_band

from .head import head, head_outline

SPINE = 396
SHADOW = "#06343c"
GLOW = "#ffe2c2"


def _symmetric(half):
    return smooth(half + [(-x, y) for x, y in reversed(half)], closed=True)


# Right halves, measured from the spine. The skin runs over the shoulder, down the arm and back up to the armpit.
_SHOULDER = [(44, 220), (41, 280), (54, 312), (96, 334), (138, 349), (168, 374), (184, 422)]
_ARM = [
    (194, 484), (208, 556), (226, 614), (240, 668), (243, 735), (240, 806), (246, 850), (252, 900), (243, 950),
    (226, 958), (208, 936), (203, 900), (188, 904), (188, 868), (202, 816), (190, 740), (175, 672), (169, 630),
    (151, 556), (137, 480), (134, 452), (134, 452),
]
_OPENING = [(134, 452), (128, 514), (122, 582), (118, 646), (102, 716), (62, 764), (22, 778)]
BODY = _symmetric(_SHOULDER + _ARM + _OPENING[1:])
_HEM_HALF = [(x + 11, y + 9) for x, y in _OPENING[:-1]]
_HEM = smooth(_HEM_HALF + [(0, 793)] + [(-x, y) for x, y in reversed(_HEM_HALF)])
_WRAP = _symmetric([(140, 440), (166, 520), (180, 640), (204, 760), (214, 900), (196, 1060)])
_SKIN_PAINT = radial(SKIN_LIGHT, (0.5, "#f3bf94"), SKIN, centre=(-50, 440), r=400, absolute=True)


def skin(d, paint, modelling="", depth=16):
    """A limb in the shape `d`, with its soft lights and shades kept inside."""
    return path(d, paint) + clipped(modelling, d) + inner_shade(d, SKIN_DEEP, depth, 0.5) + line(d, SKIN_LINE, 3)


def bangle(length, colour):
    """Seen edge on across a wrist, upright about the origin."""
    d = f"M0 {-length / 2}Q11 0 0 {length / 2}"
    return line(d, outline(colour), 9) + line(d, colour, 6) + along(d, circle(0, 0, 1.4, IVORY), 7)


def _bangles():
    colours = (GOLD_TRIM, CRIMSON, JADE, CRIMSON, GOLD_TRIM)
    return "".join(place(bangle(44 + 2 * i, c), 221, 812 - 8.5 * i, turn=-90) for i, c in enumerate(colours))


def _posed(drawing):
    """From portrait space to her pillow."""
    return place(place(drawing, -50, -600), 2, 254, 0.47, -7)


def _body():
    hollows = line("M0 350C-2 440 2 600 0 770", SKIN_SHADE, 12, opacity=0.42) + both_sides(
        line("M52 404Q42 446 70 486", SKIN_SHADE, 11, opacity=0.34)
        + line("M134 452Q130 426 136 404", SKIN_SHADE, 10, opacity=0.45)
        + line("M122 520Q92 610 84 700", SKIN_SHADE, 22, opacity=0.25)
        + ellipse(206, 640, 13, 8, SKIN_SHADE, opacity=0.55)
    )
    lights = both_sides(
        place(ellipse(0, 0, 30, 22, GLOW, opacity=0.5), 84, 426, turn=24)
        + place(ellipse(0, 0, 26, 14, GLOW, opacity=0.9), 146, 382, turn=48)
        + line("M163 456L186 576M207 676L215 750", GLOW, 14, opacity=0.6)
        + line("M30 540Q34 630 28 700", GLOW, 20, opacity=0.45)
    )
    fingers = "M203 900L205 880M218 916L219 949M229 918L231 957M240 916L242 950"
    creases = line("M0 440V680", SKIN_DEEP, 2, opacity=0.25) + both_sides(
        line("M134 452Q132 440 133 430M198 638Q207 644 216 635" + fingers, SKIN_LINE, 2.2, opacity=0.55)
    )
    under_head = faded(place(_posed(head_outline(SKIN_DEEP)), 8, 20), 0.8)
    return skin(BODY, _SKIN_PAINT, blurred(lights, 9) + blurred(hollows + under_head, 6) + creases, 12)


def _wrap():
    folds = "M-166 640C-160 780-80 836 20 834M168 660Q160 760 100 812M-184 770Q-140 880 0 900M186 780Q160 860 70 880"
    return towelling(_WRAP, TURBAN, darker(TURBAN, 0.14), folds)


def _hem():
    """The towel's turned-down edge. Its ends go under her arms."""
    roll = line(_HEM, outline(ROBE_SHADE), 33) + line(_HEM, ROBE, 28) + woven_band(_HEM, width=11)
    arms = both_sides(path(smooth([(134, 380), (184, 380)] + _ARM, closed=True), "#000", "#000", 3))
    return masked(blurred(line(_HEM, WINE, 42, opacity=0.3), 4) + roll, rect(-300, 452, 600, 500, WHITE) + arms)


def _pillow():
    d = "M-186 46C-100 14 100 14 186 46C202 130 202 270 188 346C100 370-100 370-188 346C-202 270-202 130-186 46Z"
    tassel = solid("M0 0L-9 26Q0 31 9 26Z", GOLD_TRIM, width=1.5) + circle(0, 2, 6, GOLD_PAINT, GOLD_LINE, 1.5)
    dents = both_sides(line("M174 58Q152 72 134 98M190 210Q166 206 146 214M176 334Q150 308 118 294", WINE, 7))
    hollow = _posed(head_outline("#4a0018")) + path(BODY, "#4a0018")
    return (
        blurred(place(path(d, SHADOW, opacity=0.4), 4, 7), 6)
        + both_sides(place(tassel, 187, 45, turn=-125) + place(tassel, 189, 347, turn=-60))
        + path(d, radial("#ee5577", CRIMSON, r=0.7))
        + path(d, buti(scale=0.7), opacity=0.7)
        + inner_shade(d, WINE, 18, 0.7)
        + clipped(faded(blurred(dents, 3), 0.6) + faded(blurred(place(hollow, 2, 5), 9), 0.75), d)
        + line(d, GOLD_LINE, 9)
        + line(d, GOLD_TRIM, 6)
        + along(d, circle(0, 0, 1.8, IVORY), 9)
    )


def bride():
    return place(
        faded(blurred(place(path(BODY, SHADOW) + path(_WRAP, SHADOW), 7, 8), 8), 0.4)
        + _pillow()
        + _wrap()
        + clipped(faded(blurred(place(path(BODY, WINE), 3, 4), 6), 0.45), _WRAP)
        + _body()
        + _hem()
        + both_sides(_bangles())
        + _posed(head()),
        SPINE,
    )

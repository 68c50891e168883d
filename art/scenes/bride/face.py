"""The bride's face, neck and shoulders.

They are drawn in portrait space: x = 0 runs down the middle of her face, and y is the screen's own in
the close-ups. A paired feature is drawn once, on the right, and mirrored.
"""

from kit.colours import (
    HAIR, HAIR_LINE, SKIN, SKIN_DEEP, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, WHITE,
    darker, lighter,
)
from kit.ornaments import inner_shade
from kit.picture import WIDTH
from kit.svg import (
    blurred, both_sides, circle, clipped, ellipse, faded, line, linear, path, place, radial,
)

from .shades import LENSES, LIPSTICKS

FACE = (
    "M0 220C120 220 196 300 196 440C196 530 168 610 92 672C56 702 26 714 0 714"
    "S-56 702-92 672C-168 610-196 530-196 440C-196 300-120 220 0 220Z"
)
EAR = "M182 452C206 424 228 446 220 484C216 506 208 516 206 530C204 550 182 552 174 538Z"
EYE = "M50 464C58 426 86 409 116 409C140 409 158 422 169 438C158 464 134 478 106 478C84 478 66 470 50 464Z"
LEFT_EYE = (
    "M-50 464C-58 426-86 409-116 409C-140 409-158 422-169 438C-158 464-134 478-106 478C-84 478-66 470-50 464Z"
)
UPPER_LID = "M50 464C58 426 86 409 116 409C140 409 158 422 169 438"
LOWER_LID = "M169 438C158 464 134 478 106 478C84 478 66 470 50 464"
BROW = (
    "M49 358C72 345 100 339 124 343C148 347 166 361 177 380"
    "C162 365 144 356 123 354C100 352 76 358 52 368Q43 366 49 358Z"
)
LIPS = (
    "M-62 591C-46 595-30 585-15 584Q-6 584 0 590Q6 584 15 584C30 585 46 595 62 591"
    "C54 620 32 643 0 643S-54 620-62 591Z"
)
SHOULDERS = (
    "M-68 640C-62 700-60 736-84 762C-112 790-166 802-208 826C-286 862-310 930-316 1100H316"
    "C310 930 286 862 208 826C166 802 112 790 84 762C60 736 62 700 68 640Z"
)
IRIS = (104, 442)

SKIN_PAINT = radial(
    "#fcd9b6", (0.4, SKIN_LIGHT), (0.8, SKIN), (1, "#e2a174"), centre=(-20, 460), r=290, absolute=True
)
BODY_SKIN = "#f3bf94"


def close_up(drawing):
    """Portrait space as a screen drawing."""
    return place(drawing, WIDTH / 2)


def throat():
    """The shading of the neck and collarbones, to clip to a body."""
    under_chin = path("M-90 640H90V712C50 762-40 768-90 700Z", SKIN_DEEP, opacity=0.75)
    collarbone = line("M24 830C56 816 100 826 140 826", SKIN_SHADE, 7, opacity=0.5)
    light = line("M32 817C62 804 100 813 130 814", SKIN_LIGHT, 9) + ellipse(214, 884, 26, 22, SKIN_LIGHT)
    return blurred(under_chin, 9) + blurred(both_sides(light + collarbone), 4.5)


def shoulders():
    skin = path(SHOULDERS, BODY_SKIN) + inner_shade(SHOULDERS, SKIN_SHADE, 20) + clipped(throat(), SHOULDERS)
    return skin + line(SHOULDERS, SKIN_LINE, 3)


def ears():
    fold = line("M198 462C208 450 215 464 211 482C209 494 200 498 198 510", SKIN_LINE, 3, opacity=0.6)
    return both_sides(path(EAR, "#eaab7e", SKIN_LINE, 3) + fold)


def nose():
    shade = (
        line("M24 440Q13 484 24 524", SKIN_DEEP, 9, opacity=0.3)
        + line("M-26 440Q-17 466-17 490", SKIN_DEEP, 8, opacity=0.13)
        + ellipse(2, 548, 22, 9, SKIN_DEEP, opacity=0.5)
        + line("M-3 470V508", WHITE, 7, opacity=0.3)
        + ellipse(-3, 527, 9, 7, WHITE, opacity=0.55)
    )
    wing = line("M22 531Q27 539 21 544", SKIN_LINE, 2.2, opacity=0.4)
    nostril = path("M7 547Q13 541 18 544Q13 545 7 547Z", SKIN_LINE, SKIN_LINE, 2.5)
    return blurred(shade, 4) + both_sides(wing + nostril) + line("M-7 547Q0 552 7 547", SKIN_LINE, 2.2, opacity=0.7)


def brows():
    return both_sides(path(BROW, linear("#6b4040", (0.3, HAIR), HAIR, end=(1, 0))))


def _modelling():
    hollows = ellipse(92, 414, 56, 22, SKIN_SHADE, opacity=0.3) + ellipse(118, 536, 52, 34, "#f8837c", opacity=0.32)
    apples = place(ellipse(0, 0, 30, 9, WHITE, opacity=0.3), 122, 502, turn=-12)
    chin = ellipse(0, 655, 26, 6, SKIN_DEEP, opacity=0.5) + ellipse(-4, 682, 22, 10, WHITE, opacity=0.25)
    forehead = ellipse(-14, 326, 60, 26, WHITE, opacity=0.18)
    return inner_shade(FACE, SKIN_SHADE, 18, 0.45) + blurred(both_sides(hollows + apples) + chin + forehead, 9)


def bare_face():
    """Skin, nose and brows, with holes for the eyes."""
    skin = clipped(path(FACE, SKIN_PAINT) + _modelling(), FACE + EYE + LEFT_EYE)
    crease = line("M58 428C74 400 112 388 150 406", SKIN_LINE, 2.2, opacity=0.5)
    rims = line(LOWER_LID, "#6b3532", 2.8) + line(UPPER_LID, HAIR_LINE, 4.5)
    return skin + line(FACE, SKIN_LINE, 3) + both_sides(crease + rims) + nose() + brows()


def eye_whites():
    white = linear("#cdb9bd", (0.4, "#fbf5f2"), WHITE)
    return both_sides(path(EYE, white, "#efe2df", 5) + ellipse(54, 461, 6, 6, "#f0a8a0"))


def iris(colour):
    """Around the origin, 74 across."""
    paint = radial(lighter(colour, 0.45), (0.5, colour), darker(colour, 0.7), centre=(0.5, 0.78), r=0.72)
    fibres = circle(0, 0, 25, stroke=lighter(colour, 0.5), width=11, stroke_dasharray="1.3 5", opacity=0.35,
                    stroke_linecap="butt")
    return (
        circle(0, 0, 35.5, paint, darker(colour, 0.75), 3) + fibres + circle(0, -1, 17, "#160a08")
        + path("M-35-6A35 35 0 0 1 35-6Q0-30-35-6Z", "#160a08", opacity=0.45)
        + circle(-12, -12, 8.5, WHITE) + circle(14, 14, 4, WHITE, opacity=0.9)
    )


def irises(colour=LENSES[0]):
    x, y = IRIS
    one = place(iris(colour), scale=1.12)
    return clipped(place(one, x, y) + place(one, -x, y), EYE + LEFT_EYE)


def lash(x, y, reach, rise, width=6):
    """One curled hair from (x, y)."""
    bend = f"{x + reach * 0.85} {y - rise * 0.2}"
    d = f"M{x - width / 2} {y}Q{bend} {x + reach} {y - rise}Q{x + reach * 0.8} {y + 3} {x} {y + width * 0.8}Z"
    return path(d, HAIR_LINE, HAIR_LINE, 1)


def natural_lashes():
    liner = path(
        "M47 466C54 422 84 403 116 403C142 403 158 420 184 421C180 431 175 437 168 442"
        "C156 424 140 413 116 413C86 413 62 428 47 466Z",
        HAIR_LINE,
    )
    return both_sides(liner + lash(160, 420, 19, 15) + lash(147, 412, 16, 16) + lash(133, 406, 12, 15))


def lips(colour=LIPSTICKS[0]):
    deep = darker(colour, 0.45)
    paint = linear(darker(colour, 0.14), (0.42, darker(colour, 0.06)), (0.7, lighter(colour, 0.14)), colour)
    smile = "M-61 592C-42 603-18 600 0 603C18 600 42 603 61 592C46 613 24 623 0 623S-46 613-61 592Z"
    teeth = "M-50 598C-34 604-14 602 0 604C14 602 34 604 50 598C40 612 20 618 0 618S-40 612-50 598Z"
    gloss = line("M-22 629Q-10 634 4 633", WHITE, 4.5, opacity=0.6) + line("M-23 591L-14 589", WHITE, 3, opacity=0.4)
    enamel = linear("#dcc0bc", (0.25, "#fffaf6"), (0.75, "#fffaf6"), "#dcc0bc", end=(1, 0))
    corner = line("M57 595Q61 593 63 590", deep, 2.6)
    dimple = blurred(line("M61 584Q68 585 69 593", SKIN_DEEP, 3, opacity=0.55), 1.4)
    return (
        path(LIPS, paint, darker(colour, 0.22), 1.4) + path(smile, deep, deep, 1.5) + path(teeth, enamel)
        + blurred(gloss, 1.1) + both_sides(dimple + corner)
    )


def open_eyes():
    return eye_whites() + irises() + both_sides(line(LOWER_LID, "#6b3532", 2.8)) + natural_lashes()


def closed_eyes():
    """Lids that hide the open eyes beneath them."""
    lid = path(EYE, linear("#eab088", (0.45, "#f8cca4"), "#f0b88e"), "#f2bd94", 9)
    edge = "M48 456C74 478 136 484 174 442C168 458 150 480 112 482C84 483 62 472 48 456Z"
    hairs = lash(158, 457, 24, -8) + lash(146, 466, 20, -14) + lash(131, 472, 15, -17) + lash(114, 475, 9, -17)
    sheen = blurred(ellipse(104, 440, 28, 11, WHITE, opacity=0.25), 5)
    return both_sides(blurred(lid, 1.2) + sheen + path(edge, HAIR_LINE, HAIR_LINE, 2) + hairs)


def head():
    """Ears and face with no make-up and no lashes."""
    return ears() + eye_whites() + irises() + bare_face() + lips()


def hairline_shadow(d):
    """The soft shadow that hair or cloth of outline `d` casts on her face."""
    return clipped(faded(blurred(place(path(d, SKIN_LINE), 0, 9), 6), 0.45), FACE)

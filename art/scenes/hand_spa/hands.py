"""The two hands with their henna and jewellery, and the mud that the soap takes off."""

from kit.colours import (
    CRIMSON, GOLD_LINE, GOLD_TRIM, GOLD_TUBE, JADE, SILK_PAINT, SKIN, SKIN_DEEP, SKIN_LIGHT, SKIN_LINE,
    SKIN_SHADE, WHITE, WINE, mix, outline, tube,
)
from kit.curves import along
from kit.ornaments import beaded_border, buti, gem, pearl, rosette
from kit.picture import cut, prop
from kit.svg import blurred, circle, clipped, ellipse, faded, line, linear, mirrored, path, place, rect
from scenes.wash import mud

from .anatomy import AXIS, DIGITS, KNUCKLES, OUTLINE, RING, WRIST
from .henna import henna

GLOW = "#ffe3c4"
FLUSH = "#ee8f7c"

# From the elbow down: y, thickness, colour (None is gold), stud.
BANGLES = (
    (52, 15, None, gem(4.5)),
    (65, 8, CRIMSON, circle(0, 0, 1.5, "#ffe9a0")),
    (74, 8, JADE, circle(0, 0, 1.5, "#ffe9a0")),
    (85, 10, None, pearl(3.4)),
    (96, 8, CRIMSON, circle(0, 0, 1.5, "#ffe9a0")),
    (110, 15, None, gem(4.5, JADE)),
)


def _modelling(light):
    """`light` is the x direction that the light comes from: -1 or 1."""
    rim = place(line(OUTLINE, SKIN_DEEP, 15, opacity=0.62), 3.5 * light, -1.5)
    broad = (
        place(line(OUTLINE, SKIN_SHADE, 34, opacity=0.42), 11 * light, 0)
        + ellipse(217 + 16 * light, 365, 52, 84, GLOW, opacity=0.55)
        + line(f"M{217 + 18 * light} 20V235", GLOW, 30, opacity=0.5)
        + line("M283 330Q296 380 296 428", SKIN_SHADE, 15, opacity=0.55)
    )
    detail = line(f"M{300 + 3 * light} 330Q{322 + 3 * light} 375 {328 + 4 * light} 425", GLOW, 11, opacity=0.5)
    detail += ellipse(175, 236, 7, 11, GLOW, opacity=0.7)
    for digit in DIGITS:
        x, y, half = digit.spine[-1]
        detail += place(line(digit.middle(), GLOW, 10, opacity=0.7), 4 * light, -4)
        detail += circle(x, y + 4, half, FLUSH, opacity=0.5)
        for joint in digit.joints:
            detail += ellipse(*digit.spine[joint][:2], 14, 9, FLUSH, opacity=0.22)
    for x, y in KNUCKLES:
        detail += line(f"M{x} {y}L{(x + WRIST[0]) / 2} {(y + WRIST[1]) / 2 + 20}", GLOW, 6, opacity=0.3)
        detail += ellipse(x + 2 * light, y, 12, 13, GLOW, opacity=0.75)
    for valley in ("M145 486Q150 468 158 446", "M191 507Q195 484 199 462", "M241 507Q243 486 243 464"):
        detail += line(valley, SKIN_DEEP, 7, opacity=0.5)
    return blurred(broad, 12) + blurred(detail + rim, 3.6)


def _creases():
    folds = line("M-8-4Q0-7 8-4M-10 0Q0 1 10 0M-7 4Q0 7 7 4", SKIN_LINE, 1.1)
    joints = "".join(
        place(folds, *digit.spine[digit.joints[0]][:2], turn=digit.turn(digit.joints[0])) for digit in DIGITS
    )
    return faded(joints + line("M296 431Q296 416 291 402", SKIN_LINE, 1.5), 0.42)


def _bangle(y, thickness, colour, stud):
    half = 73 - (y - 50) * 0.11
    hoop = f"M{218 - half} {y}C{218 - half + 10} {y + 22} {218 + half - 10} {y + 22} {218 + half} {y}"
    paint, edge = (tube(colour), outline(colour)) if colour else (GOLD_TUBE, GOLD_LINE)
    return (
        line(hoop, edge, thickness + 2.6)
        + line(hoop, paint, thickness)
        + place(line(hoop, WHITE, 1.3, opacity=0.45), 0, -thickness * 0.28)
        + along(hoop, stud, thickness * 0.9, follow=False)
    )


def _sleeve():
    hem = "M140 12Q218 44 297 12"
    cloth = "M134-40L140 12Q218 44 297 12L303-40Z"
    return path(cloth, SILK_PAINT, WINE, 2) + path(cloth, buti(scale=0.6)) + beaded_border(hem, 14)


def _ring():
    x, y, _ = RING.spine[0]
    hoop = "M-21-2Q0 7 21-2"
    ring = line(hoop, GOLD_LINE, 8) + line(hoop, GOLD_TRIM, 5.5) + place(rosette(), 0, 2, 0.56)
    return place(ring, x - 2, y + 10, turn=RING.turn(0))


def hand(light):
    shadow = blurred(path(OUTLINE, "#12041c", opacity=0.42, transform=f"translate({-7 * light} 9)"), 6)
    skin = path(OUTLINE, linear(mix(SKIN, SKIN_LIGHT, 0.2), mix(SKIN, SKIN_LIGHT, 0.4)))
    under_bangles = blurred(rect(140, 0, 160, 134, SKIN_LINE, r=30, opacity=0.45), 5)
    return (
        shadow
        + skin
        + clipped(_modelling(light) + under_bangles + _creases() + henna(), OUTLINE)
        + line(OUTLINE, SKIN_LINE, 2.2)
        + _sleeve()
        + "".join(_bangle(*bangle) for bangle in BANGLES)
        + _ring()
    )


def _mud():
    patches = ((6, -108, 16), (-6, -48, 19), (18, 6, 14), (-22, 52, 21), (32, 96, 22), (-34, 130, 15), (12, 156, 13))
    return mud(patches, 4)


def pictures():
    yield cut("Hv_LeftHand", hand(-1), (221.5, 667), (361, 780))
    yield cut("Hv_RightHand", mirrored(hand(1), AXIS), (534.5, 667), (361, 780))
    yield prop("Hv_HandDust", _mud(), (190, 400))

"""The bride from above, face down with her cheek on a pillow and her hands tucked under it."""

from kit.colours import (
    CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, HAIR, HAIR_LINE, IVORY, JADE, ROSE, SKIN, SKIN_DEEP, SKIN_LIGHT,
    SKIN_LINE, SKIN_SHADE, WHITE, WINE, darker, lighter, outline,
)
from kit.curves import along, oval, smooth
from kit.ornaments import buti, gem, inner_shade, pearls, petals, rosette, solid
from kit.svg import (
    around, blurred, both_sides, circle, clipped, ellipse, faded, line, linear, motif, path, place, radial,
)
from scenes.wash import towelling, woven_band

SPINE = 396
WRAP = "#ffb3cc"
SHADOW = "#06343c"

# The right half, measured from the spine: from the neck along the arm to the wrist and back, then down to the hip.
_HALF = [
    (39, 230), (41, 276), (58, 304), (92, 318), (122, 314), (156, 289), (198, 268), (232, 240), (232, 240),
    (204, 217), (176, 199), (176, 199), (189, 151), (189, 151), (222, 162), (260, 179), (298, 204), (313, 228),
    (302, 260), (270, 298), (232, 336), (204, 378), (168, 414), (150, 456), (143, 520), (132, 590), (121, 655),
    (117, 700), (126, 750), (144, 810),
]
BODY = smooth(_HALF + [(-x, y) for x, y in reversed(_HALF)], closed=True)
_WRIST = "M192 152L164 146Q146 138 120 126L104 186Q140 184 176 199Z"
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
    return "".join(place(bangle(54 + i, c), 168 + 8.5 * i, 171 + 3 * i, turn=18) for i, c in enumerate(colours))


def _back():
    blade = "M84 372Q48 384 48 416Q52 452 72 482"
    hollows = (
        line("M0 330C-2 440 2 600 0 790", SKIN_SHADE, 12, opacity=0.48)
        + both_sides(
            line(blade, SKIN_SHADE, 11, opacity=0.36)
            + line("M112 322Q138 356 140 404", SKIN_SHADE, 10, opacity=0.45)
            + line("M176 304Q214 322 222 356", SKIN_SHADE, 9, opacity=0.25)
            + line("M128 540Q98 620 96 700", SKIN_SHADE, 22, opacity=0.25)
        )
        + place(ellipse(0, 0, 70, 26, SKIN_DEEP, opacity=0.6), 0, 256, turn=-24)
    )
    lights = both_sides(
        place(ellipse(0, 0, 34, 18, "#ffe2c2", opacity=0.45), 86, 408, turn=-24)
        + place(ellipse(0, 0, 40, 20, "#ffe2c2", opacity=0.65), 164, 348, turn=-40)
        + line("M222 292L274 230L204 182", "#ffe2c2", 16, opacity=0.55)
        + line("M30 540Q34 630 28 710", "#ffe2c2", 20, opacity=0.45)
    )
    creases = line("M0 420V700", SKIN_DEEP, 2, opacity=0.35) + both_sides(
        line("M52 410Q50 440 64 466", SKIN_DEEP, 2.2, opacity=0.35)
        + line("M150 456Q148 436 153 418", SKIN_LINE, 2.2, opacity=0.55)
        + line("M232 240Q242 231 254 228M294 220Q301 230 296 242", SKIN_LINE, 2.2, opacity=0.55)
    )
    return skin(BODY, _SKIN_PAINT, blurred(lights, 10) + blurred(hollows, 6) + creases)


def _wrap_beneath():
    """The towel that she lies in comes up on both sides of her."""
    side = (
        "M120 446C146 430 176 436 190 452C198 490 180 520 182 560C184 600 166 630 168 672C170 720 190 770 192 830H100Z"
    )
    folds = "M176 464Q172 520 146 570M172 580Q160 640 132 680M150 690Q150 750 172 790"
    soft = blurred(line(folds, darker(WRAP), 6, opacity=0.6) + place(line(folds, WHITE, 5, opacity=0.7), -7, -3), 2)
    hem = woven_band("M120 466C146 450 176 456 196 474", width=10)
    return both_sides(towelling(side, WRAP) + clipped(soft + hem, side) + line(side, outline(WRAP), 2.5))


def _wrap_over():
    cloth = "M-176 800H176C200 880 204 980 196 1060H-196C-204 980-200 880-176 800Z"
    roll = "M-166 768C-90 792 90 792 166 768C184 772 190 806 178 820C90 844-90 844-178 820C-190 806-184 772-166 768Z"
    return (
        clipped(blurred(line("M-166 768C-90 792 90 792 166 768", SKIN_LINE, 14, opacity=0.55), 5), BODY)
        + towelling(cloth, WRAP, 20)
        + towelling(roll, WRAP)
        + clipped(woven_band("M-190 792C-90 819 90 819 190 792", width=15), roll)
        + line(roll, outline(WRAP), 2.5)
    )


def _pillow():
    d = "M-150 48C-80 58 80 58 150 48C140 110 140 210 152 276C80 266-80 266-152 276C-140 210-140 110-150 48Z"
    tassel = solid("M0 0L-9 26Q0 31 9 26Z", GOLD_TRIM, width=1.5) + circle(0, 2, 6, GOLD_PAINT, GOLD_LINE, 1.5)
    return (
        blurred(place(path(d, SHADOW, opacity=0.4), 4, 7), 6)
        + both_sides(place(tassel, 150, 48, turn=-120) + place(tassel, 152, 276, 0.8, -70))
        + path(d, radial("#ee5577", CRIMSON, r=0.7))
        + path(d, buti(scale=0.7), opacity=0.7)
        + inner_shade(d, WINE, 18, 0.7)
        + line(d, GOLD_LINE, 9)
        + line(d, GOLD_TRIM, 6)
        + along(d, circle(0, 0, 1.8, IVORY), 9)
    )


def _face():
    d = (
        "M-60-76C-78-60-85-42-85-24C-85-16-83-12-85-6C-88 4-97 12-99 19C-100 26-92 28-87 30C-86 35-86 39-87 43"
        "L-83 50L-84 56C-84 62-79 63-79 68C-80 80-74 91-60 92C-36 92-4 76 14 48L50-20L0-84Z"
    )
    colour = blurred(
        ellipse(-42, 32, 22, 17, "#f2707f", opacity=0.5) + ellipse(-56, -9, 17, 8, "#c9708a", opacity=0.5), 5
    )
    lashes = "M-66 3l-6 7M-60 5l-4 9M-53 5l-2 10M-46 4l1 10M-40 1l4 9"
    return (
        skin(d, radial(SKIN_LIGHT, SKIN, centre=(0.25, 0.45), r=0.6), colour, 7)
        + path("M-79-24C-66-35-46-35-30-22C-46-29-64-29-78-20Z", HAIR, HAIR, 1)
        + path("M-72-2C-62 7-46 7-33-5C-46 3-62 3-72-2Z", HAIR_LINE, HAIR_LINE, 2.4)
        + line(lashes, HAIR_LINE, 1.8)
        + line("M-88 23Q-81 18-78 24", SKIN_LINE, 2)
        + path("M-87 41C-81 42-76 47-66 45C-71 54-78 60-84 58Q-87 54-83 50Q-91 46-87 41Z", "#d9375f", WINE, 1.3)
        + line("M-83 50Q-72 51-64 43", WINE, 1.6)
        + circle(-79, 17, 2.4, GOLD_PAINT, GOLD_LINE, 0.8)
    )


def _ear():
    return (
        path("M2 2C6-14 27-12 27 6C27 20 18 34 9 33C3 32 1 26 2 20", SKIN, SKIN_LINE, 2.2)
        + line("M9 4C14-5 22 0 20 9Q18 17 12 19Q14 11 8 11", SKIN_DEEP, 2.2)
        + place(rosette(), 10, 33, 0.3)
    )


def _hair():
    d = (
        "M-77-52C-76-88-36-108 8-106C62-104 98-66 98-14C98 30 76 62 48 78C34 70 22 50 18 30L2 10"
        "C-4-22-38-52-77-52Z"
    )
    strands = (
        "M-68-62C-20-66 20-20 76 0M-56-78C0-84 40-44 82-12M-30-94C24-96 66-60 88-24M-30-46C0-30 30 2 74 12"
        "M30 34Q52 34 74 22M42 62Q64 52 78 34M16-98Q70-86 90-40"
    )
    sheen = blurred(line("M-44-74C0-88 44-66 62-36", "#8a5568", 17, opacity=0.7), 6)
    return (
        path(d, linear("#4f2735", HAIR, HAIR_LINE, end=(0.6, 1)), HAIR_LINE, 2.5)
        + clipped(sheen + line(strands, "#7a4a5c", 1.6, opacity=0.75) + place(line(strands, HAIR_LINE, 2), 0, 6), d)
        + line("M-6-6C-14 12-4 22-10 38", HAIR, 2.4)
        + pearls("M-70-60C-30-62 0-40 16-12", 3.4)
        + place(gem(6), -73, -57)
    )


def _bun():
    jasmine = motif(place(petals(WHITE, "#c9b79a", 2.5, 6) + circle(0, 0, 6, "#ffe08a"), scale=0.4))
    coils = around(line("M4-4C22-22 40-6 36 16", "#7a4a5c", 1.8), 7)
    return (
        along(oval(0, 0, 46, 50), jasmine, 17)
        + circle(0, 0, 41, radial("#5c3040", HAIR_LINE, centre=(0.35, 0.3), r=0.7), HAIR_LINE, 2.5)
        + coils
        + place(rosette(), scale=0.45)
        + place(petals(lighter(ROSE, 0.2), WINE, 2, 5) + place(petals(ROSE, WINE, 3, 5), 0, 0, 0.6, 36), -22, -46, 0.6)
    )


def _head():
    shadow = blurred(ellipse(8, 4, 98, 104, "#3a0016", opacity=0.45), 8)
    return shadow, _face() + _hair() + _ear() + place(_bun(), 104, 8)


def bride():
    silhouette = path(BODY, SHADOW) + both_sides(line("M156 470Q126 650 160 900", SHADOW, 70))
    head_shadow, head = (place(part, -2, 168, 1.1, 6) for part in _head())
    return place(
        faded(blurred(place(silhouette, 7, 10), 8), 0.4)
        + both_sides(skin(_WRIST, SKIN, depth=9))
        + _pillow()
        + head_shadow
        + _wrap_beneath()
        + faded(blurred(path(BODY, WINE), 6), 0.3)
        + _back()
        + both_sides(_bangles())
        + _wrap_over()
        + head,
        SPINE,
    )

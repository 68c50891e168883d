"""The bride in her robe and head towel."""

from kit.colours import HAIR_PAINT, WHITE, darker, lighter, outline
from kit.curves import along
from kit.ornaments import inner_shade, marigold
from kit.picture import cut
from kit.svg import blurred, both_sides, circle, clipped, line, linear, mirrored, path, pattern, place, shadowed

from .face import close_up, closed_eyes, hairline_shadow, head, open_eyes, shoulders

TURBAN = "#ff9fc0"
ROBE = "#fff4f4"
ROBE_SHADE = "#e3a9bb"
TERRY = pattern(circle(2, 2, 1.3, WHITE, opacity=0.4) + circle(6, 6, 1.2, "#b0507a", opacity=0.12), 8, 8, 25)

HAIRLINE = "M0 190C120 190 214 290 210 440L194 474C194 400 176 326 120 292C80 268 30 266 0 256Z"
WRAP = "M-84 170C-20 236 166 250 202 446C226 440 240 400 240 346C240 220 150 124 10 122C-40 122-76 140-84 170Z"


def towelling(d, colour, shade, folds):
    creases = blurred(line(folds, shade, 9, opacity=0.6) + place(line(folds, WHITE, 8, opacity=0.6), -3, -11), 3.5)
    return (
        path(d, linear(lighter(colour, 0.35), colour, end=(0.6, 1))) + inner_shade(d, shade, 16, 0.6)
        + clipped(creases + line(folds, shade, 2), d) + path(d, TERRY, outline(shade), 2.5)
    )


def turban():
    shade = darker(TURBAN, 0.14)
    top = "M-170 220C-190 120-100 62 6 62C116 62 196 124 172 220Z"
    twist = "M-44 196C-74 150-58 84-8 54C24 38 66 52 70 84C74 130 50 176 30 204Q-8 216-44 196Z"
    folds = "M-56 166C50 204 190 236 218 400M-20 140C90 160 200 210 230 320"
    side = towelling(WRAP, TURBAN, shade, folds) + line("M-74 168C-10 226 174 240 208 430", WHITE, 7, opacity=0.9)
    flower = shadowed(place(marigold(("#fff3df", WHITE, "#fff0b8", "#ffc933")), 176, 226, 1.35), 2, 3)
    return (
        towelling(top, TURBAN, shade, "M-150 170Q-110 100-40 92M150 170Q130 110 70 92")
        + towelling(twist, TURBAN, shade, "M-30 180C-40 130-10 80 30 58M0 190C4 140 30 110 60 90")
        + mirrored(side) + shadowed(side, 3, 2, 0.2) + flower
    )


def robe():
    side = "M104 780C170 800 236 818 276 850C324 884 334 960 338 1100H-60C10 1000 90 900 104 780Z"
    lapel = "M88 760C124 768 160 794 178 826C170 920 80 1030 20 1100H-90C0 1000 92 900 88 760Z"
    trim = along("M160 830C150 916 66 1020 4 1090", circle(0, 0, 4, TURBAN), 15)
    half = (
        towelling(side, ROBE, ROBE_SHADE, "M250 920Q240 980 246 1060")
        + shadowed(towelling(lapel, ROBE, ROBE_SHADE, "M112 800C112 890 50 980-20 1060") + trim, 4, 4, 0.2)
    )
    return both_sides(half)


def hair():
    strands = line("M6 246C60 258 180 270 200 420M8 232C90 244 190 280 204 390", "#7d465a", 2)
    return both_sides(hairline_shadow(HAIRLINE)) + both_sides(path(HAIRLINE, HAIR_PAINT) + strands)


def pictures():
    yield cut("char_spa", close_up(shoulders() + robe() + head() + hair()), (384, 215), (768, 1400))
    yield cut("char_spa_towel", close_up(turban()), (365, 785), (540, 430))
    yield cut("char_spa_eyelash", close_up(open_eyes()), (385, 588), (390, 130))
    yield cut("char_spa_eyeclose", close_up(closed_eyes()), (385, 588), (390, 130))

"""The bride's head in profile, in her head towel. Drawn in portrait space, so that it has her own proportions."""

from kit.colours import (
    HAIR, HAIR_LINE, HAIR_PAINT, SKIN, SKIN_DEEP, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, WHITE, darker, lighter, outline,
)
from kit.ornaments import inner_shade, marigold, pearl, rosette
from kit.svg import blurred, clipped, ellipse, line, linear, path, place, radial, shadowed
from scenes.bride.face import BROW
from scenes.bride.shades import LIPSTICKS
from scenes.bride.spa import TURBAN, towelling

_PROFILE = (
    "M-90 240C-152 280-180 340-180 396C-180 424-171 440-174 460C-178 488-198 506-210 522C-222 540-206 554-186 558"
    "C-183 568-185 576-188 584L-176 608L-179 626C-177 634-168 638-166 646C-165 656-167 666-161 680"
    "C-152 700-128 706-100 701C-44 692 14 664 44 604"
)
FACE = _PROFILE + "L150 560V300Z"
_HAIR = (
    "M-168 322C-120 318-70 340-36 384C-12 416 4 456 8 496L60 470L92 540C100 590 124 630 156 650"
    "C196 620 220 560 220 480L0 230Z"
)
_TOWEL = "M-182 306C-196 210-90 126 40 130C190 134 290 240 282 380C278 470 246 560 190 596C120 420-20 300-182 306Z"


def _eye():
    lid = ellipse(104, 444, 54, 24, "#e29a80", opacity=0.55) + ellipse(98, 446, 26, 10, WHITE, opacity=0.4)
    edge = "M48 458C74 478 136 480 176 438C170 460 150 484 112 486C84 487 62 476 48 458Z"
    hairs = "M160 462Q178 470 194 464M148 473Q162 488 180 488M131 481Q140 498 157 503M111 484Q115 501 129 509"
    return (
        blurred(lid, 8) + line("M58 428C74 402 112 392 150 408", SKIN_LINE, 3.5, opacity=0.45)
        + path(edge, HAIR_LINE, HAIR_LINE, 3) + line(hairs, HAIR_LINE, 5) + place(path(BROW, HAIR, HAIR, 2), -8, 12)
    )


def _lips():
    colour = LIPSTICKS[0]
    d = "M-188 582C-172 578-152 594-118 588C-130 614-152 634-172 632Q-188 626-180 607Q-198 594-188 582Z"
    return (
        path(d, linear(darker(colour, 0.1), lighter(colour, 0.14), colour), darker(colour, 0.3), 3)
        + line("M-180 607C-160 610-134 602-117 587", darker(colour, 0.45), 4.5)
        + line("M-172 620Q-164 622-155 618", WHITE, 4.5, opacity=0.6)
        + line("M-119 579Q-110 581-109 591", SKIN_DEEP, 4, opacity=0.6)
    )


def _face():
    modelling = (
        ellipse(-66, 548, 58, 40, "#f8837c", opacity=0.45) + ellipse(-84, 520, 28, 10, WHITE, opacity=0.35)
        + ellipse(-138, 680, 16, 10, WHITE, opacity=0.35) + ellipse(-196, 526, 9, 8, WHITE, opacity=0.7)
        + path(_HAIR, SKIN_DEEP, SKIN_DEEP, 26, opacity=0.5)
    )
    paint = radial("#fcd9b6", (0.4, SKIN_LIGHT), SKIN, centre=(-110, 480), r=230, absolute=True)
    return (
        path(FACE, paint) + clipped(blurred(modelling, 11), FACE) + line(_PROFILE, SKIN_LINE, 6.5)
        + line("M-188 544Q-176 536-168 544M-164 526Q-154 536-162 546", SKIN_LINE, 4.5, opacity=0.75)
        + place(_eye(), -190, 0, (0.8, 1)) + _lips()
    )


def _ear():
    d = "M26 480C36 440 92 440 92 490C92 526 72 540 64 558C56 578 28 572 28 546"
    return (
        path(d, "#f0b88c") + inner_shade(d, SKIN_SHADE, 8) + line(d, SKIN_LINE, 5.5)
        + line("M44 484C54 462 78 470 74 496Q70 516 52 526Q56 506 44 502", SKIN_LINE, 4.5, opacity=0.6)
        + place(pearl(9), 46, 592) + place(rosette(), 46, 562, 0.72)
    )


def _hair():
    strands = (
        "M-130 312C-60 322-10 380 12 450M-70 306C-10 340 30 390 44 440M104 500Q116 580 152 626M130 500Q140 570 170 610"
    )
    return path(_HAIR, HAIR_PAINT, HAIR_LINE, 5) + line(strands, "#7d465a", 4)


def _turban():
    shade = darker(TURBAN, 0.14)

    def fold(d, creases):
        return towelling(d, TURBAN, shade, creases) + line(d, outline(shade), 6)

    knot = "M170 210C200 140 286 136 336 190C380 244 364 340 270 376Z"
    band = "M-186 304C-196 270-180 230-156 204C10 200 190 330 250 510C238 550 216 582 190 598C120 410-20 290-186 304Z"
    flower = place(marigold(("#fff3df", WHITE, "#fff0b8", "#ffc933")), 138, 386, 2.1)
    return (
        fold(knot, "M220 200Q280 170 330 206M250 250Q310 226 352 270M270 306Q316 296 340 322")
        + fold(_TOWEL, "M-90 178C60 172 220 280 268 420M20 146C120 160 230 230 274 330")
        + shadowed(fold(band, "M-160 242C0 236 160 350 226 530"), 6, -4, 0.2)
        + line("M-172 286C-10 276 126 396 194 572", WHITE, 11, opacity=0.9)
        + shadowed(flower, 4, 6)
    )


def head():
    return _face() + _hair() + _ear() + _turban()


def head_outline(colour):
    """Filled in one colour, for the shadows that it casts."""
    return path(FACE, colour) + path(_HAIR, colour) + path(_TOWEL, colour)

"""The groom's head, in the same portrait space as the bride's."""

from kit.colours import HAIR, HAIR_LINE, SKIN, SKIN_DEEP, SKIN_LINE, SKIN_SHADE, WHITE
from kit.ornaments import inner_shade
from kit.svg import blurred, both_sides, clipped, ellipse, faded, line, linear, mirrored, path, place, radial
from scenes.bride.face import ears, iris

FACE = (
    "M0 220C120 220 194 290 194 430C194 500 188 560 168 612C150 654 104 690 66 712C40 726-40 726-66 712"
    "C-104 690-150 654-168 612C-188 560-194 500-194 430C-194 290-120 220 0 220Z"
)
EYE = "M48 456C58 426 82 415 106 415C130 415 148 428 157 448C144 464 126 470 102 470C82 470 64 464 48 456Z"
BROW = "M36 372C66 356 104 346 134 350C154 356 168 370 176 388C160 376 146 372 130 372C100 372 70 382 40 394Q32 384 36 372Z"
BEARD = (
    "M0 682C36 682 66 672 90 650C132 628 160 580 170 510L168 400L198 390C200 500 194 562 173 616"
    "C155 660 108 698 69 720C44 733 16 734 0 734Z"
)
MOUSTACHE = "M0 574C18 562 44 564 64 574C80 582 94 580 104 566C104 596 74 604 48 596C28 591 12 590 0 586Z"
SKIN_PAINT = radial("#f9d0a8", (0.4, "#f4c398"), (0.8, SKIN), (1, "#d9966a"), centre=(-20, 460), r=290, absolute=True)
WHISKERS = linear("#4f2c30", HAIR, HAIR_LINE)


def eyes():
    white = path(EYE, linear("#cdb9bd", (0.4, "#fbf5f2"), WHITE))
    lids = (
        path("M44 459C54 422 80 408 106 408C134 408 152 424 164 450L156 451C146 430 128 420 106 420"
             "C82 420 60 430 44 459Z", HAIR_LINE)
        + line("M157 448C144 464 126 470 102 470C82 470 64 464 48 456", "#6b3532", 3.4)
        + line("M60 416C84 396 122 394 150 414M72 484Q108 494 142 477", SKIN_LINE, 3, opacity=0.45)
    )
    # The left iris is turned back so that both catch the light on the same side.
    pupil = place(iris("#8a4a1e"), scale=0.86)
    right, left = (white + clipped(place(drawing, 100, 441), EYE) + lids for drawing in (pupil, mirrored(pupil)))
    return right + mirrored(left) + both_sides(path(BROW, HAIR, HAIR, 2))


def nose():
    shade = (
        line("M28 410Q14 470 28 526", SKIN_DEEP, 12, opacity=0.5) + line("M-28 410Q-18 450-19 490", SKIN_DEEP, 9, opacity=0.2)
        + ellipse(2, 552, 30, 9, SKIN_DEEP, opacity=0.6) + line("M-3 450V526", WHITE, 9, opacity=0.4)
    )
    wing = line("M30 520Q43 536 30 546", SKIN_LINE, 4, opacity=0.7) + line("M0 554Q10 553 14 547Q20 543 27 546", SKIN_LINE, 4.5)
    return blurred(shade, 4) + both_sides(wing)


def smile():
    lip = path("M-62 606C-44 646-20 652 0 652S44 646 62 606Z", "#d9846f")
    mouth = path("M-68 598Q0 606 68 598C50 628 24 636 0 636S-50 628-68 598Z", "#7d2a2e", "#8f4038", 3)
    teeth = path("M-58 601Q0 607 58 601C44 619 22 624 0 624S-44 619-58 601Z", "#fffaf6")
    return lip + mouth + teeth + line("M-16 644H8", WHITE, 3.5, opacity=0.4)


def head():
    cheeks = ellipse(92, 408, 60, 22, SKIN_SHADE, opacity=0.4) + ellipse(116, 530, 44, 26, "#f08a74", opacity=0.24)
    skin = path(FACE, SKIN_PAINT) + inner_shade(FACE, SKIN_SHADE, 18) + blurred(both_sides(cheeks), 9)
    stubble = clipped(faded(blurred(both_sides(place(path(BEARD, HAIR), 0, -14, (0.95, 1))), 9), 0.3), FACE)
    whiskers = both_sides(path(BEARD, WHISKERS, WHISKERS, 2) + path(MOUSTACHE, WHISKERS, HAIR, 2))
    return ears() + skin + line(FACE, SKIN_LINE, 5) + stubble + eyes() + nose() + smile() + whiskers


def shading_brow(headwear):
    """Headwear with the soft shadow that it casts on his forehead."""
    edge = "M-200 430C-170 350-90 310 0 290C90 310 170 350 200 430"
    return clipped(blurred(line(edge, SKIN_LINE, 30, opacity=0.4), 9), FACE) + headwear

"""The groom's head, in the same portrait space as the bride's."""

from kit.colours import HAIR, HAIR_LINE, SKIN, SKIN_DEEP, SKIN_LINE, SKIN_SHADE, WHITE
from kit.svg import both_sides, clipped, line, linear, mirrored, path, place, radial
from scenes.bride.face import ears, iris

from .shading import feathered, smudge

FACE = (
    "M0 220C120 220 194 290 194 430C194 496 188 552 170 598C152 640 100 680 58 700C32 712-32 712-58 700"
    "C-100 680-152 640-170 598C-188 552-194 496-194 430C-194 290-120 220 0 220Z"
)
# His smile pushes the lower lid up.
LOWER_LID = "M152 458C138 464 120 466 100 466C80 466 62 465 46 463"
EYE = "M46 463C54 428 78 414 101 414C126 414 145 431 152 458C138 464 120 466 100 466C80 466 62 465 46 463Z"
UPPER_LASHES = (
    "M43 465C50 424 76 407 101 407C129 407 150 427 158 460L150 460C142 433 124 418 101 418C79 418 57 431 43 465Z"
)
BROW = (
    "M42 354C66 344 96 341 122 347C146 353 162 367 171 385C156 375 140 369 120 367C94 364 70 368 46 375Q37 366 42 354Z"
)
SIDEBURN = "M168 390H197C198 430 196 462 191 500C180 470 172 430 168 390Z"
SKIN_PAINT = radial("#fbd4ad", (0.4, "#f6c79c"), (0.8, SKIN), (1, "#dc9a6c"), centre=(-20, 460), r=290, absolute=True)


def eyes():
    white = path(EYE, linear("#cdb9bd", (0.4, "#fbf5f2"), WHITE))
    lids = (
        path(UPPER_LASHES, HAIR_LINE) + line(LOWER_LID, "#7d4238", 3.2)
        + line("M58 414C82 392 120 392 146 414M84 482Q118 484 146 473", SKIN_LINE, 3, stroke_opacity=0.35)
    )
    # The left iris is turned back so that both catch the light on the same side.
    pupil = iris("#7a3f1a")
    right, left = (white + clipped(place(one, 97, 442, 0.98), EYE) + lids for one in (pupil, mirrored(pupil)))
    return right + mirrored(left) + both_sides(path(BROW, HAIR, HAIR, 2))


def nose():
    shade = (
        feathered("M26 420Q15 470 27 516", SKIN_DEEP, 14, 0.42)
        + feathered("M-27 420Q-18 450-19 486", SKIN_DEEP, 11, 0.18)
        + smudge(2, 543, 38, 15, SKIN_DEEP, 0.6) + feathered("M-3 452V518", WHITE, 11, 0.36)
    )
    wing = line("M29 514Q41 528 29 537", SKIN_LINE, 3.4, stroke_opacity=0.65)
    return shade + both_sides(wing + line("M0 545Q9 544 13 539Q19 535 25 538", SKIN_LINE, 4))


def smile():
    lips = path("M-74 588Q-32 592-12 589Q0 593 12 589Q32 592 74 588C54 638 24 647 0 647S-54 638-74 588Z", "#de947c")
    mouth = path("M-77 585Q0 609 77 585C58 623 26 633 0 633S-58 623-77 585Z", "#7d2a30", "#96463c", 3)
    teeth = path("M-66 591Q0 610 66 591C50 615 24 621 0 621S-50 615-66 591Z", "#fffaf6")
    dimple = line("M73 577Q84 580 86 591", SKIN_LINE, 3.4, stroke_opacity=0.7)
    return lips + mouth + teeth + both_sides(dimple)


def head():
    cheek = smudge(92, 408, 76, 36, SKIN_SHADE, 0.36) + smudge(118, 524, 66, 46, "#f0806c", 0.4)
    chin = smudge(0, 660, 44, 13, SKIN_DEEP, 0.5) + smudge(-4, 688, 40, 16, WHITE, 0.25)
    rim = place(feathered(FACE, SKIN_SHADE, 38, 0.5), -6, -6)
    under_headwear = feathered("M-200 430C-170 350-90 310 0 290C90 310 170 350 200 430", SKIN_LINE, 32, 0.25)
    modelling = clipped(rim + both_sides(cheek) + chin + under_headwear, FACE)
    skin = path(FACE, SKIN_PAINT) + modelling + line(FACE, SKIN_LINE, 5)
    return ears() + skin + eyes() + nose() + smile() + both_sides(path(SIDEBURN, HAIR, HAIR, 2))

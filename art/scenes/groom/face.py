"""The groom's head, in the same portrait space as the bride's."""

from kit.colours import HAIR, HAIR_LINE, SKIN, SKIN_DEEP, SKIN_LINE, SKIN_SHADE, WHITE
from kit.ornaments import inner_shade
from kit.svg import blurred, both_sides, clipped, ellipse, line, linear, mirrored, path, place, radial
from scenes.bride.face import ears, iris

FACE = (
    "M0 220C120 220 194 290 194 430C194 496 186 556 162 604C140 642 92 684 52 706C30 718-30 718-52 706"
    "C-92 684-140 642-162 604C-186 556-194 496-194 430C-194 290-120 220 0 220Z"
)
EYE = "M48 460C56 426 80 413 105 413C130 413 149 428 158 451C144 467 126 473 102 473C82 473 64 469 48 460Z"
UPPER_LASHES = (
    "M45 462C53 422 79 406 105 406C133 406 153 424 164 452L156 454C147 430 128 417 105 417C82 417 59 429 45 462Z"
)
BROW = (
    "M42 364C68 352 100 346 128 350C150 355 166 369 175 386C158 375 144 370 126 369C98 368 70 375 46 384Q37 376 42 364Z"
)
SIDEBURN = "M168 390H197C198 430 196 462 191 500C180 470 172 430 168 390Z"
SKIN_PAINT = radial("#fbd4ad", (0.4, "#f6c79c"), (0.8, SKIN), (1, "#dc9a6c"), centre=(-20, 460), r=290, absolute=True)


def eyes():
    white = path(EYE, linear("#cdb9bd", (0.4, "#fbf5f2"), WHITE))
    lids = (
        path(UPPER_LASHES, HAIR_LINE) + line("M158 451C144 467 126 473 102 473C82 473 64 469 48 460", "#6b3532", 3.4)
        + line("M60 416C84 394 122 392 150 412", SKIN_LINE, 3, opacity=0.45)
    )
    # The left iris is turned back so that both catch the light on the same side.
    pupil = iris("#8a4a1e")
    right, left = (white + clipped(place(one, 100, 442, 0.96), EYE) + lids for one in (pupil, mirrored(pupil)))
    return right + mirrored(left) + both_sides(path(BROW, HAIR, HAIR, 2))


def nose():
    shade = (
        line("M28 410Q14 470 27 524", SKIN_DEEP, 12, opacity=0.5)
        + line("M-28 410Q-18 450-19 490", SKIN_DEEP, 9, opacity=0.2)
        + ellipse(2, 551, 28, 9, SKIN_DEEP, opacity=0.55) + line("M-3 450V526", WHITE, 9, opacity=0.4)
    )
    wing = line("M28 522Q39 536 28 545", SKIN_LINE, 3.4, opacity=0.65)
    return blurred(shade, 4) + both_sides(wing + line("M0 553Q9 552 13 547Q19 543 25 546", SKIN_LINE, 4))


def smile():
    lips = path("M-70 592Q-30 596-12 593Q0 597 12 593Q30 596 70 592C50 636 22 645 0 645S-50 636-70 592Z", "#dc8672")
    mouth = path("M-71 591Q0 612 71 591C52 622 24 629 0 629S-52 622-71 591Z", "#8a3434", "#96463c", 3)
    teeth = path("M-60 597Q0 611 60 597C44 616 22 621 0 621S-44 616-60 597Z", "#fffaf6")
    dimple = line("M68 583Q78 586 80 596", SKIN_LINE, 3.4, opacity=0.7)
    return lips + mouth + teeth + both_sides(dimple) + line("M-16 637H8", WHITE, 3.5, opacity=0.4)


def head():
    cheek = (
        ellipse(92, 410, 60, 22, SKIN_SHADE, opacity=0.36) + ellipse(116, 530, 44, 26, "#f08a74", opacity=0.26)
        + line("M180 530Q150 570 132 620", SKIN_SHADE, 18, opacity=0.4)
    )
    chin = ellipse(0, 661, 30, 7, SKIN_DEEP, opacity=0.55) + ellipse(-4, 688, 26, 10, WHITE, opacity=0.25)
    modelling = inner_shade(FACE, SKIN_SHADE, 18) + clipped(blurred(both_sides(cheek) + chin, 9), FACE)
    skin = path(FACE, SKIN_PAINT) + modelling + line(FACE, SKIN_LINE, 5)
    return ears() + skin + eyes() + nose() + smile() + both_sides(path(SIDEBURN, HAIR, HAIR, 2))


def shading_brow(headwear):
    """Headwear with the soft shadow that it casts on his forehead."""
    edge = "M-200 430C-170 350-90 310 0 290C90 310 170 350 200 430"
    return clipped(blurred(line(edge, SKIN_LINE, 30, opacity=0.4), 9), FACE) + headwear

"""The bride at her make-up table, layer by layer, and the cards of what she can try on there."""

from kit.colours import GOLD_TRIM, SILK_PAINT, WINE
from kit.curves import along
from kit.ornaments import buti, pearl, pearls
from kit.picture import cut
from kit.svg import blurred, both_sides, circle, clipped, line, path, place, shadowed

from .cosmetics import LASHES, blush, eyeshadow, lashes
from .crowns import CROWNS
from .earrings import EARRINGS, pair
from .face import (
    FACE, SHOULDERS, bare_face, close_up, ears, eye_whites, head, irises, lips, natural_lashes, shoulders,
)
from .gems import RUBY, bead, cluster, wire
from .hair import HAIRSTYLES, worn
from .necklaces import NECKLACES
from .shades import BLUSHES, EYESHADOWS, LENSES, LIPSTICKS, MIXED_LIPSTICKS
from .thumbnails import BLUSH_CARD, MINT_CARD, VELVET_CARD, card

VEIL_EDGE = (
    "M-372 1110C-322 800-292 600-286 420C-278 236-170 126 0 130"
    "C170 126 278 236 286 420C292 600 322 800 372 1110"
)
VEIL = VEIL_EDGE + "Z"


def bindi():
    return place(bead(7.5, RUBY), 0, 376)


def zari(d):
    """A woven gold border, 30 wide."""
    return wire(d, 28) + line(d, WINE, 18) + along(d, place(cluster(20, RUBY, "#ffe9a8", count=6), scale=0.42), 21)


def veil():
    folds = "M236 420C250 640 262 860 290 1100M200 600C210 760 220 900 226 1100"
    shade = path("M0 200H170C240 360 226 640 196 900H0Z", "#4d0722", opacity=0.8) + line(folds, WINE, 16, opacity=0.7)
    light = place(line(folds, "#ff7d95", 12, opacity=0.45), 22, 0)
    scallops = along(VEIL_EDGE, circle(0, -14, 10, GOLD_TRIM, "#94600f", 1.5) + place(pearl(3.5), 0, -18), 21)
    return (
        path(VEIL, SILK_PAINT) + path(VEIL, buti()) + clipped(blurred(both_sides(light + shade), 9), VEIL)
        + scallops + zari(VEIL_EDGE)
    )


def blouse():
    half = "M176 822C170 930 110 1004 0 1004V1100H320C314 930 290 859 210 823Q194 814 176 807Z"
    edge = "M176 807Q194 814 210 823C290 859 314 930 320 1100"
    rounding = clipped(blurred(line(edge + "M250 930Q240 1000 246 1100", "#04403c", 22, opacity=0.6), 9), half)
    cloth = path(half, "#0f8f74") + path(half, buti(scale=0.8)) + rounding + line(edge, "#04403c", 3)
    trim = zari("M-176 820C-170 930-110 1004 0 1004S170 930 176 820")
    return both_sides(cloth + pearls("M198 826C192 944 124 1026 0 1026", 4.5)) + trim


def resting(jewel):
    """Lifts a jewel off the skin or hair beneath it."""
    return shadowed(jewel, 2.5, 3.5, 0.35)


def crowning(crown):
    """A crown needs a deeper shadow, to stand out from the gold border of her veil."""
    return shadowed(resting(crown()), 7, 0, 0.75)


def _layer(name, drawing, centre, size):
    return cut(name, close_up(drawing), centre, size)


def _lips(name, colour):
    return _layer(name, lips(colour), (384, 410), (150, 80))


def layers():
    face = bare_face() + bindi()
    yield _layer("makeup_char", shoulders() + blouse() + ears() + face, (384, 215), (660, 1200))
    yield _layer("makeup_charchuni", veil(), (373, 400), (820, 1060))
    yield _layer("makeup_char_eyepart", eye_whites(), (384, 580), (360, 90))
    # The margin lets the skin's soft shading come out exactly as it does on the face beneath.
    around_eyes = clipped(clipped(face, "M-200 362H200V498H-200Z"), FACE)
    yield _layer("makeup_chareyevisit", around_eyes, (380, 590), (460, 200))
    for n, colour in enumerate(MIXED_LIPSTICKS, 1):
        yield _lips(f"makeup_popup_charlip_{n}", colour)
    for i in range(10):
        n = i + 1
        yield _lips(f"makeup_applylips_{n}", LIPSTICKS[i])
        yield _layer(f"makeup_applyeyeball_{n}", irises(LENSES[i]), (387, 579), (300, 84))
        yield _layer(f"makeup_applyeyelash_{n}", lashes(LASHES[i]), (384, 594), (410, 130))
        # Taller than the powder, because strokes are counted some way above the brush's tip.
        yield _layer(f"makeup_applyeyeshadow_{n}", eyeshadow(EYESHADOWS[i]), (384, 605), (440, 180))
        yield _layer(f"makeup_applyblush_{n}", blush(BLUSHES[i]), (384, 440), (390, 200))
        yield _layer(f"makeup_applyhair_{n}", worn(HAIRSTYLES[i]), (382, 645), (680, 1330))
        yield _layer(f"makeup_apply_necklace_{n}", resting(NECKLACES[i]()), (384, 72), (290, 500))
        yield _layer(f"makeup_apply_earring_{n}", resting(pair(EARRINGS[i])), (387, 400), (530, 250))
        yield _layer(f"makeup_applycrown_{n}", crowning(CROWNS[i]), (375, 770), (560, 470))


def cards():
    sitter = shoulders() + blouse() + head() + natural_lashes()
    bust, head_form = (path(d, "#3d0a28", "#9c4a78", 4) for d in (SHOULDERS, FACE))
    for i in range(10):
        n = i + 1
        eye = eye_whites() + irises(LENSES[i]) + bare_face() + natural_lashes()
        lashed = eye_whites() + irises() + bare_face() + lashes(LASHES[i])
        earrings = both_sides(place(EARRINGS[i](), 52))
        yield card(f"makeup_hair_panel_{n}", sitter + worn(HAIRSTYLES[i]), MINT_CARD, (0, 440), 0.136)
        yield card(f"makeup_eyeball_panel_{n}", eye, BLUSH_CARD, (113, 425), 0.7)
        yield card(f"makeup_panel_eyelash{n}", lashed, BLUSH_CARD, (120, 420), 0.64)
        yield card(f"makeup_neckless_panel_{n}", bust + NECKLACES[i](), VELVET_CARD, (0, 786), 0.43)
        yield card(f"makeup_earring_panel_{n}", earrings, VELVET_CARD, (0, 68), 0.49)
        yield card(f"makeup_thumbcrown_{n}", head_form + CROWNS[i](), VELVET_CARD, (0, 226), 0.245)

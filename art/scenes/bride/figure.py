"""The bride at full length, layer by layer, and the cards of what she can put on."""

from kit.colours import GOLD_LINE, GOLD_PAINT, SKIN_LINE, WHITE, darker, lighter, mix
from kit.curves import along
from kit.ornaments import buti
from kit.picture import cut
from kit.svg import blurred, both_sides, circle, clipped, ellipse, group, line, masked, path, place, rect, shadowed

from .body import (
    ARMS, GRIP, TORSO, from_portrait, hand_shape, on_head, pinching_fingers, silhouette, skin, standing, tilted,
)
from .bracelets import BRACELETS, on_wrists
from .closeup import bindi, crowning, resting
from .cosmetics import LASHES, blush, eyeshadow, lashes
from .crowns import CROWNS
from .dresses import DRESSES
from .earrings import EARRINGS, pair
from .face import FACE, bare_face, ears, eye_whites, head, irises, lips, natural_lashes, nose, shoulders
from .gems import GILT
from .hair import HAIRSTYLES, worn
from .necklaces import NECKLACES
from .posies import POSIES, hair_sprig
from .shades import BLUSHES, EYESHADOWS, LENSES, LIPSTICKS
from .shoes import SHOES, on_feet
from .tailoring import Skirt, braid_trim, scallops
from .thumbnails import BLUSH_CARD, MINT_CARD, VELVET_CARD, card, medallion

# It keeps clear of her wrists, because it is laid over the bracelets.
VEIL = (
    "M0 480C-50 476-84 440-96 400C-102 380-114 366-110 340C-104 290-78 236-77 156C-76 108-48 78-6 78"
    "C36 76 66 102 70 148C76 230 102 280 108 326C112 352 96 368 88 390C78 430 50 476 0 480Z"
)
PETTICOAT = Skirt((60, 76, 88), 780, 886, folds=7, ripple=2, shift=-2)
WHOLE = rect(-300, 0, 600, 1024, WHITE)


def veil(colour):
    shade = mix(darker(colour, 0.45), "#2a0a80", 0.25)
    folds = "M64 190C68 260 92 310 92 380M50 300C56 360 64 400 58 460"
    light = place(line(folds, WHITE, 4, opacity=0.35), 8)
    lining = ellipse(0, 250, 62, 140, shade, opacity=0.7)
    cloth = path(VEIL, lighter(colour, 0.08)) + path(VEIL, buti(scale=0.36))
    drapery = blurred(both_sides(line(folds, shade, 7, opacity=0.45) + light) + lining, 4)
    fringe = along(VEIL, circle(0, -4, 2.8, GILT.flat, GILT.edge, 0.5) + circle(0, -4.8, 1, WHITE), 5.6)
    return cloth + clipped(drapery, VEIL) + fringe + braid_trim(VEIL, 6, darker(colour))


def backing():
    """What lies behind her whatever she wears: her shadow, and the far hem of her petticoat."""
    shadow = ellipse(12, 936, 176, 24, "#2a0a20", opacity=0.22) + ellipse(28, 953, 86, 9, "#2a0a20", opacity=0.3)
    return blurred(shadow, 6) + scallops(PETTICOAT.row(1), 3) + PETTICOAT.sewn("#e0b070")


def dressed(dress):
    """The dress, with a veil of its own colour that seems to hang behind her."""
    behind = masked(veil(dress.veil) + dress.train(), WHOLE + silhouette("#000"))
    hands = group(*map(hand_shape, ARMS), fill="#000", stroke="#000", stroke_width=1.6)
    return behind + masked(dress.draw(), WHOLE + hands)


def on_dummy(dress):
    dummy = path(TORSO, "#f7e3cd", "#b98a62", 5) + ellipse(0, 204, 22, 14, GOLD_PAINT, GOLD_LINE, 4)
    return place(dress.train() + dummy + dress.draw(), scale=(1.22, 1))


def face():
    # The outline and the nose are drawn twice because they are too fine at this size.
    return on_head(ears() + line(FACE, SKIN_LINE, 6) + bare_face() + nose() + bindi())


def hair(style):
    return from_portrait(worn(style, tilted))


def flowers(posy):
    fingers = group(pinching_fingers(ARMS[1]), fill="#000", stroke="#000", stroke_width=0.8)
    held = masked(shadowed(place(posy.draw(), *GRIP, 0.54), 1.5, 2), WHOLE + fingers)
    return held + on_head(resting(hair_sprig(posy.flower)))


def _layer(name, drawing, centre, size):
    return cut(name, standing(drawing), centre, size)


def layers():
    yield _layer("dv_charbackchuni", backing(), (397, 512), (470, 940))
    yield _layer("dv_eyewhitePart", on_head(eye_whites()), (407, 867), (100, 32))
    yield _layer("dv_body", skin() + face(), (384, 512), (460, 840))
    for i in range(10):
        n = i + 1
        yield _layer(f"dv_eyeball_use_{n}", on_head(irises(LENSES[i])), (407, 867), (100, 32))
        yield _layer(f"dv_lips_use_{n}", on_head(lips(LIPSTICKS[i])), (406, 828), (44, 28))
        yield _layer(f"dv_eeyelash_use_{n}", on_head(lashes(LASHES[i])), (406, 871), (110, 40))
        yield _layer(f"dv_eyeshadow_use_{n}", on_head(eyeshadow(EYESHADOWS[i])), (406, 873), (110, 44))
        yield _layer(f"dv_blush_use_{n}", on_head(blush(BLUSHES[i])), (406, 837), (104, 52))
        yield _layer(f"dressup_charhair{n}", hair(HAIRSTYLES[i]), (406, 878), (190, 510))
        yield _layer(f"dv_neklesh_use_{n}", from_portrait(resting(NECKLACES[i]())), (397, 763), (96, 84))
        yield _layer(f"dv_earring_use_{n}", on_head(resting(pair(EARRINGS[i]))), (407, 826), (140, 72))
        yield _layer(f"dv_char_crown_{n}", on_head(crowning(CROWNS[i])), (406, 922), (140, 132))
        yield _layer(f"dv_dress_use_{n}", dressed(DRESSES[i]), (392, 414), (520, 1084))
        yield _layer(f"dv_shoes_use_{n}", on_feet(SHOES[i]), (455, 130), (270, 150))
        yield _layer(f"dv_bracelet_use_{n}", on_wrists(BRACELETS[i]), (285, 535), (610, 240))
        yield _layer(f"dv_char_flower_{n}", flowers(POSIES[i]), (565, 538), (260, 780))


def cards():
    for i in range(10):
        n, posy = i + 1, POSIES[i]
        yield card(f"dv_char_dress_thumb_{n}", on_dummy(DRESSES[i]), BLUSH_CARD, (12, 548), 0.168)
        yield card(f"dresup_thumbbracelet_{n}", skin() + on_wrists(BRACELETS[i]), VELVET_CARD, (-131, 472), 1.5)
        yield card(f"dv_char_flower_thumb_{n}", posy.draw(), MINT_CARD, (0, posy.middle), 0.36)
        yield card(f"dv_char_shoes_thumb_{n}", SHOES[i](), MINT_CARD, (46, 26), 0.61)


def category_icons():
    """One medallion for each kind of thing that she can put on."""
    sitter = shoulders() + head() + natural_lashes()
    icons = (
        (sitter + worn(HAIRSTYLES[2]), MINT_CARD, (0, 480), 0.125),
        (on_dummy(DRESSES[0]), BLUSH_CARD, (12, 580), 0.112),
        (both_sides(place(EARRINGS[0](), 50)), VELVET_CARD, (0, 58), 0.42),
        (NECKLACES[2](), VELVET_CARD, (0, 800), 0.37),
        (skin() + on_wrists(BRACELETS[0]), MINT_CARD, (-123, 463), 1.25),
        (CROWNS[2](), VELVET_CARD, (0, 206), 0.22),
        (POSIES[0].draw(), MINT_CARD, (6, -70), 0.27),
        (SHOES[1](), VELVET_CARD, (42, 46), 0.5),
    )
    for n, icon in enumerate(icons, 1):
        yield medallion(f"dv_panel_tool_{n}", *icon)

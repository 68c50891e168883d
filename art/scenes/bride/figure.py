"""The bride at full length, layer by layer, and the cards of what she can put on."""

from kit.colours import WHITE
from kit.ornaments import buti
from kit.picture import cut
from kit.svg import blurred, both_sides, clipped, ellipse, group, line, linear, masked, path, place, rect, shadowed

from .body import ARMS, GRIP, from_portrait, hand_shape, on_head, silhouette, skin, standing, tilted
from .bracelets import BRACELETS, on_wrists
from .closeup import bindi, resting
from .cosmetics import LASHES, blush, eyeshadow, lashes
from .crowns import CROWNS
from .dresses import DRESSES
from .earrings import EARRINGS, pair
from .face import FACE, bare_face, ears, eye_whites, head, irises, lips, natural_lashes, shoulders
from .hair import HAIRSTYLES, worn
from .necklaces import NECKLACES
from .posies import POSIES, hair_sprig
from .shades import BLUSHES, EYESHADOWS, LENSES, LIPSTICKS
from .shoes import SHOES, on_feet
from .tailoring import braid_trim, scallops
from .thumbnails import BLUSH_CARD, MINT_CARD, VELVET_CARD, card, medallion

VEIL_EDGE = (
    "M6 690C-70 720-196 690-176 560C-164 480-134 396-108 320C-88 262-78 210-77 156C-76 108-48 78-6 78C36 76 66 102 70 148"
    "C76 210 88 262 108 320C134 396 170 480 184 560C204 690 80 720 6 690"
)
VEIL = VEIL_EDGE + "Z"
WHOLE = rect(-300, 0, 600, 1024, WHITE)


def veil():
    """Sheer gold net, which goes with every dress."""
    folds = both_sides(line("M70 240C90 380 160 520 156 690M60 300C80 440 110 560 106 700", WHITE, 7, opacity=0.5))
    net = path(VEIL, "#ffe9c0", opacity=0.5) + clipped(blurred(folds, 3), VEIL) + path(VEIL, buti("#e9b23a", 0.42))
    return net + place(scallops(VEIL_EDGE, 2.8), 0, -1.4) + braid_trim(VEIL_EDGE, 6, "#fff6ea")


def floor_shadow():
    return blurred(ellipse(12, 938, 176, 22, "#2a0a20", opacity=0.22) + ellipse(12, 954, 80, 8, "#2a0a20", opacity=0.3), 6)


def dressed(dress):
    """The dress, and its colour running down her veil. The colour gives out above her wrists, to spare the bracelets."""
    fading = linear((0.55, WHITE), (1, "#000"), start=(0, 80), end=(0, 410), absolute=True)
    lining = blurred(ellipse(0, 210, 50, 70, "#30061c", opacity=0.4), 7)
    dye = path(VEIL, dress.veil, opacity=0.92) + path(VEIL, buti(scale=0.36)) + lining
    dye = masked(dye, path(VEIL, fading) + line(VEIL_EDGE, "#000", 7) + silhouette("#000"))
    hands = group(*map(hand_shape, ARMS), fill="#000", stroke="#000", stroke_width=1.6)
    return dye + masked(dress.draw(), WHOLE + hands)


def body():
    # The face is outlined again because its own line is too fine at this size.
    return skin() + on_head(ears() + line(FACE, "#a8633f", 7) + bare_face() + bindi())


def hair(style):
    return from_portrait(worn(style, tilted))


def flowers(posy):
    hand = group(hand_shape(ARMS[1]), fill="#000", stroke="#000", stroke_width=1.6)
    held = masked(shadowed(place(posy.draw(), *GRIP, 0.54), 1.5, 2), WHOLE + hand)
    return held + on_head(resting(hair_sprig(posy.flower)))


def _layer(name, drawing, centre, size):
    return cut(name, standing(drawing), centre, size)


def layers():
    yield _layer("dv_charbackchuni", floor_shadow() + veil(), (397, 512), (470, 940))
    yield _layer("dv_eyewhitePart", on_head(eye_whites()), (407, 867), (100, 32))
    yield _layer("dv_body", body(), (384, 512), (460, 840))
    for i in range(10):
        n = i + 1
        yield _layer(f"dv_eyeball_use_{n}", on_head(irises(LENSES[i])), (407, 867), (100, 32))
        yield _layer(f"dv_lips_use_{n}", on_head(lips(LIPSTICKS[i])), (406, 828), (44, 28))
        yield _layer(f"dv_eeyelash_use_{n}", on_head(lashes(LASHES[i])), (406, 871), (110, 40))
        yield _layer(f"dv_eyeshadow_use_{n}", on_head(eyeshadow(EYESHADOWS[i])), (406, 873), (110, 44))
        yield _layer(f"dv_blush_use_{n}", on_head(blush(BLUSHES[i])), (406, 837), (104, 52))
        yield _layer(f"dressup_charhair{n}", hair(HAIRSTYLES[i]), (406, 878), (190, 510))
        yield _layer(f"dv_neklesh_use_{n}", from_portrait(resting(NECKLACES[i]())), (397, 763), (96, 76))
        yield _layer(f"dv_earring_use_{n}", on_head(resting(pair(EARRINGS[i]))), (407, 826), (140, 72))
        yield _layer(f"dv_char_crown_{n}", on_head(resting(CROWNS[i]())), (406, 922), (140, 116))
        yield _layer(f"dv_dress_use_{n}", dressed(DRESSES[i]), (392, 414), (520, 1070))
        yield _layer(f"dv_shoes_use_{n}", on_feet(SHOES[i]), (455, 130), (270, 150))
        yield _layer(f"dv_bracelet_use_{n}", on_wrists(BRACELETS[i]), (285, 535), (610, 200))
        yield _layer(f"dv_char_flower_{n}", flowers(POSIES[i]), (565, 538), (260, 780))


def cards():
    for i in range(10):
        n, posy = i + 1, POSIES[i]
        yield card(f"dv_char_dress_thumb_{n}", skin() + DRESSES[i].draw(), BLUSH_CARD, (8, 566), 0.182)
        yield card(f"dresup_thumbbracelet_{n}", skin() + on_wrists(BRACELETS[i]), VELVET_CARD, (-134, 478), 1.45)
        yield card(f"dv_char_flower_thumb_{n}", posy.draw(), MINT_CARD, (0, posy.middle), 0.39)
        yield card(f"dv_char_shoes_thumb_{n}", SHOES[i](), MINT_CARD, (46, 22), 0.61)


def category_icons():
    """One medallion for each kind of thing that she can put on."""
    sitter = shoulders() + head() + natural_lashes()
    icons = (
        (sitter + worn(HAIRSTYLES[2]), MINT_CARD, (0, 480), 0.125),
        (skin() + DRESSES[0].draw(), BLUSH_CARD, (10, 590), 0.128),
        (both_sides(place(EARRINGS[0](), 50)), VELVET_CARD, (0, 58), 0.42),
        (NECKLACES[2](), VELVET_CARD, (0, 826), 0.37),
        (skin() + on_wrists(BRACELETS[0]), MINT_CARD, (-128, 470), 1.15),
        (CROWNS[2](), VELVET_CARD, (0, 206), 0.22),
        (POSIES[0].draw(), MINT_CARD, (4, -84), 0.29),
        (SHOES[1](), VELVET_CARD, (42, 46), 0.5),
    )
    for n, icon in enumerate(icons, 1):
        yield medallion(f"dv_panel_tool_{n}", *icon)


def title_bride():
    """In all her finery, at the left of the title screen."""
    eyes = on_head(eye_whites() + irises())
    make_up = on_head(eyeshadow(EYESHADOWS[0]) + lips(LIPSTICKS[1]) + lashes(LASHES[2]) + blush(BLUSHES[0]))
    clothes = on_wrists(BRACELETS[0]) + dressed(DRESSES[0]) + from_portrait(resting(NECKLACES[0]()))
    jewels = on_head(resting(pair(EARRINGS[0]) + CROWNS[0]()))
    her = veil() + eyes + body() + make_up + clothes + hair(HAIRSTYLES[1]) + jewels + flowers(POSIES[0])
    return cut("mainscreen_char", place(her, 222, 96, 1.3), (185, 380), (700, 940))

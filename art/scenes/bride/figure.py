"""The bride at full length, layer by layer, and the cards of what she can put on."""

from kit.colours import GOLD_LINE, GOLD_PAINT, SKIN_LINE, WHITE, darker, lighter, mix
from kit.curves import smooth
from kit.ornaments import buti
from kit.picture import cut
from kit.svg import blurred, both_sides, clipped, ellipse, group, line, masked, path, place, rect, shadowed

from .body import ARMS, GRIP, TORSO, from_portrait, hand_shape, on_head, silhouette, skin, standing, tilted
from .bracelets import BRACELETS, on_wrists
from .closeup import bindi, crowning, resting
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
from .tailoring import braid_trim
from .thumbnails import BLUSH_CARD, MINT_CARD, VELVET_CARD, card, medallion

FLOUNCE = (
    (104, 316), (138, 426), (176, 550), (194, 622), (168, 632), (160, 676), (124, 670), (108, 716), (68, 706),
    (42, 746),
)
LONG_VEIL = smooth([(70, 280), *FLOUNCE, (0, 734), *[(-x, y) for x, y in reversed(FLOUNCE)], (-70, 280)]) + "Z"
# It ends above her wrists, because it is laid over the bracelets.
SHORT_VEIL = (
    "M0 470C-70 470-134 420-118 360L-104 316C-88 262-78 210-77 156C-76 108-48 78-6 78C36 76 66 102 70 148"
    "C76 210 88 262 104 316L114 348C128 400 70 462 0 470Z"
)
WHOLE = rect(-300, 0, 600, 1024, WHITE)


def long_veil():
    """Sheer net, which goes with every dress."""
    pleats = path("M90 340L168 632L160 676ZM70 380L124 670L108 716ZM44 420L68 706L42 746Z", WHITE, opacity=0.5)
    net = path(LONG_VEIL, "#fff0e8", opacity=0.42) + clipped(blurred(both_sides(pleats), 1.5), LONG_VEIL)
    return net + path(LONG_VEIL, buti("#ffe9a8", 0.42)) + braid_trim(LONG_VEIL, 3.5)


def short_veil(colour):
    shade = mix(darker(colour, 0.5), "#5a0a50", 0.4)
    folds = both_sides(line("M66 200C70 280 96 340 100 420M50 300C56 360 64 400 62 460", shade, 7, opacity=0.4))
    lining = ellipse(0, 250, 58, 130, shade, opacity=0.55)
    cloth = path(SHORT_VEIL, lighter(colour, 0.12)) + path(SHORT_VEIL, buti(scale=0.36))
    return cloth + clipped(blurred(folds + lining, 5), SHORT_VEIL) + braid_trim(SHORT_VEIL, 7, darker(colour))


def floor_shadow():
    return blurred(
        ellipse(12, 938, 176, 22, "#2a0a20", opacity=0.22) + ellipse(12, 954, 80, 8, "#2a0a20", opacity=0.3), 6
    )


def dressed(dress):
    """The dress, with a veil of its own colour that seems to hang behind her."""
    behind = masked(short_veil(dress.veil) + dress.train(), WHOLE + silhouette("#000"))
    hands = group(*map(hand_shape, ARMS), fill="#000", stroke="#000", stroke_width=1.6)
    return behind + masked(dress.draw(), WHOLE + hands)


def on_dummy(dress):
    dummy = path(TORSO, "#f7e3cd", "#b98a62", 5) + ellipse(0, 204, 22, 14, GOLD_PAINT, GOLD_LINE, 4)
    return place(dress.train() + dummy + dress.draw(), scale=(1.22, 1))


def face():
    # It is outlined again because its own line is too fine at this size.
    return on_head(ears() + line(FACE, SKIN_LINE, 6) + bare_face() + bindi())


def hair(style):
    return from_portrait(worn(style, tilted))


def flowers(posy):
    hand = group(hand_shape(ARMS[1]), fill="#000", stroke="#000", stroke_width=1.6)
    held = masked(shadowed(place(posy.draw(), *GRIP, 0.54), 1.5, 2), WHOLE + hand)
    return held + on_head(resting(hair_sprig(posy.flower)))


def _layer(name, drawing, centre, size):
    return cut(name, standing(drawing), centre, size)


def layers():
    yield _layer("dv_charbackchuni", floor_shadow() + long_veil(), (397, 512), (470, 940))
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
        yield _layer(f"dv_neklesh_use_{n}", from_portrait(resting(NECKLACES[i]())), (397, 763), (96, 76))
        yield _layer(f"dv_earring_use_{n}", on_head(resting(pair(EARRINGS[i]))), (407, 826), (140, 72))
        yield _layer(f"dv_char_crown_{n}", on_head(crowning(CROWNS[i])), (406, 922), (140, 128))
        yield _layer(f"dv_dress_use_{n}", dressed(DRESSES[i]), (392, 414), (520, 1080))
        yield _layer(f"dv_shoes_use_{n}", on_feet(SHOES[i]), (455, 130), (270, 150))
        yield _layer(f"dv_bracelet_use_{n}", on_wrists(BRACELETS[i]), (285, 535), (610, 200))
        yield _layer(f"dv_char_flower_{n}", flowers(POSIES[i]), (565, 538), (260, 780))


def cards():
    for i in range(10):
        n, posy = i + 1, POSIES[i]
        yield card(f"dv_char_dress_thumb_{n}", on_dummy(DRESSES[i]), BLUSH_CARD, (12, 548), 0.168)
        yield card(f"dresup_thumbbracelet_{n}", skin() + on_wrists(BRACELETS[i]), VELVET_CARD, (-136, 482), 1.3)
        yield card(f"dv_char_flower_thumb_{n}", posy.draw(), MINT_CARD, (0, posy.middle), 0.39)
        yield card(f"dv_char_shoes_thumb_{n}", SHOES[i](), MINT_CARD, (46, 26), 0.61)


def category_icons():
    """One medallion for each kind of thing that she can put on."""
    sitter = shoulders() + head() + natural_lashes()
    icons = (
        (sitter + worn(HAIRSTYLES[2]), MINT_CARD, (0, 480), 0.125),
        (on_dummy(DRESSES[0]), BLUSH_CARD, (12, 580), 0.112),
        (both_sides(place(EARRINGS[0](), 50)), VELVET_CARD, (0, 58), 0.42),
        (NECKLACES[2](), VELVET_CARD, (0, 816), 0.37),
        (skin() + on_wrists(BRACELETS[0]), MINT_CARD, (-128, 470), 1.15),
        (CROWNS[2](), VELVET_CARD, (0, 206), 0.22),
        (POSIES[0].draw(), MINT_CARD, (4, -84), 0.29),
        (SHOES[1](), VELVET_CARD, (42, 46), 0.5),
    )
    for n, icon in enumerate(icons, 1):
        yield medallion(f"dv_panel_tool_{n}", *icon)

"""What stands on the tool strip, what is carried to her face, and the cards of the colours."""

from kit.colours import (
    AQUA, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, PINK, ROSE, TEAL, WHITE,
    darker, lighter, outline, tube, volume,
)
from kit.curves import along, oval, rounded_box
from kit.ornaments import buti, gleam, inner_shade, pearl, pearls, rosette, solid, sparkle
from kit.picture import prop
from kit.svg import (
    both_sides, circle, clipped, define, ellipse, group, line, path, pattern, place, radial, rect, tag,
)

from ..bride.blooms import rose
from ..bride.cosmetics import LASHES, lashes
from ..bride.crowns import CROWNS
from ..bride.earrings import EARRINGS
from ..bride.face import iris, lips
from ..bride.necklaces import NECKLACES
from ..bride.shades import BLUSHES, EYESHADOWS, LENSES, LIPSTICKS, MIXED_LIPSTICKS
from ..bride.thumbnails import BLUSH_CARD, MINT_CARD, card
from ..wash import lifted
from .cosmetics import (
    NIGHT, blush_brush, blush_compact, ferrule, lipstick, looking_glass, mascara_tube, mascara_wand, pan,
    shadow_brush, shadow_pot,
)
from .mixing import bottle, stopper

CREAM_CARD = "#ffe2b8"


def edged(drawing):
    """A pale edge and a shadow keep a tool clear of the hair and embroidery behind it."""
    steps = (
        tag("feGaussianBlur", stdDeviation=1.6, **{"in": "SourceAlpha"})
        + tag("feColorMatrix", values="0 0 0 0 1 0 0 0 0 .95 0 0 0 0 .85 0 0 0 9 -.5")
        + tag("feMerge", tag("feMergeNode") + tag("feMergeNode", **{"in": "SourceGraphic"}))
    )
    key = define("filter", steps, x="-20%", y="-20%", width="140%", height="140%")
    return lifted(group(drawing, filter=f"url(#{key})"))


def kiss(colour):
    return place(lips(colour), 0, -614)


def hairbrush():
    back = "M0-86C46-86 48-18 14 4C6 20 16 56 11 76Q0 90-11 76C-16 56-6 20-14 4C-48-18-46-86 0-86Z"
    cushion = oval(0, -43, 27, 35)
    pins = "".join(
        line(f"M{x} {y}l-3-4", "#7a3f56", 2) + circle(x - 3, y - 4, 2.5, WHITE)
        for row, y in enumerate(range(-68, -10, 10))
        for x in range(-20 + 5 * (row % 2), 24, 10)
        if (x / 25) ** 2 + ((y + 43) / 33) ** 2 < 1
    )
    pad = path(cushion, radial("#ffc4d6", "#d9628c"), GOLD_TRIM, 3)
    return solid(back, AQUA) + pad + pins + place(rosette(), 0, 20, 0.36) + gleam("M-4 42V70", 3)


def comb():
    teeth = "".join(f"M{x} -6V30" for x in range(-56, 57, 8))
    spine = "M-62 2V-12C-50-40 50-40 62-12V2Z"
    return (
        line(teeth, GOLD_LINE, 6.5) + line(teeth, "#fbd870", 4) + path(spine, GOLD_PAINT, GOLD_LINE, 2.5)
        + pearls("M-52-8C-40-28 40-28 52-8", 3.4) + place(rosette(), 0, -14, 0.45)
    )


def hair_things():
    return place(comb(), 40, 8, 0.95, -10) + place(hairbrush(), -62, 0, 0.88, -14)


def lens_case():
    def well(colour, lens):
        cup = circle(0, 5, 43, darker(colour), outline(colour), 2.5) + solid(oval(0, 0, 43, 43), colour, width=2.5)
        water = circle(0, 0, 33, radial(WHITE, "#d5f1fb"), GOLD_TRIM, 3)
        return cup + pearls(oval(0, 0, 38.5, 38.5), 2) + water + place(iris(lens), scale=0.72)

    bridge = rect(-40, -18, 80, 44, volume("#f5eefc"), "#8d7aa8", 2.5, r=10)
    return bridge + place(well(AQUA, LENSES[1]), -50) + place(well(PINK, LENSES[2]), 50)


def remover():
    d = "M-14-46C-14-32-38-36-38-12V62Q0 82 38 62V-12C38-36 14-32 14-46Z"
    glass = path(d, tube("#cdf3f4"), "#2a8f9c", 2.5)
    lotion = clipped(rect(-40, -16, 80, 100, tube("#5fd0d6")) + rect(-40, -18, 80, 4, WHITE, opacity=0.8), d)
    label = ellipse(0, 22, 25, 29, IVORY, GOLD_TRIM, 3) + place(rose(PINK), 0, 22, 0.6)
    cap = rect(-17, -78, 34, 28, tube(PINK), outline(PINK), 2.5, r=8) + ferrule(-54, 38, 12)
    return glass + lotion + line(d, "#2a8f9c", 2.5) + label + cap + gleam("M-30-10V50", 4, 0.7)


def cotton_pad():
    rim = oval(0, 0, 41, 41)
    scallops = along(rim, circle(0, 0, 8, WHITE, "#b9a6cc", 2), 12.5)
    quilting = pattern(line("M0 0H14M0 0V14", "#cdbde0", 2), 14, 14, 45)
    face = path(rim, radial(WHITE, "#f4eefb", centre=(0.4, 0.35), r=0.7)) + path(oval(0, 0, 35, 35), quilting)
    ribbon = clipped(rect(-50, 6, 100, 15, volume(PINK), outline(PINK), 1.5), oval(0, 0, 46, 46))
    bow = both_sides(solid("M0 0C10-18 28-14 24 0C28 14 10 16 0 0Z", ROSE, width=1.5)) + pearl(5)
    return scallops + face + inner_shade(rim, "#b9a6cc", 7, 0.4) + ribbon + place(bow, 0, 13, 0.9)


def palette():
    lid = solid(rounded_box(-84, -78, 168, 76, 14), TEAL)
    lid += place(looking_glass(rounded_box(-72, -28, 144, 56, 9)), 0, -40)
    tray = "M-84-4H84L98 58Q100 68 88 68H-88Q-100 68-98 58Z"
    pans = "".join(
        place(pan(colour, 13.5), (i % 5 - 2) * (32.5 + 3 * (i // 5)), 16 + 31 * (i // 5), (1, 0.92))
        for i, colour in enumerate(EYESHADOWS)
    )
    edge = rect(-99, 58, 198, 18, GOLD_TUBE, GOLD_LINE, 2, r=8)
    return lid + edge + path(tray, volume(NIGHT), GOLD_PAINT, 3) + pans


def lash_set():
    box = rounded_box(-62, -40, 124, 80, 16)
    one = clipped(lashes(LASHES[2]), "M30 340H230V450H100L30 480Z")
    tray = path(box, radial(WHITE, "#ffd3dc", r=0.7), GOLD_PAINT, 5) + place(place(one, -122, -424), 0, 2, 0.7)
    mascara = place(mascara_wand(), 72, -2, 0.68, 12) + place(mascara_tube(), 34, 18, 0.95)
    return mascara + place(tray, -42, 38, 0.95, -6)


def lip_mixing():
    flasks = "".join(
        place(stopper(n) + bottle(n), x, 0, 0.66, turn) for n, x, turn in ((3, -42, -14), (2, 42, 14), (1, 0, 0))
    )
    dish = path(oval(0, 0, 66, 36), radial(WHITE, "#ffe6ec"), GOLD_PAINT, 5)
    return place(flasks, 0, -16) + place(dish + place(kiss(MIXED_LIPSTICKS[0]), scale=0.86), 0, 34)


def lipstick_fan():
    return (
        place(lipstick(LIPSTICKS[3], AQUA), -42, 12, 0.72, -12) + place(lipstick(LIPSTICKS[2], PINK), 42, 12, 0.72, 12)
        + place(lipstick(LIPSTICKS[1]), 0, 2, 0.86)
    )


def necklace_stand():
    d = "M-27-72Q0-80 27-72C26-44 36-34 78-24C84 20 46 46 30 62H-30C-46 46-84 20-78-24C-36-34-26-44-27-72Z"
    bust = solid(d, "#1a9aa0") + inner_shade(d, "#06424e", 9) + ellipse(0, -72, 27, 6, GOLD_PAINT, GOLD_LINE, 2)
    jewel = place(place(NECKLACES[0](), 0, -790), 0, -14, 0.62)
    return rect(-48, 58, 96, 15, GOLD_TUBE, GOLD_LINE, 2, r=7) + bust + jewel


def earring_stand():
    arms = "M-66-52C-50-72-20-48 0-62C20-48 50-72 66-52M0-62V58"
    stand = line(arms, GOLD_LINE, 8) + line(arms, "#f9d465", 5) + path("M-36 68Q0 40 36 68Z", GOLD_TUBE, GOLD_LINE, 2)
    return stand + place(pearl(6), 0, -66) + both_sides(place(EARRINGS[0](), 44, -44, 0.76))


def crown_cushion():
    d = "M-104 18Q0-2 104 18Q96 38 108 58Q0 78-108 58Q-96 38-104 18Z"
    tassel = path("M108 56L116 76H102Z", GOLD_PAINT, GOLD_LINE, 1.5) + circle(108, 57, 5, GOLD_PAINT, GOLD_LINE, 1.5)
    cushion = solid(d, CRIMSON) + path(d, buti(scale=0.55)) + inner_shade(d, "#4d0722", 8) + line(d, GOLD_TRIM, 3.5)
    return both_sides(tassel) + cushion + place(place(CROWNS[2](), 0, -206), 0, 2, 0.44)


def strip_tools():
    blusher = place(blush_compact(BLUSHES[0]), -28, 0, 1.28) + place(blush_brush(), 58, 2, 0.92, 16)
    for name, drawing, size in (
        ("makeup_downpanel_tool1", hair_things(), (224, 172)),
        ("makeup_downpanel_tool2", lens_case(), (200, 112)),
        ("makeup_removerbottle", remover(), (92, 170)),
        ("makeup_eraser", cotton_pad(), (114, 118)),
        ("makeup_eyeshdow_panel_1", palette(), (214, 174)),
        ("makeup_eyeshdow_panel_2", place(shadow_brush(), 44, -6, 0.68, 22), (170, 160)),
        ("makeup_eyelash_panel_1", lash_set(), (228, 184)),
        ("makeup_panel_blush", blusher, (230, 180)),
        ("makeup_panel_lips_mini", lip_mixing(), (168, 168)),
        ("makeup_panellips", lipstick_fan(), (150, 188)),
        ("makeup_necklacepanel", necklace_stand(), (176, 168)),
        ("makeup_earingpanel", earring_stand(), (172, 164)),
        ("makeup_crownpanel", place(crown_cushion(), 0, 6, 0.88), (224, 166)),
    ):
        yield prop(name, edged(drawing), size)


def carried_tools():
    """Each leans so that its working end lies where the game paints or rubs."""
    yield prop("makeup_eyeshdow_panel_use", edged(place(shadow_brush(), turn=-30)), (132, 212))
    yield prop("makeup_eyelash_panel_use", edged(place(mascara_wand(), turn=-10)), (84, 250))
    yield prop("makeup_eraser_use", edged(place(cotton_pad(), 0, -18)), (114, 144))
    for n, colour in enumerate(LIPSTICKS, 1):
        yield prop(f"makeup_lipsh_move_{n}", edged(lipstick(colour)), (84, 212))
    for n, colour in enumerate(MIXED_LIPSTICKS, 1):
        yield prop(f"makeup_lippopup_movetool_{n}", edged(lipstick(colour, AQUA)), (84, 212))


def colour_cards():
    for n, (shadow, blush, lip) in enumerate(zip(EYESHADOWS, BLUSHES, LIPSTICKS), 1):
        tried = place(lipstick(lip), -24, -1, 0.58, -6) + place(kiss(lip), 21, -18, 0.46, -12)
        glints = place(sparkle(8, lighter(lip, 0.1)), 26, 20) + place(sparkle(5, lighter(lip, 0.1)), 14, 38)
        yield card(f"makeup_eyeshadow_panel_{n}", lifted(shadow_pot(shadow)), CREAM_CARD)
        yield card(f"makeup_blush_panel_{n}", lifted(blush_compact(blush)), MINT_CARD, scale=0.9)
        yield card(f"makeup_lipsh_panel_{n}", lifted(tried) + glints, BLUSH_CARD)

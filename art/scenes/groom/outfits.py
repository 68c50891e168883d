"""The groom in each of his ten outfits, in figure space."""

from kit.colours import CRIMSON, GOLD, GOLD_TRIM, IVORY, ROSE, SAFFRON, WHITE, WINE, darker
from kit.curves import along
from kit.ornaments import buti, jali, marigold, paisley, sparkle
from kit.svg import both_sides, circle, clipped, line, path, pattern, place, rect
from scenes.bride.blooms import blossom, jasmine, lotus, rose
from scenes.bride.dresses import sprig
from scenes.bride.gems import (
    AMETHYST, DIAMOND, EMERALD, RUBY, SAPPHIRE, SILVER, STAR, TURQUOISE,
    bell, cluster, coin, crescent, dangle, feather, graded, stone, wire,
)
from scenes.bride.tailoring import Skirt, braid_trim, scallops

from . import turbans
from .arms import AT_WAIST, BEHIND_BACK, HANGING, IN_GREETING, ON_HEART, WAVING, WITH_ROSE
from .body import standing
from .shading import cast_shadow
from .tailoring import (
    across, all_over, arms, band, breeches, buttons, churidar, cloth, coat, coat_shape, collar, dhoti, mojari,
    pleats, salwar, scarf, strands, vent,
)

SILK = "#fbeed2"


def turban_tail(colour, paint="none"):
    """The end of a safa, which hangs down his back."""
    return scarf(
        "M-34 160C-50 260-140 250-146 500", "M-10 170C-20 300-90 380-104 540", colour, paint, trim=4, tassels=GOLD
    )


def stole(colour, paint, low=720):
    """Over his right shoulder, and straight down."""
    outer, inner = f"M-76 267C-80 330-62 500-80 {low}", f"M-46 256C-52 380-44 520-34 {low + 12}"
    return scarf(outer, inner, colour, paint, tassels=GOLD)


def sash(colour, jewel):
    ends = scarf("M-44 486C-58 540-66 600-72 660", "M-28 488C-30 550-32 610-36 676", colour, tassels=GOLD, trim=4)
    belt = cloth(
        "M-65 462Q0 476 65 462L68 496Q0 512-68 496Z", colour, creases="M-64 474Q0 490 64 474M-64 486Q0 500 64 484",
        depth=5
    )
    return ends + belt + place(cluster(17, jewel), 0, 487)


def ivory_sherwani():
    brocade = all_over(buti(GOLD_TRIM, 0.5))
    work = (
        brocade + along(across(676, 84), place(sprig(GOLD_TRIM), scale=0.9), 28, follow=False)
        + band(across(712), 34, CRIMSON, place(paisley(GOLD), scale=0.42), 22)
        + band("M0 280V566", 13, GOLD, stone(3.6, RUBY), 26) + vent(570, 735, SILK)
    )
    clothes = (
        coat(SILK, 735, 94, work) + strands(3, EMERALD) + collar(CRIMSON)
        + arms((HANGING, ON_HEART), SILK, CRIMSON, brocade) + stole(CRIMSON, buti(scale=0.4), 690)
    )
    return standing(
        churidar("#b3203f"), mojari(CRIMSON, EMERALD), clothes, turbans.safa(CRIMSON, "#f08a3c", EMERALD),
        behind=turban_tail("#f08a3c", buti(IVORY, 0.36)),
    )


def blue_bandhgala():
    blue = "#27479e"
    seams = line("M3 262V560Q0 590-16 606M3 560Q8 590 20 606M-58 528h34M26 528h34M26 342h34", darker(blue, 0.5), 2)
    square = path("M29 341L35 325L42 335L50 322L57 341Z", SAFFRON, darker(SAFFRON), 1)
    chain = wire("M2 330Q20 372 44 350M2 330Q20 390 44 350", 0.8) + place(cluster(9, RUBY), 44, 351)
    vine = (
        place(sprig(), -34, 380, 1.5, -8)
        + along("M-34 268L-74 284", place(paisley(GOLD), scale=0.26), 14, follow=False)
    )
    work = seams + vine + square + along("M0 280V540", coin(5.5), 43) + chain + braid_trim(across(590), 5, blue)
    clothes = coat(blue, 594, 79, work) + collar(blue) + arms((AT_WAIST, HANGING), blue, darker(blue))
    turban = turbans.fanned_safa([SAFFRON, ROSE, "#ffd23f", ROSE, SAFFRON], SAPPHIRE)
    return standing(breeches(SILK), mojari("#6b3418", SAPPHIRE, curled=False), clothes, turban, turban_tail(SAFFRON))


def rose_achkan():
    pink, mint = "#f9b8c4", "#8fd9bd"
    spray = line("M4 34Q16 30 20 16", "#5aa883", 1.2) + path("M10 31q-2-10-9-10q0 9 9 10q9 6 14 0q-6-5-14 0", "#5aa883")
    chintz = all_over(
        pattern(spray + place(blossom(ROSE), 22, 13, 0.3) + place(blossom(WHITE), 38, 37, 0.18), 46, 46, 20)
    )
    work = chintz + band(across(684), 20, mint, place(rose(ROSE), scale=0.26), 19) + braid_trim("M0 262V712", 6, pink)
    loop = "M-36 258C-66 330-60 520 0 540C60 520 66 330 36 258"
    varmala = along(loop, place(jasmine(), scale=0.66), 11) + along(loop, place(rose(CRIMSON), scale=0.42), 39)
    clothes = (
        scallops(across(702, 86), 4) + coat(pink, 698, 88, work) + buttons("M0 280V500", DIAMOND)
        + cast_shadow(loop, 11) + varmala + place(dangle(18, place(rose(CRIMSON), scale=0.36)), 0, 548)
        + collar(mint) + arms((IN_GREETING, IN_GREETING), pink, mint, chintz)
    )
    return standing(churidar(SILK), mojari(mint, RUBY), clothes, turbans.flowered_safa(mint, ROSE))


def emerald_angrakha():
    green = "#12895f"
    skirt = Skirt((64, 78, 93, 107, 119), top=480, bottom=752, ripple=4, shift=-3)
    dots = all_over(buti(scale=0.4))
    hem = (
        dots + skirt.ring(place(lotus(GOLD), scale=0.36), 0.8, 7)
        + skirt.border(0.84, 1, WINE, place(paisley(GOLD), scale=0.44), 11)
    )
    overlap = band("M28 254C24 310-30 330-58 380V470", 11, WINE, circle(0, 0, 2.4, GOLD), 8)
    ties = "".join(
        place(dangle(26, place(bell(RUBY), scale=0.17)), x, y) for x, y in ((-20, 334), (-36, 352), (-50, 370))
    )
    clothes = (
        cast_shadow(skirt.panel()) + skirt.sewn(green, hem)
        + coat(green, 486, 65, dots + braid_trim("M-28 254Q-18 290 4 304", 8, WINE) + overlap) + ties + collar(WINE)
        + sash(SAFFRON, RUBY) + arms((WAVING, BEHIND_BACK), green, WINE, dots)
    )
    return standing(churidar(SILK), mojari(GOLD_TRIM, EMERALD), clothes, turbans.pagri(WINE, SAFFRON, EMERALD))


def silk_dhoti():
    yellow, cotton = "#f7c84a", "#fff6e2"
    stripes = all_over(pattern(rect(0, 0, 1.4, 9, WHITE, opacity=0.45), 9, 9))
    temple = along(across(616), path("M-7 0L0-18L7 0Z", CRIMSON), 14) + braid_trim(across(622), 11, CRIMSON)
    work = stripes + temple + band("M0 262V370", 12, CRIMSON, stone(3, DIAMOND), 18)
    shawl = scarf("M44 259C36 340-10 430-66 480", "M80 272C80 380 10 500-72 540", IVORY, trim=9)
    coins = graded("M-32 256C-50 372 50 372 32 256", coin(6.5), 17, 0.7)
    clothes = (
        pleats(cotton, CRIMSON) + coat(yellow, 628, 83, work) + shawl + coins + collar(CRIMSON)
        + arms((IN_GREETING, IN_GREETING), yellow, CRIMSON, stripes)
    )
    return standing(
        dhoti(cotton, CRIMSON), mojari("#9a5424", RUBY, curled=False), clothes, turbans.peta("#fff3dc", CRIMSON),
        behind=scarf("M60 270C100 380 124 520 130 690", "M40 270C50 400 66 540 76 700", IVORY, trim=9, tassels=CRIMSON),
    )


def velvet_and_sehra():
    maroon = "#8c1236"
    lattice = all_over(jali(GOLD, 0.75, 0.42))
    arch = path("M-17 0V-48C-17-66-5-66 0-80C5-66 17-66 17-48V0Z", darker(maroon), GOLD, 2.4) + place(sprig(), 0, -6)
    work = (
        lattice + along(across(738, 76), arch, 38, follow=False) + band(across(750), 16, GOLD, stone(4, RUBY), 15)
        + band("M0 262V600", 24, darker(maroon), place(paisley(GOLD), scale=0.32), 24) + vent(610, 762, maroon)
    )
    swag = scarf("M-80 272C-76 420-20 560 84 452", "M-56 263C-50 400-10 490 70 430", "#f3d488", buti(WHITE, 0.4))
    fall = scarf(
        "M58 452C56 540 62 620 58 700", "M96 456C104 540 110 610 116 684", "#f3d488", buti(WHITE, 0.4), tassels=RUBY
    )
    clothes = (
        coat(maroon, 762, 98, work) + swag + fall + collar(maroon)
        + arms((HANGING, ON_HEART), maroon, GOLD_TRIM, lattice)
    )
    return standing(churidar("#f3d488"), mojari(maroon, DIAMOND), clothes, turbans.sehra("#f3cf72", CRIMSON))


def marigold_waistcoat():
    orange, teal = "#ffa42e", "#0f8794"
    d = (
        "M-28 248C-40 258-54 261-68 266C-62 310-62 340-73 362C-70 400-63 430-64 465L-72 548L-14 566L0 542L14 566L72 548"
        "L64 465C63 430 70 400 73 362C62 340 62 310 68 266C54 261 40 258 28 248Q0 266-28 248Z"
    )
    mirrors = place(path("M0-8L6 0L0 8L-6 0Z", ROSE, GOLD, 1.2) + circle(0, 0, 2.6, WHITE), 9, 10)
    work = (
        all_over(pattern(mirrors + place(mirrors, 15, 18), 30, 38)) + braid_trim(d, 8, teal)
        + braid_trim("M0 262V542", 7, teal)
    )
    waistcoat = cloth(d, teal, work) + buttons("M0 284V528", RUBY, 30) + place(marigold(), 40, 326, 0.4)
    clothes = (
        coat(orange, 680, 88, band(across(668), 14, ROSE, circle(0, 0, 3, WHITE), 11)) + waistcoat + collar(teal)
        + arms((WAVING, HANGING), orange, ROSE)
    )
    return standing(salwar("#fff6e6"), mojari(ROSE, TURQUOISE), clothes, turbans.peaked(ROSE, teal))


def peacock_robe():
    teal, navy = "#0c8fa6", "#1f3a9c"
    skirt = Skirt((62, 80, 96, 110, 120), top=480, bottom=810, folds=7, ripple=3, shift=-4)
    gown = (
        skirt.sewn(SILK, skirt.border(0.9, 1, GOLD, stone(4, SAPPHIRE), 15))
        + coat(SILK, 490, 65, buttons("M0 280V460", SAPPHIRE))
    )
    front = (
        "M28 248C42 260 70 263 86 274C90 296 78 330 74 350C70 400 64 430 66 465C74 540 108 660 126 768Q90 790 52 788"
        "C36 640 20 480 24 380Z"
    )
    spots = ((76, 770, 0.72), (106, 760, 0.62), (82, 706, 0.62), (68, 650, 0.55), (60, 596, 0.48), (52, 548, 0.4))
    eyes = "".join(place(feather(), *spot, 172) for spot in spots)
    scales = all_over(pattern(line("M0 0Q8 16 16 0M-8 8Q0 24 8 8Q16 24 24 8", "#7fe0d8", 0.8, opacity=0.6), 16, 16))
    edging = (
        band("M30 248L27 380C23 480 39 640 55 790", 10, navy, circle(0, 0, 2.2, GOLD), 8)
        + braid_trim("M52 785Q90 787 126 765", 8, navy)
    )
    clothes = (
        cast_shadow(skirt.panel()) + gown + sash(navy, TURQUOISE)
        + both_sides(cloth(front, teal, scales + eyes + edging)) + strands(1, SAPPHIRE) + collar(navy)
        + arms((HANGING, AT_WAIST), teal, navy, scales)
    )
    turban = turbans.peacock_safa([navy, teal, navy, "#2fb88a", navy])
    return standing(churidar(SILK), mojari(navy, TURQUOISE), clothes, turban, turban_tail(navy))


def midnight_wrap():
    night, mist = "#2b2a5c", "#c9cfe8"
    stars = all_over(
        pattern(place(sparkle(4, mist), 8, 8) + circle(26, 24, 1.1, WHITE) + circle(10, 30, 0.8, mist), 36, 38, 25)
    )
    cowl = cloth(
        coat_shape(740, 88), mist, creases="".join(f"M-90 {y}Q-10 {y + 90} 90 {y + 10}" for y in range(560, 700, 26))
    )
    hem = "M-84 596C-30 630 30 690 92 756"
    above_hem = "M-110 580L" + hem[1:] + "H120V220H-110Z"
    fastening = "M0 262C-10 290-40 300-42 340V622"
    spots = ((44, 304, 4), (18, 366, 3), (40, 540, 5), (14, 590, 4), (56, 640, 6), (-6, 520, 3))
    moon = place(crescent(DIAMOND), 34, 330, 0.36, 30)
    moon += "".join(place(stone(r, DIAMOND, STAR, SILVER), x, y) for x, y, r in spots)
    work = (
        stars + moon + braid_trim(fastening, 5, night, SILVER) + buttons("M-32 344V590", DIAMOND, 28, SILVER)
        + braid_trim(hem, 14, night, SILVER)
    )
    clothes = (
        cowl + clipped(coat(night, 756, 91, work), above_hem) + collar(night, SILVER)
        + arms((WITH_ROSE, HANGING), night, darker(mist), stars, SILVER)
    )
    return standing(churidar(night), mojari(night, DIAMOND, False, SILVER), clothes, turbans.quiff())


def maharaja():
    purple, gold = "#6d2fb0", "#f2c659"
    cape = "M-84 270C-130 300-150 600-176 880Q0 930 176 880C150 600 130 300 84 270Z"
    folds = "M-120 500L-140 890M-96 600L-104 900M120 500L140 890M96 600L104 900M0 700V900"
    lining = cloth(cape, darker(purple, 0.15), all_over(buti(scale=0.6)) + braid_trim(cape, 18, purple), folds)
    damask = all_over(
        pattern(place(paisley("#d99a24"), 10, 12, 0.28) + place(paisley(SILK), 28, 34, 0.22, 180), 36, 44)
    )
    work = (
        damask + band(across(700), 30, purple, cluster(11, RUBY), 26)
        + band("M0 262V570", 14, purple, stone(4, DIAMOND), 22) + vent(580, 720, gold)
    )
    mantle = "M28 248C46 258 76 260 94 272C110 286 114 310 114 330Q70 330 44 300Q30 280 28 248Z"
    edge = "M114 328Q70 328 45 299Q31 280 29 250"
    shoulder = (
        along("M112 332Q80 332 56 314", dangle(9, stone(2.4, DIAMOND)), 9, follow=False)
        + cloth(mantle, purple, all_over(buti(scale=0.36))) + braid_trim(edge, 6, purple)
    )
    clothes = (
        coat(gold, 720, 92, work) + sash(purple, RUBY) + strands(5, AMETHYST)
        + arms((AT_WAIST, BEHIND_BACK), gold, purple, damask) + both_sides(shoulder) + collar(purple)
    )
    return standing(churidar(SILK), mojari(purple, RUBY), clothes, turbans.crown_turban(purple, RUBY), lining)


# Each with the colour of its card.
MINT, BLUSH, SKY = "#8fd8cf", "#ffc9d4", "#a9cdf5"
OUTFITS = (
    (emerald_angrakha, BLUSH), (blue_bandhgala, MINT), (rose_achkan, SKY), (peacock_robe, BLUSH), (silk_dhoti, MINT),
    (velvet_and_sehra, SKY), (marigold_waistcoat, SKY), (ivory_sherwani, MINT), (midnight_wrap, BLUSH),
    (maharaja, MINT),
)

"""Ten dresses, in figure space."""

import random
from typing import Callable, NamedTuple

from kit.colours import CRIMSON, GOLD, IVORY, WHITE, WINE, darker, lighter, outline
from kit.curves import along, smooth
from kit.ornaments import buti, jali, marigold, paisley, pearl, pearls, sparkle
from kit.svg import both_sides, circle, clipped, line, linear, mirrored, motif, path, pattern, place, rect, shadowed

from .blooms import blossom, lotus, rose
from .gems import (
    AMETHYST, DIAMOND, EMERALD, RUBY, SAPPHIRE, SILVER, STAR, TURQUOISE,
    bead, bell, butterfly, cluster, coin, crescent, dangle, feather, stone,
)
from .tailoring import (
    BOAT_NECK, ROUND_NECK, SQUARE_NECK, SWEETHEART, V_NECK, Skirt,
    bodice, braid_trim, drape, flared, puffed, scallops, sleeves, waistband,
)

A_LINE = Skirt((36, 84, 122, 156, 186, 210))
BALL = Skirt((36, 96, 146, 182, 204, 214))


def all_over(paint):
    return rect(-260, 230, 520, 700, paint)


def lifted(drawing):
    """Stands a layer of cloth off the one beneath."""
    return shadowed(drawing, 2.2, 3, 0.35)


def sprig(colour=GOLD):
    """An embroidered spray that grows 60 up from the origin."""
    blade = path("M0 0Q3-11 13-12Q11-2 0 0Z", colour)
    leaves = "".join(place(both_sides(blade), 0, -13 * k, 1 - 0.17 * k) for k in range(4))
    return motif(line("M0 2V-50", colour, 1.3) + leaves + place(cluster(20, RUBY, IVORY, count=6), 0, -54, 0.36))


def latkans(colour):
    """The tassels that hang from her waist."""
    tassel = place(bell(colour), scale=0.24)
    return place(dangle(70, tassel), -24, 406, turn=9) + place(dangle(98, tassel), -20, 406, turn=3)


def crimson_lehenga():
    green = "#0f8f74"
    arch = path("M-23 0V-52C-23-72-6-72 0-88C6-72 23-72 23-52V0Z", WINE, GOLD, 2.6) + place(sprig(), 0, -8, 1.05)
    work = (
        path(A_LINE.panel(last=0.6), buti(scale=0.5))
        + "".join(line(A_LINE.seam(k / 4.5 + 1 / 9), GOLD, 1.5) for k in range(-5, 4))
        + A_LINE.ring(paisley(GOLD), 0.56, 9, 0.5) + A_LINE.ring(arch, 0.83, 9)
        + A_LINE.border(0.83, 0.9, green, place(cluster(20, RUBY, IVORY), scale=0.5), 18)
        + A_LINE.border(0.9, 1, WINE, place(paisley(GOLD), scale=0.52), 15)
    )
    dupatta = drape(
        "M39 247C36 310 0 370-38 402C-70 460-96 540-122 640", "M58 257C68 340 30 420-8 462C-34 500-46 590-54 690",
        "#f7a93b", buti(IVORY, 0.4), tassels=IVORY,
    )
    return (
        scallops(A_LINE.row(1), 4.5) + A_LINE.sewn(CRIMSON, work) + mirrored(latkans(EMERALD)) + waistband(CRIMSON)
        + bodice(green, SWEETHEART, all_over(buti(scale=0.36))) + sleeves(green, 0.36, paint=buti(scale=0.36))
        + lifted(dupatta)
    )


def pearl_ruffles():
    tiers = ""
    for colour, top, bottom, widths in (
        ("#f2699c", 730, 868, (160, 192, 212)), ("#f888b0", 630, 760, (130, 164, 186)),
        ("#fca5c3", 530, 660, (92, 130, 154)), ("#ffc2d6", 398, 560, (36, 82, 116)),
    ):
        tier = Skirt(widths, top, bottom, folds=9, ripple=6)
        lace = all_over(buti(WHITE, 0.42)) + line(tier.row(0.95), WHITE, 9, opacity=0.6)
        tiers += lifted(scallops(tier.row(1), 3.6, IVORY, "#d9a0b0") + tier.sewn(colour, lace))
    swags = "".join(pearls(f"M-26 406C-40 {low} 50 {low} 34 406", 2.4) for low in (460, 492, 524))
    roses = place(rose("#f2699c"), -28, 408, 0.42) + place(rose("#fff0f0"), -12, 413, 0.3)
    top = bodice("#fca5c3", SWEETHEART, all_over(jali(WHITE, 0.9, 0.22)), 408) + sleeves("#ffc2d6", 0.19, puffed)
    return tiers + top + swags + pearls("M-33 402Q1 414 35 402", 3.6) + roses


def emerald_fishtail():
    green, coral = "#0d9160", "#f58488"
    hips = Skirt((36, 60, 66, 62, 56, 58), bottom=680, folds=2, ripple=0)
    tail = Skirt((54, 92, 146, 196), 660, folds=7, ripple=9)
    vines = "".join(hips.ring(sprig(), v, count, 0.8) for v, count in ((0.26, 3), (0.48, 4), (0.7, 3), (0.92, 4)))
    rays = "".join(tail.pin(sprig(), k / 3.5, 0.76, 1.5) for k in range(-3, 4))
    hem = tail.border(0.84, 1, "#075a44", place(cluster(20, RUBY, IVORY), scale=0.5), 14)
    stole = drape("M-44 420C-20 446 20 436 37 408", "M-62 484C-20 540 44 490 42 416", coral, buti(WHITE, 0.4), trim=4)
    stole += drape(
        "M36 410C42 490 40 580 54 700", "M42 408C76 460 84 560 122 650", coral, buti(WHITE, 0.4), trim=4, tassels=IVORY
    )
    stole += place(cluster(13, EMERALD), 38, 411)
    return (
        scallops(tail.row(1), 4) + tail.sewn(green, rays + hem)
        + lifted(along(hips.row(1), dangle(12, bead(3)), 9, follow=False) + hips.sewn(green, vines))
        + braid_trim(hips.row(1), 7, EMERALD) + waistband(EMERALD) + lifted(stole)
        + bodice(green, V_NECK, both_sides(place(sprig(), 8, 362, 1, 26))) + sleeves(green, 0.12)
    )


def temple_sari():
    red, zari, green = "#d81e34", "#f2b632", "#0b6e4c"
    column = Skirt((36, 66, 80, 92, 110, 138), bottom=876, folds=3, ripple=3)
    pleats = Skirt((8, 22, 40, 60, 80), 440, 884, folds=9, ripple=4)
    checks = pattern(line("M0 0H20M0 0V20", GOLD, 0.9, opacity=0.55) + circle(10, 10, 2.2, "#ffd66b"), 20, 20, 45)
    spire = path("M-9 0L0-30L9 0Z", zari, IVORY, 1)

    def hem(skirt, count):
        return (
            all_over(checks) + skirt.ring(sprig(), 0.76, count // 2 + 1, 0.8) + skirt.ring(spire, 0.83, count)
            + skirt.border(0.83, 0.95, zari, place(paisley(), scale=0.56), count)
            + skirt.border(0.95, 1, green, coin(5), 2 * count)
        )

    wrap = drape(
        "M36 246C24 296-14 320-34 372C-50 420-72 480-72 588", "M59 258C60 330 52 420 30 480C10 530-40 580-70 590",
        red, checks, trim=0.1
    )
    borders = "".join(line(d, zari, 14, stroke_linecap="butt") + braid_trim(d, 7, red) for d in (
        "M40 248C26 298-11 323-30 374C-46 420-68 480-68 584", "M55 256C57 330 50 420 28 478C8 526-38 576-66 586",
    ))
    belt = (
        along("M-36 408Q2 440 42 408", dangle(8, bead(2.6)), 7, follow=False)
        + braid_trim("M-38 402Q2 418 42 402", 11, RUBY)
    )
    return (
        scallops(column.row(1), 4) + column.sewn(red, hem(column, 10)) + lifted(pleats.sewn(red, hem(pleats, 6)))
        + bodice(green, ROUND_NECK, all_over(checks)) + sleeves(green, 0.3, paint=checks)
        + lifted(wrap + borders) + belt + place(cluster(15, EMERALD, RUBY), 2, 411)
    )


def sari_train():
    return drape(
        "M30 260C44 400 50 560 76 770", "M58 260C80 400 96 560 168 730", "#a8122e", buti(scale=0.55), trim=10,
        tassels=GOLD
    )


def sapphire_anarkali():
    blue, ice = "#2456cf", "#d6ecff"
    gown = Skirt((40, 70, 110, 148, 180, 204), 372, folds=7)
    frost = (
        all_over(jali("#6f9fe8", 0.7, 0.42))
        + gown.border(0.9, 1, "#8fbaf5", stone(7, SAPPHIRE, metal=SILVER), 16, SILVER)
    )
    coat = ""
    for side in (-1, 1):
        front = [gown.at(side * u, v) for u, v in ((0.02, 0), (0.2, 0.25), (0.36, 0.55), (0.6, 0.78), (1, 0.88))]
        flank = [gown.at(side * 1.06, v / 10) for v in range(9, -1, -1)]
        cut = smooth([*front, front[-1], *flank, flank[-1], front[0]], closed=True)
        flowers = "".join(gown.ring(sprig(ice), v / 100, v // 10 + 3, 0.4 + v / 160) for v in range(18, 90, 16))
        coat += clipped(gown.sewn(blue, flowers), cut) + scallops(smooth(front[::side][::-1]), 4.5, ice, SILVER.edge)
        coat += braid_trim(smooth(front), 10, SAPPHIRE, SILVER)
    buttons = (
        along("M0 308V366", stone(3.4, DIAMOND, metal=SILVER), 11) + both_sides(place(sprig(ice), 16, 364, 0.9, 14))
    )
    return (
        gown.sewn(ice, frost) + lifted(coat) + bodice(blue, V_NECK, buttons, 378, SILVER)
        + sleeves(blue, 0.62, paint=buti(ice, 0.36), metal=SILVER) + place(cluster(14, SAPPHIRE, metal=SILVER), 1, 380)
    )


def peacock_lehenga():
    teal = "#0a8c9a"
    plumes = "".join(
        lifted(A_LINE.ring(feather(), v, count, size))
        for v, count, size in ((0.73, 9, 1.5), (0.59, 8, 1.42), (0.46, 7, 1.3), (0.34, 6, 1.16), (0.22, 5, 1))
    )
    yoke = Skirt((36, 68, 92), bottom=500, folds=5, ripple=8)
    scales = pattern(line("M0 0Q7 16 14 0M-7 8Q0 24 7 8M7 8Q14 24 21 8M-7-8Q0 8 7-8M7-8Q14 8 21-8", GOLD, 0.9), 14, 16)
    return (
        A_LINE.sewn(teal, A_LINE.border(0.94, 1, "#1c3aa8", bead(4, TURQUOISE), 28)) + plumes
        + lifted(yoke.sewn("#1c46c0", all_over(scales)) + braid_trim(yoke.row(1), 6, TURQUOISE)) + waistband(TURQUOISE)
        + bodice("#1c46c0", BOAT_NECK, all_over(scales)) + sleeves(TURQUOISE, 0.34, flared, scales, 0.75)
        + place(feather(), 0, 292, 0.62)
    )


def lotus_petals():
    def petal(colour):
        d = "M0-30C-50 10-52 90 0 140C52 90 50 10 0-30Z"
        veins = line("M0 0V118M-8 10Q-30 60-10 108M8 10Q30 60 10 108", darker(colour, 0.1), 1, opacity=0.6)
        paint = linear("#fff4ee", (0.45, lighter(colour, 0.55)), colour)
        return path(d, paint, outline(colour), 3.4) + line(d, GOLD, 2) + veins + place(pearl(3.4), 0, 126)

    leaf = "#2fa871"
    under = BALL.sewn(
        leaf, all_over(buti(scale=0.5)) + BALL.border(0.9, 1, "#0d6f52", place(lotus("#ff7fae"), 0, 12, 0.5), 9)
    )
    rows = "".join(lifted(BALL.ring(petal(colour), v, count, size)) for colour, v, count, size in (
        ("#e8307a", 0.5, 6, 1.25), ("#f2528f", 0.33, 5, 1.2), ("#fa74a6", 0.17, 4, 1.1), ("#ff8fb8", 0.045, 3, 0.8),
    ))
    caps = both_sides(place(petal("#f2528f"), 53, 263, 0.36, -24) + place(petal("#ff8fb8"), 50, 258, 0.26, -42))
    top = bodice("#f2528f", SWEETHEART, place(lotus("#ff9fc4", GOLD), 0, 372, 1.2), 408)
    return (
        scallops(BALL.row(1), 4) + under + rows + top + caps + waistband(EMERALD)
        + place(lotus("#ff7fae"), 1, 416, 0.45)
    )


def mirrorwork_ghagra():
    yellow, pink = "#ffc21f", "#e8307a"
    twirl = Skirt((36, 88, 132, 168, 198, 218), bottom=858, folds=6, ripple=10)
    colours = (yellow, pink, "#ff8420", "#17a889")
    mirror = circle(0, 0, 8, WINE) + along("M-8 0C-8-11 8-11 8 0S-8 11-8 0Z", circle(0, 0, 1.5, IVORY), 5)
    mirror += circle(0, 0, 5, SILVER.paint)
    work = "".join(path(twirl.panel(k / 6 - 1, k / 6 - 5 / 6), colours[k % 4], GOLD, 1.6) for k in range(12))
    work += "".join(twirl.ring(mirror, v / 100, 12, 0.35 + v / 95) for v in range(14, 72, 9))
    work += twirl.border(0.76, 0.84, "#26308c", path("M-10 12L0-12L10 12Z", yellow), 20)
    work += twirl.border(0.84, 0.95, pink, place(marigold(), scale=0.56), 12)
    work += twirl.border(0.95, 1, "#17a889", circle(0, 0, 4, SILVER.paint), 30)
    pompoms = along(twirl.row(1), dangle(9, bead(4, "#ff8420")), 15, follow=False)
    dots = pattern(circle(3, 3, 1.1, WHITE) + circle(7, 3, 1.1, yellow) + circle(5, 7, 1.1, WHITE), 13, 13, 30)
    pallu = drape(
        "M-38 247C-34 310 0 370 36 402", "M-58 257C-68 340-70 470-40 560C10 540 50 470 40 408", "#ff8420", dots
    )
    return (
        pompoms + twirl.sewn(yellow, work) + waistband(pink)
        + bodice(pink, SQUARE_NECK, along("M-40 340Q0 356 40 340", place(mirror, scale=0.7), 14))
        + sleeves("#17a889", 0.24, paint=dots) + lifted(pallu)
    )


def butterfly_sharara():
    lilac, violet = "#c29af0", "#8a4fd0"
    legs = ""
    for side in (1, -1):
        thigh = Skirt((34, 36, 40), 520, 670, 2, 0, 36 * side)
        legs += thigh.sewn(violet, all_over(buti(scale=0.45)))
        for colour, widths, top, bottom in ((violet, (60, 80, 94), 740, 876), (lilac, (40, 58, 74), 660, 770)):
            frill = Skirt(widths, top, bottom)
            work = (
                frill.ring(place(butterfly("#f3e2ff"), scale=0.36), 0.52, 4)
                + frill.border(0.84, 1, darker(colour, 0.2), pearl(3), 12)
            )
            piece = lifted(frill.sewn(colour, work))
            legs += place(place(piece, -8, -660), 8 + 37 * side, 660, turn=-10 * side)
        legs += place(braid_trim("M-39 662Q0 676 39 662", 8, AMETHYST), 8 + 37 * side)
    kurta = Skirt((36, 66, 88, 104), 392, 570, 5, 6)
    flutter = kurta.ring(butterfly(AMETHYST), 0.66, 5, 0.42) + kurta.ring(blossom(WHITE), 0.34, 4, 0.24)
    tunic = scallops(kurta.row(1), 4) + kurta.sewn(lilac, flutter + kurta.border(0.87, 1, violet, pearl(3.4), 16))
    return (
        legs + lifted(tunic) + bodice(lilac, ROUND_NECK, all_over(buti(WHITE, 0.36)), 404)
        + sleeves("#e2ccff", 0.46, flared, buti(violet, 0.36), 0.8) + waistband(AMETHYST, 394)
        + place(butterfly(AMETHYST), 1, 400, 0.6)
    )


def starry_gown():
    night = "#2c2a8c"
    chance = random.Random(10)
    glints = motif(sparkle(5, "#fff2b0"))
    sky = "".join(BALL.pin(glints, chance.uniform(-1, 1), chance.uniform(0.05, 0.9), chance.uniform(0.4, 1.3))
                  for _ in range(150))
    dawn = path(BALL.panel(), linear((0.45, "#b04fd0", 0), (1, "#e86ac0", 0.9)))
    moons = BALL.ring(crescent(DIAMOND) + place(stone(15, DIAMOND, STAR), 0, -14), 0.82, 7, 0.44)
    skirt = BALL.sewn(night, dawn + sky + moons + BALL.border(0.93, 1, night, stone(6, "#ffe48a", STAR), 18))
    swag = drape(
        "M1 404C-6 480-60 600-166 622", "M-34 400C-90 450-140 540-168 612", "#5a60e0", buti("#fff2b0", 0.4), 0.92, 5
    )
    stars = along("M-6 450C-24 520-76 606-164 624", dangle(20, stone(6, "#ffe48a", STAR)), 30, follow=False)
    collar = drape("M-65 266C-40 298 40 298 65 266", "M-71 290C-40 320 40 320 71 290", "#5a60e0", trim=4)
    return (
        skirt + lifted(both_sides(stars + swag, 3)) + bodice(night, BOAT_NECK, all_over(buti("#fff2b0", 0.3)), 408)
        + lifted(collar) + waistband(night) + place(crescent(DIAMOND), 1, 404, 0.3)
    )


class Dress(NamedTuple):
    draw: Callable
    veil: str  # the colour of her veil
    train: Callable = lambda: ""  # cloth that falls behind her


DRESSES = (
    Dress(crimson_lehenga, "#dc1f48"), Dress(pearl_ruffles, "#ee5c95"), Dress(emerald_fishtail, "#f0707c"),
    Dress(temple_sari, "#e02a38", sari_train), Dress(sapphire_anarkali, "#a9d0ff"), Dress(peacock_lehenga, "#7a4fd0"),
    Dress(lotus_petals, "#58c088"), Dress(mirrorwork_ghagra, "#4a4fc0"), Dress(butterfly_sharara, "#7d45c4"),
    Dress(starry_gown, "#cf78dc"),
)

"""The leg, the mud and oil on it, and the anklet that rewards the pedicure."""

from kit.colours import (
    CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, JADE, SKIN, SKIN_DEEP, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, WINE,
    darker, lighter, outline,
)
from kit.curves import along, oval
from kit.ornaments import buti, gem, gleam, inner_shade, paisley, pearls, rosette, sparkle
from kit.picture import cut, prop
from kit.svg import (
    around, blurred, both_sides, circle, clipped, ellipse, faded, line, linear, path, place, radial, shadowed,
)
from scenes.back_massage.figure import skin
from scenes.wash import mud

from .anatomy import OUTLINE, TOES, WEBS
from .nails import dull_nails

GLOW = "#ffe4c6"
HENNA = "#8f3516"
JEWEL = (384, 430)
OIL = radial("#fff3a8", (0.6, "#ffc93c"), (1, "#f0a01e"), centre=(0.45, 0.6), r=0.65)


def _modelling():
    broad = (
        line("M318 60C320 200 366 340 436 446Q496 524 580 566", GLOW, 54, opacity=0.85)
        + line("M190 130C190 260 150 330 210 440Q290 540 350 690", SKIN_SHADE, 70, opacity=0.5)
        + line("M150 456Q236 520 286 616", SKIN_LINE, 46, opacity=0.4)
        + ellipse(132, 362, 38, 58, "#f6a892", opacity=0.8)
        + ellipse(362, 680, 26, 30, "#f6a892", opacity=0.6)
        + ellipse(602, 556, 26, 22, GLOW, opacity=0.8)
        + line("M170 122Q290 166 400 112", SKIN_LINE, 34, opacity=0.55)
    )
    tendons = "".join(
        f"M{x:.0f} {y:.0f}Q{x - 50:.0f} {y - 66:.0f} {(x + 330) / 2:.0f} {(y + 360) / 2:.0f}"
        for x, y in (toe.point(toe.length + 10, 0) for toe in TOES[1:])
    )
    grooves = "".join(f"M{x:.0f} {y:.0f}l-34-50" for x, y in WEBS)
    fine = (
        line("M226 160C222 220 200 256 210 290Q226 316 260 312", SKIN_DEEP, 14, opacity=0.45)
        + ellipse(248, 266, 21, 27, GLOW, opacity=0.7)
        + line("M282 330Q330 470 392 590", GLOW, 16, opacity=0.22)
        + line(tendons, GLOW, 13, opacity=0.5)
        + line(grooves, SKIN_SHADE, 12, opacity=0.5)
        + "".join(
            toe.wearing(ellipse(0, -8, 26, 14, "#f08f84", opacity=0.5) + ellipse(3, -104, 11, 30, GLOW, opacity=0.7),
                        toe.half_width / 32)
            for toe in TOES
        )
    )
    knuckle = line("M-12-80Q0-85 12-80M-8-88Q0-91 8-88", SKIN_LINE, 1.4, opacity=0.5)
    creases = line("M218 270Q220 297 246 303", SKIN_DEEP, 2.4, opacity=0.45) + "".join(
        toe.wearing(knuckle, toe.half_width / 32) for toe in TOES
    )
    return blurred(broad, 17) + blurred(fine, 6.5) + creases


def _toe_ring():
    band = "M-25 0Q0 9 25 0"
    return line(band, GOLD_LINE, 9) + line(band, GOLD_TRIM, 6) + place(rosette(), 0, 4, 0.44)


def _trouser_leg():
    """Her silk salwar, pushed up the shin."""
    silk = "M70-140H440C450-60 446 20 422 78Q290 128 146 90C100 30 70-50 70-140Z"
    hem = "M148 92Q290 132 418 82"
    cuff = "M140 70Q290 110 424 60Q430 84 416 104Q290 154 152 114Q138 96 140 70Z"
    folds = "M190 90Q150 0 150-130M262 100Q240 0 250-130M330 96Q350 0 340-130M390 80Q416 10 404-100"
    drape = line(folds, WINE, 13, opacity=0.6) + place(line(folds, "#ff9db5", 9, opacity=0.45), -20)
    return (
        path(silk, linear("#f2557c", CRIMSON, end=(1, 0.3)))
        + path(silk, buti())
        + clipped(blurred(drape, 5), silk)
        + inner_shade(silk, WINE)
        + line(silk, outline(CRIMSON), 3)
        + path(cuff, linear(lighter(JADE, 0.1), darker(JADE), end=(1, 0)), GOLD_LINE, 8)
        + line(cuff, GOLD_TRIM, 5)
        + clipped(along(hem, place(paisley(GOLD_TRIM), scale=0.42, turn=60), 28), cuff)
        + pearls("M158 120Q290 158 412 111", 4.5)
    )


def leg():
    shadow = blurred(place(path(OUTLINE, "#08123a", opacity=0.45), -3, 13), 8)
    paint = linear(SKIN, (0.5, "#f4c196"), SKIN_LIGHT, start=(150, 560), end=(480, 330), absolute=True)
    ring = TOES[1].wearing(place(_toe_ring(), 0, -104))
    salwar = place(_trouser_leg(), 45, -4, (0.87, 1))
    return shadow + skin(OUTLINE, paint, _modelling(), 15) + dull_nails() + ring + salwar


def dirt():
    patches = (
        (330, 250, 24), (156, 370, 30), (286, 400, 34), (404, 372, 20), (250, 500, 22), (340, 600, 28),
        (520, 540, 22), (450, 630, 20), (596, 566, 15), (236, 226, 13),
    )
    return clipped(mud(patches, 11), OUTLINE)


def _henna():
    """A flower on the instep and a lace band above the toes."""
    scallop = line("M-9 0Q0-15 9 0", HENNA, 1.8) + circle(0, -3, 1.8, HENNA)
    flame = line("M0-52C-15-60-9-76 0-88C9-76 15-60 0-52Z", HENNA, 2) + path("M0-58Q-6-66 0-76Q6-66 0-58Z", HENNA)
    flower = (
        circle(0, 0, 42, "none", HENNA, 2.4)
        + along(oval(0, 0, 44, 44), scallop, 17)
        + around(flame, 12)
        + around(circle(0, -84, 3, HENNA), 12, 15)
    )
    band = "M332 644C420 630 506 590 552 520"
    lace = line(band, HENNA, 3) + along(band, scallop + circle(0, 9, 2.6, HENNA) + place(scallop, 0, 18, (1, -1)), 18)
    vine = along("M438 514L466 560", place(both_sides(path("M0 0Q4-13 14-12Q12-2 0 0Z", HENNA)), turn=-90), 14)
    return faded(place(flower, *JEWEL) + lace + vine, 0.8)


def anklet():
    """A belled chain round the ankle, joined to a jewel on the instep."""
    band = "M194 182C232 244 350 254 398 190"
    bell = circle(0, 21, 7, GOLD_PAINT, GOLD_LINE, 1.4) + line("M0 0V14M0 23V28", GOLD_LINE, 1.8)
    chain = "M298 240Q330 350 384 430"
    jewellery = (
        pearls("M222 220C226 350 300 424 384 430", 4.5)
        + pearls("M378 218C414 300 416 370 384 430", 4.5)
        + along(chain, circle(0, 0, 5, GOLD_PAINT, GOLD_LINE, 1.2), 9)
        + along("M198 196C236 252 350 262 396 204", bell, 19, follow=False)
        + line(band, GOLD_LINE, 25)
        + line(band, GOLD_PAINT, 21)
        + along(band, gem(7), 24)
        + place(rosette(JADE), 298, 238, 0.85)
        + place(rosette(), *JEWEL, 1.15)
    )
    return _henna() + shadowed(jewellery, blur=2, drop=3)


def oil_pool():
    """Poured oil, beginning to run."""
    d = (
        "M-58-8C-60-34-26-44 4-40C30-46 62-34 60-10C59 4 48 8 48 20C50 36 30 38 30 22C30 12 18 14 16 26"
        "C20 54-10 54-6 28C-6 18-20 16-24 22C-28 34-44 30-42 16C-44 8-57 6-58-8Z"
    )
    beads = circle(-56, 30, 5, OIL, "#d98a12", 1.5) + circle(64, 22, 4, OIL, "#d98a12", 1.5)
    return (
        blurred(place(path(d, SKIN_LINE, opacity=0.35), 2, 4), 2)
        + path(d, OIL, "#d98a12", 2, opacity=0.85)
        + inner_shade(d, "#e8901a", 5)
        + beads
        + gleam("M-46-12Q-40-30-16-31M2-30H8", 5.5, 0.9)
        + gleam("M2 30V38M37 20V24", 3, 0.8)
        + place(sparkle(11), 34, -18)
    )


def oil_drop():
    return path("M0-40C6-20 26-4 26 15C26 47-26 47-26 15C-26-4-6-20 0-40Z", OIL, "#c9780c", 4) + gleam(
        "M-7-6Q-17 6-15 18", 7, 0.9
    )


def pictures():
    yield cut("Legv_Leg", leg(), (368.5, 682), (740, 940))
    yield cut("Legv_DirtLeg", dirt(), (425.5, 592), (690, 600))
    yield cut("Legv_payal", anklet(), (318, 673), (600, 700))
    yield prop("Legv_OilCream", oil_pool(), (152, 112))
    yield prop("Legv_OilDrop", oil_drop(), (60, 88))

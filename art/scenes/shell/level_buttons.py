"""The map's ten buttons: a numbered medallion with a glimpse of each level."""

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, JADE, PINK, ROSE, SAFFRON, VIOLET, WHITE, WINE,
    lighter, outline, volume,
)
from kit.controls import lettering
from kit.curves import along, oval
from kit.ornaments import PETAL, inner_shade, jali, marigold, pearls
from kit.picture import prop
from kit.svg import around, both_sides, circle, clipped, line, path, place, radial, rect, shadowed
from scenes.back_massage import figure, treatments
from scenes.bride import closeup, cosmetics, crowns, earrings, face, hair, necklaces, shades, spa
from scenes.bride import figure as full_length
from scenes.bride.body import from_portrait, on_head, skin, tilted
from scenes.bride.dresses import DRESSES
from scenes.car.body import Paint, car
from scenes.car.liveries import BONNET_STRINGS, BROW, ROOF_TOP
from scenes.face_spa.tools import cucumber_slice
from scenes.groom.outfits import ivory_sherwani
from scenes.hand_spa.anatomy import DIGITS
from scenes.hand_spa.hands import hand
from scenes.hand_spa.nails import painted
from scenes.leg_spa import foot
from scenes.leg_spa import nails as toenails
from scenes.venue import gates

from .festive import diya
from .plants import posy

RADIUS = 88


def framed(drawing, middle, scale):
    """Brings the point `middle` of a drawing to the origin."""
    return place(drawing, -middle[0] * scale, -middle[1] * scale, scale)


def back_massage():
    stones = "".join(place(treatments.hot_stone(n), figure.SPINE, 300 + 90 * n) for n in (1, 2))
    return framed(figure.bride() + stones, (figure.SPINE, 276), 0.31)


def face_spa():
    slices = both_sides(place(cucumber_slice(), 108, 444, 1.25))
    return framed(face.shoulders() + spa.robe() + face.head() + spa.hair() + spa.turban() + slices, (0, 450), 0.22)


def leg_spa():
    pedicure = foot.leg() + toenails.on_every_toe(toenails.painted(CRIMSON, "")) + foot.anklet()
    return framed(pedicure, (410, 456), 0.2)


def hand_spa():
    nails = "".join(
        place(painted(CRIMSON, ""), *digit.spine[-1][:2], digit.nail_size, digit.turn()) for digit in DIGITS
    )
    return place(framed(hand(-1) + nails, (226, 420), 0.255), turn=170)


def bridal_portrait():
    """In the space of the bride's close-ups."""
    paint = cosmetics.blush(shades.BLUSHES[0]) + cosmetics.eyeshadow(shades.EYESHADOWS[0]) + closeup.bindi()
    sitter = face.shoulders() + closeup.blouse() + face.head() + paint + cosmetics.lashes(cosmetics.LASHES[0])
    sitter += face.lips(CRIMSON)
    finery = hair.worn(hair.HAIRSTYLES[0]) + earrings.pair(earrings.ruby_jhumka) + crowns.matha_patti()
    return closeup.veil() + sitter + finery + necklaces.ruby_choker()


def makeup():
    return framed(bridal_portrait(), (0, 480), 0.235)


def groom():
    return framed(ivory_sherwani(), (0, 164), 0.68)


def dress_up():
    """The bride in one lehenga, between two more on their stands."""
    paint = face.lips(CRIMSON) + cosmetics.lashes(cosmetics.LASHES[0]) + cosmetics.blush(shades.BLUSHES[0])
    bride = on_head(face.eye_whites() + face.irises()) + skin() + full_length.face() + on_head(paint)
    bride += full_length.dressed(DRESSES[0]) + full_length.hair(hair.HAIRSTYLES[2]) + on_head(crowns.matha_patti())
    stands = "".join(place(full_length.on_dummy(DRESSES[n]), x, 130, 0.52) for n, x in ((1, -176), (2, 176)))
    return framed(stands + bride, (0, 318), 0.34)


def couple():
    bride = from_portrait(tilted(bridal_portrait()))
    return framed(place(ivory_sherwani(), -62, -14) + place(bride, 60, 22), (-4, 176), 0.53)


def wedding_car():
    garlands = "".join(along(d, place(marigold(), scale=0.6), 27) for d in (BROW, *BONNET_STRINGS))
    bouquet = garlands + place(posy(marigold()), *ROOF_TOP, 1.6)
    return framed(car(Paint(IVORY, CRIMSON)) + bouquet, (411, 540), 0.235)


def venue():
    lawn = rect(-90, 44, 180, 50, "#7cc56c") + path("M-22 44H22L44 90H-44Z", CRIMSON, GOLD_TRIM, 3)
    return lawn + place(gates.marigold_mandap(), 0, -68, 0.26) + place(diya(), 0, 34, 0.55)


LEVELS = (
    (back_massage, AQUA),
    (face_spa, SAFFRON),
    (leg_spa, VIOLET),
    (hand_spa, BLUE),
    (makeup, ROSE),
    (groom, BLUE),
    (dress_up, PINK),
    (wedding_car, AQUA),
    (venue, VIOLET),
    (couple, JADE),
)


def medallion(number, glimpse, colour):
    window = oval(0, 0, RADIUS, RADIUS)
    ruff = around(place(path(PETAL, volume(colour), outline(colour), 1.5), 0, -80, (1.5, 1.15)), 20)
    halo = around(place(line(PETAL, IVORY, 7), 0, -80, (1.5, 1.15)), 20)
    rim = shadowed(halo + ruff + circle(0, 0, RADIUS + 13, GOLD_PAINT, GOLD_LINE, 2), 3, 5, 0.45)
    wall = path(window, radial(lighter(colour, 0.8), lighter(colour, 0.25))) + path(window, jali(WHITE, 0.3, 0.45))
    view = wall + clipped(glimpse, window) + inner_shade(window, WINE, 4, 0.3) + path(window, "none", GOLD_LINE, 2)
    badge = shadowed(circle(0, 0, 27, volume(CRIMSON), GOLD, 4.5), 2, 2)
    badge += place(lettering(str(number), 40, WHITE), -1, 14)
    return rim + view + pearls(oval(0, 0, RADIUS + 7, RADIUS + 7), 3.6) + place(badge, 0, 95)


def pictures():
    for number, (glimpse, colour) in enumerate(LEVELS, 1):
        yield prop(f"LevelButton_{number}", place(medallion(number, glimpse(), colour), 0, -4), (252, 256))

"""The footstool on its marble floor, and the tub that the foot soaks in."""

from kit.colours import CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, WHITE, darker, lighter
from kit.curves import along, smooth
from kit.ornaments import buti, gem, inner_shade, marigold, paisley, petals, sparkle
from kit.picture import HEIGHT, WIDTH, backdrop, cut
from kit.svg import (
    around, blurred, circle, clipped, ellipse, faded, line, linear, path, pattern, place, radial, rect, shadowed,
)
from scenes.back_massage.furnishings import diya, flower_bowl, frangipani, frond, lotus, strewn_petals
from scenes.wash import bubble

VELVET = "#3f6fc4"
STOOL = (396, 540)
LOTUSES = ((-236, 236), (290, -50))


def _floor():
    """Marble with an inlaid flower in every tile."""
    inlay = petals("#e3a79c", count=4) + place(petals("#9cc7ac", count=4), scale=0.62, turn=45)
    tile = (
        rect(0, 0, 112, 112, linear("#fdf0dc", "#f1dcc0", end=(1, 1)), "#d6b890", 2.5)
        + rect(9, 9, 94, 94, "none", "#e6cca6", 1.5, r=14)
        + place(inlay, 56, 56, 0.85, 45)
        + circle(56, 56, 4, "#e6c070")
    )
    dusk = radial((0.5, "#7a3a2a", 0), (1, "#7a3a2a", 0.35), r=0.75)
    return rect(0, 0, WIDTH, HEIGHT, pattern(tile, 112, 112, 45)) + rect(0, 0, WIDTH, HEIGHT, dusk)


def _squircle(rx, ry):
    corner = 0.79
    return smooth(
        [(0, -ry), (rx * corner, -ry * corner), (rx, 0), (rx * corner, ry * corner), (0, ry),
         (-rx * corner, ry * corner), (-rx, 0), (-rx * corner, -ry * corner)],
        closed=True,
    )


def _footstool():
    top, border = _squircle(372, 330), _squircle(340, 298)
    tassel = path("M0 0L-8-24Q0-29 8-24Z", GOLD_PAINT, GOLD_LINE, 1.2) + circle(0, -6, 4.5, CRIMSON)
    pleats = around(path("M0-30Q-16-200 0-400Q22-200 0-30Z", darker(VELVET, 0.4), opacity=0.3), 14)
    return (
        blurred(place(path(top, "#3a1a10", opacity=0.5), 6, 20), 14)
        + along(top, tassel, 19)
        + path(top, radial(lighter(VELVET, 0.3), VELVET, centre=(0.42, 0.38), r=0.6))
        + clipped(blurred(pleats, 6), top)
        + path(top, buti("#cfe0ff"), opacity=0.35)
        + line(border, GOLD_TRIM, 38)
        + line(border, darker(VELVET, 0.3), 32)
        + along(border, place(paisley("#2aa7a8"), scale=0.42, turn=70), 33)
        + inner_shade(top, darker(VELVET, 0.55), 14, 0.55)
        + line(top, GOLD_LINE, 9)
        + line(top, GOLD_TRIM, 6)
    )


def room():
    plants = "".join(
        place(frond(length), x, y, turn=turn)
        for x, y, length, turn in ((800, 130, 230, -92), (790, 300, 170, -50), (-30, 300, 210, 24), (-20, 960, 190, 70))
    )
    flowers = "".join(
        place(frangipani(), x, y, size, turn)
        for x, y, size, turn in ((124, 500, 0.62, 0), (300, 782, 0.55, 30), (690, 520, 0.62, 20))
    )
    strewn = strewn_petals(((130, 590), (236, 766), (560, 340), (590, 462), (500, 150)), 6)
    lamps = "".join(place(diya(), x, y) for x, y in ((560, 150), (150, 940), (384, 966), (618, 940)))
    return (
        _floor()
        + shadowed(plants + place(flower_bowl(), 700, 196, 0.9))
        + lamps
        + place(_footstool(), *STOOL)
        + shadowed(flowers + strewn, 2, 3)
    )


def tub():
    """Wide enough to hide the footstool."""
    rim, lip, water = _squircle(440, 392), _squircle(416, 368), _squircle(392, 344)
    return place(
        blurred(place(path(rim, "#3a1a10", opacity=0.5), 4, 16), 12)
        + path(rim, GOLD_PAINT, GOLD_LINE, 4)
        + along(lip, place(petals("#fff2b0", GOLD_LINE, 2.5), scale=0.5) + gem(6) + circle(24, 0, 4, IVORY), 48)
        + path(water, radial("#9fe8e6", (0.7, "#43b8c8"), (1, "#1f8aa6")))
        + inner_shade(water, "#0d5670", 22, 0.6)
        + line(water, GOLD_LINE, 5),
        *STOOL,
    )


def water():
    """Lies over the foot, below the ankle."""
    surface = _squircle(390, 342)
    wavelet = line("M-44 0Q-30-11-15 0T15 0T44 0", WHITE, 4) + line("M-18 13Q-8 6 2 13T24 13", WHITE, 2.5)
    crests = ((-230, -150), (-80, -120), (70, -150), (-130, 30), (40, 0), (200, 30), (-20, 150),
              (-300, -80), (130, 130), (190, 250))
    rings = "".join(ellipse(x, y + 6, r, r * 0.8, "none", WHITE, 2.5) for x, y in LOTUSES for r in (58, 74))
    glints = "".join(place(sparkle(r), x, y) for x, y, r in ((-220, 90, 13), (130, -20, 10), (250, 60, 14)))
    tint = path(surface, linear((0.14, "#e4fbff", 0), (0.3, "#e4fbff", 0.15))) + faded(
        rings + "".join(place(wavelet, x, y) for x, y in crests), 0.55
    )
    afloat = (
        "".join(place(lotus(), x, y) for x, y in LOTUSES)
        + place(frangipani(), 240, -190, 0.8)
        + place(frangipani(), -320, -20, 0.7, 30)
        + "".join(place(marigold(), x, y, 0.8) for x, y in ((-240, -40), (170, 10), (-80, 262)))
        + strewn_petals(((-150, 250), (-120, 60), (-30, -20), (90, 40), (320, 20), (40, -110)), 9)
    )
    bubbles = "".join(
        place(bubble(r), x, y)
        for x, y, r in ((-150, -30, 13), (-128, -12, 7), (30, 110, 11), (150, -80, 14), (174, -96, 7), (-310, 90, 10))
    )
    return place(tint + faded(glints, 0.9) + bubbles + shadowed(afloat, 4, 7, 0.25), *STOOL)


def pictures():
    yield backdrop("Legv_Background", room())
    yield backdrop("Legv_WaterBg", tub())
    yield cut("Legv_Water", water(), (382, 544), (776, 820))

"""Things that stand for a level on the map. Each is drawn around the origin, within about 85 of it."""

from kit.colours import (
    CREAM, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, JADE, ROSE, SAFFRON, SKIN, SKIN_LIGHT, SKIN_LINE, WHITE,
    WINE, ball,
)
from kit.curves import along, oval, tapered
from kit.ornaments import beaded_border, buti, paisley, pearls, petals, solid, sparkle
from kit.svg import both_sides, circle, ellipse, line, linear, path, place

from .landmarks import WATER
from .plants import lotus

HENNA = "#a8481f"
TOES = ((15, 44, 7.4), (27, 46, 5), (36, 43, 4.7), (44, 38, 4.4), (50, 31, 4))


def _foot():
    d = "M8-100C10-70 14-52 12-36C9-26 13-14 10 4C7 18 6 28 8 40L30 42L53 26"
    d += "C54 10 44-10 42-28C44-36 39-44 41-56L48-100Z"
    paint = linear(SKIN_LIGHT, SKIN, end=(1, 0))
    toes = [tapered(((x - 1, y - 12, r), (x, y + 4, r))) for x, y, r in TOES]
    edge = line(d + "".join(toes), SKIN_LINE, 2.6)
    skin = "".join(path(toe, SKIN_LIGHT, SKIN_LINE, 0.7) for toe in toes) + path(d, paint)
    nails = "".join(ellipse(x, y + 5, r * 0.62, r * 0.7, ball(CRIMSON)) for x, y, r in TOES)
    henna = place(petals(HENNA), 28, 8, 0.3) + along(oval(28, 8, 13, 13), circle(0, 0, 1, HENNA), 4.5)
    henna += line("M10 32Q32 34 50 21M28-6V-24", HENNA, 1.6, stroke_dasharray="0 3.5")
    anklet = line("M12-42Q27-32 41-42", GOLD_TRIM, 5) + pearls("M12-36Q27-25 42-36", 2.2)
    return edge + skin + nails + henna + anklet


def foot_bath():
    basin = ellipse(0, 42, 92, 50, GOLD_PAINT, GOLD_LINE, 2) + ellipse(0, 40, 82, 41, WATER, GOLD_LINE, 1.5)
    ripple = ellipse(0, 38, 64, 26, "none", WHITE, 1.5, opacity=0.7)
    return basin + ripple + both_sides(place(_foot(), -3, -4) + place(lotus(ROSE), 64, 44, 0.3))


def lehenga():
    skirt = "M-15-18C-36 0-58 34-68 60Q0 84 68 60C58 34 36 0 15-18Z"
    pleats = line("M-9-16Q-30 24-40 68M-3-16Q-10 30-14 72M3-16Q10 30 14 72M9-16Q30 24 40 68", WINE, 1.2, opacity=0.6)
    hem = beaded_border("M-66 57Q0 80 66 57", 10) + along("M-46 44Q0 58 46 44", place(paisley(JADE), scale=0.26), 18)
    cloth = solid(skirt, CRIMSON, width=1.5) + path(skirt, buti(scale=0.3)) + pleats + hem
    top = "M-11-62Q0-46 11-62L24-59L33-40L23-36L19-44L16-28H-16L-19-44L-23-36L-33-40L-24-59Z"
    form = path("M-5-72H5L7-62L16-58L13-16H-13L-16-58L-7-62Z", CREAM, GOLD_LINE, 1) + circle(0, -74, 5, GOLD_PAINT)
    choli = solid(top, JADE, width=1.2) + line("M-11-62Q0-46 11-62M-16-29H16M23-37L32-41M-23-37L-32-41", GOLD, 3)
    scarf = "M14-62L25-58C22-20-10 8-40 14L-22-12C-4-22 10-38 14-62Z"
    dupatta = path(scarf, SAFFRON, GOLD, 2, fill_opacity=0.85)
    glints = place(sparkle(10), -52, -24) + place(sparkle(8), 54, -12)
    return form + cloth + line("M-15-17H15", GOLD, 5) + choli + dupatta + glints

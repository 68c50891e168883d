"""Things that stand for a level on the map. Each is drawn around the origin, within about 85 of it."""

from kit.colours import CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, ROSE, SKIN, SKIN_LIGHT, SKIN_LINE, WHITE, ball
from kit.curves import along, oval, tapered
from kit.ornaments import pearls, petals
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

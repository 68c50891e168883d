"""The massage table from above, on a teak floor between lamps and flowers."""

import random

from kit.colours import GOLD_TRIM, IVORY, TEAL, darker, mix
from kit.curves import along, rounded_box
from kit.ornaments import inner_shade, jali, paisley
from kit.picture import HEIGHT, WIDTH
from kit.svg import blurred, circle, faded, line, linear, path, place, radial, rect, shadowed

from .figure import SPINE
from .furnishings import diya, flower_bowl, frangipani, frond, strewn_petals

SHEET = "#5dbdb6"


def _floor():
    chance = random.Random(4)
    boards = ""
    for x in range(0, WIDTH, 48):
        y = -chance.uniform(0, 260)
        while y < HEIGHT:
            wood = mix("#c8915c", "#a96f42", chance.random())
            grain = "".join(f"M{x + gx} {y + 20:.0f}q{chance.uniform(-9, 9):.0f} 110 0 240" for gx in (11, 24, 37))
            boards += rect(x, y, 48, 290, wood, "#7d4c2a", 2) + line(grain, darker(wood, 0.12), 1.2)
            y += 290
    return boards


def _table_outline(inset):
    return rounded_box(SPINE - 284 + inset, 16 + inset, 568 - 2 * inset, 1200, 96 - inset)


def _table():
    frame, mattress, border = _table_outline(-10), _table_outline(2), _table_outline(24)
    return (
        blurred(place(path(frame, "#2a1004", opacity=0.55), 8, 12), 10)
        + path(frame, linear("#8a4f2c", "#5e3018"), "#40200e", 3)
        + along(_table_outline(-4), circle(0, 0, 2.4, GOLD_TRIM), 14)
        + path(mattress, radial("#93dcd2", SHEET, centre=(0.45, 0.4), r=0.6))
        + path(mattress, jali(opacity=0.22, scale=0.7))
        + line(border, GOLD_TRIM, 30, opacity=0.9)
        + line(border, "#2b9296", 25)
        + faded(along(border, place(paisley(IVORY), scale=0.3, turn=70), 26), 0.85)
        + inner_shade(mattress, TEAL, 10, 0.5)
        + line(mattress, TEAL, 2.5)
    )


def room():
    fronds = ((790, -10, 200, -160), (-20, -10, 190, 150), (800, 500, 170, -24), (-20, 520, 170, 14))
    plants = "".join(place(frond(length), x, y, turn=turn) for x, y, length, turn in fronds)
    flowers = "".join(
        place(frangipani(), x, y, size, turn)
        for x, y, size, turn in ((618, 420, 0.6, 40), (174, 440, 0.6, 20))
    )
    lamps = "".join(place(diya(), x, y) for x, y in ((728, 540), (54, 590), (726, 800)))
    bowls = place(flower_bowl(), 20, 742, 0.9) + place(flower_bowl(), 770, 670, 0.85)
    petals = strewn_petals(((184, 392), (168, 500), (624, 476), (628, 530), (172, 170), (620, 250)), seed=2)
    return _floor() + shadowed(plants + bowls) + lamps + _table() + shadowed(flowers + petals, 2, 3)

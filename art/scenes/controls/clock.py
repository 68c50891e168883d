"""The alarm clock of the timed steps. It is shown at half size."""

from kit.colours import CREAM, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, PINK, ROSE, TEAL, WHITE, WINE, volume
from kit.curves import oval
from kit.ornaments import gem, gleam, inner_shade, pearls, petals, rosette
from kit.picture import prop
from kit.svg import around, both_sides, circle, faded, line, path, place, radial, shadowed

PIVOT = 62  # below the middle of the picture


def gold_wire(d, width):
    return line(d, GOLD_LINE, width + 7) + line(d, GOLD_TRIM, width)


def bell():
    dome = path("M-66 0C-66-84 66-84 66 0Z", GOLD_PAINT, GOLD_LINE, 5)
    return gold_wire("M0 30V-70", 12) + dome + pearls("M-62 0H62", 8) + gleam("M-42-26Q-32-46-10-50", 8, 0.8)


def case():
    fittings = place(bell(), 96, -156, turn=32) + gold_wire("M88 120L116 166", 20)
    handle = gold_wire("M-112-208C-90-290 90-290 112-208", 11) + place(rosette(), 0, -268, 1.1)
    ring = circle(0, 0, 160, volume(ROSE), WINE, 6) + pearls(oval(0, 0, 144, 144), 7)
    return shadowed(handle + both_sides(fittings) + ring, 5, 6)


def dial():
    face = circle(0, 0, 126, radial(WHITE, IVORY, CREAM), GOLD_TRIM, 8)
    marks = around(circle(0, -104, 7, GOLD_TRIM), 12) + around(place(gem(12, CRIMSON), 0, -102), 4)
    return face + inner_shade(oval(0, 0, 122, 122), GOLD_TRIM, 10) + faded(place(petals(PINK), scale=2.3), 0.3) + marks


def hand(length, colour):
    """Points up from its pivot."""
    shoulder = 30 - length
    return path(f"M-4 0V{shoulder}Q-22 {shoulder - 4} 0 {-length}Q22 {shoulder - 4} 4 {shoulder}V0Z", colour, colour, 4)


def pictures():
    yield prop("CommonClock", place(case() + dial(), 0, PIVOT), (380, 520))
    hub = circle(0, 0, 15, GOLD_PAINT, GOLD_LINE, 3)
    yield prop("CommonClockHour", place(hand(74, TEAL) + hub, 0, -40, turn=180), (40, 120))
    # Anchored at 0.6 of its width and 0.05 of its height.
    yield prop("CommonClockMinut", place(hand(108, CRIMSON) + circle(0, 0, 6, CRIMSON), 4, 54), (40, 120))

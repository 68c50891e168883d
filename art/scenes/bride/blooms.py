"""Single flowers, each around the origin and about 64 across unless it says otherwise."""

from kit.colours import CRIMSON, GOLD, IVORY, WHITE, ball, darker, lighter, mix, outline
from kit.svg import around, both_sides, circle, line, linear, motif, path, place, radial


def _glow(heart, rim, r=32):
    return radial(heart, rim, centre=(0, 0), r=r, absolute=True)


def jasmine():
    """40 across."""
    petal = path("M0 0C-12-6-10-20 0-20S12-6 0 0Z", _glow("#f3e9c0", WHITE, 14), "#c4b596", 1)
    return motif(around(petal, 6) + circle(0, 0, 3.2, GOLD))


def rose(colour):
    edge = mix(darker(colour, 0.3), CRIMSON, 0.2)
    paint = radial((0.4, edge), (0.78, colour), (1, lighter(colour, 0.4)), centre=(0, 0), r=32, absolute=True)
    petal = path("M0 0C-32-8-24-32-3-31Q0-33 3-31C24-32 32-8 0 0Z", paint, edge, 1)
    layers = ((1, 5), (0.8, 4), (0.58, 3), (0.38, 3))
    rings = "".join(place(around(petal, count), scale=size, turn=50 * k) for k, (size, count) in enumerate(layers))
    return motif(rings + circle(0, 0, 5, colour) + line("M0 0Q3-2 2 2Q-2 5-4 0Q-2-6 4-4", edge, 1.2))


def lotus(colour, edge=None):
    """Seen from the side; it stands on the origin, 50 tall and 90 wide."""
    petal = path("M0 0C-18-12-14-36 0-50C14-36 18-12 0 0Z", linear(colour, lighter(colour, 0.75)),
                 edge or outline(colour), 1.8)
    return motif(both_sides(place(petal, scale=0.88, turn=72) + place(petal, scale=0.96, turn=36)) + petal)


def daisy(colour, heart, count=14, r=9):
    petal = path("M0 0C-8-14-7-30 0-33C7-30 8-14 0 0Z", _glow(darker(colour, 0.15), lighter(colour, 0.2)),
                 darker(colour, 0.3), 0.9)
    seeds = around(circle(0, -r * 0.6, r / 9, lighter(heart, 0.5)), 9)
    return motif(around(petal, count) + circle(0, 0, r, ball(heart), outline(heart), 1) + seeds)


def blossom(colour, heart=IVORY):
    petal = path("M0 0C-22-10-18-34-4-31L0-28L4-31C18-34 22-10 0 0Z", _glow(heart, colour, 24), darker(colour), 1.1)
    stamen = line("M0 0V-11", darker(colour), 1) + circle(0, -12, 1.8, GOLD)
    return motif(around(petal, 5) + around(stamen, 5, 36) + circle(0, 0, 4, GOLD))


def frangipani():
    petal = path("M0 0C-14-10-16-34 4-33C20-30 16-10 0 0Z", _glow("#ffb81f", WHITE, 22), "#cdb58a", 1)
    return motif(around(petal, 5))


def lily(colour):
    petal = path("M0 0C-13-12-9-26 0-38C9-26 13-12 0 0Z", _glow(colour, lighter(colour, 0.85), 34), darker(colour), 1)
    stamen = line("M0 0V-14", "#7fae3c", 1.2) + circle(0, -15, 2, "#b4500f")
    return motif(around(petal + line("M0-6V-28", darker(colour, 0.1), 1.4), 6) + around(stamen, 6, 30))


def orchid(colour):
    paint = _glow(colour, lighter(colour, 0.6))
    sepal = path("M0 0C-12-12-10-26 0-33C10-26 12-12 0 0Z", paint, darker(colour), 1)
    wing = path("M0 0C8-26 36-22 34-2C32 16 10 12 0 0Z", paint, darker(colour), 1)
    lip = path("M0-3C-12 0-8 14 0 17C8 14 12 0 0-3Z", darker(colour, 0.35))
    return motif(around(sepal, 3) + both_sides(wing) + lip + circle(0, 0, 3.6, GOLD))


def tulip(colour):
    side = path("M0 28C-28 26-28-8-20-28C-2-18 10 6 0 28Z", linear(lighter(colour), darker(colour, 0.1)),
                outline(colour), 1.2)
    return motif(path("M0-32C22-14 16 20 0 26C-16 20-22-14 0-32Z", darker(colour, 0.15), outline(colour), 1.2)
                 + both_sides(side))

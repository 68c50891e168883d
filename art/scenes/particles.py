"""The textures of the particle systems. Most are white with grey shading, so that a tint colours them."""

import math

from kit.colours import WHITE
from kit.curves import polygon
from kit.ornaments import marigold, sparkle
from kit.picture import prop
from kit.svg import around, blurred, circle, ellipse, faded, group, line, linear, path, place, radial

SHADE = "#d6d6d6"
RIM = "#999999"  # tinted, it becomes an outline in the particle's own hue
SHEEN = linear(WHITE, (0.45, WHITE), SHADE, end=(0.7, 1))


def glow(r, opacity=1):
    return circle(0, 0, r, radial((0, WHITE, opacity), (0.4, WHITE, opacity * 0.55), (1, WHITE, 0)))


def star():
    def corner(i, r):
        return r * math.sin(i * math.pi / 5), 1 - r * math.cos(i * math.pi / 5)

    shape = polygon([corner(i, 12.5 if i % 2 else 26) for i in range(10)])
    facets = "".join(path(polygon([(0, 1), corner(i, 26), corner(i + 1, 12.5)]), SHADE) for i in range(0, 10, 2))
    return path(shape, RIM, RIM, 8) + path(shape, WHITE, WHITE, 3.5) + faded(facets, 0.7)


def twinkle():
    rays = path("M0-31Q3.5-3.5 31 0Q3.5 3.5 0 31Q-3.5 3.5-31 0Q-3.5-3.5 0-31Z", WHITE, "#c4c4c4", 1.4)
    return glow(24, 0.7) + rays + place(sparkle(17), turn=45)


def heart():
    shape = "M0 26C-12 16-28 6-28-9C-28-26-6-30 0-13C6-30 28-26 28-9C28 6 12 16 0 26Z"
    return path(shape, radial(WHITE, "#f0f0f0", SHADE, centre=(0.3, 0.25), r=0.8), RIM, 2.5)


def petal():
    shape = "M0 28C-16 20-26 2-22-13C-19-27-6-28 0-22C7-29 21-25 22-11C24 4 14 20 0 28Z"
    veins = line("M0 24Q-2 6 0-10M0 24Q-10 10-11-5M0 24Q9 10 11-4", RIM, 1.3, opacity=0.45)
    return path(shape, linear(WHITE, (0.5, "#f4f4f4"), "#c8c8c8"), RIM, 1.8) + veins


def blossom():
    one = path("M0 0C-17-10-15-28 0-29C15-28 17-10 0 0Z", linear(WHITE, WHITE, SHADE), RIM, 1.8)
    return around(one, 5) + around(circle(0, -11, 1.6, RIM), 5) + circle(0, 0, 6, "#ffe27a", "#c99a2e", 1.5)


def bubble():
    film = radial((0, WHITE, 0.12), (0.7, "#d8f3ff", 0.3), (0.9, "#ffd9f4", 0.65), (1, WHITE, 0.95))
    return (
        circle(0, 0, 29, film, "#8fcdea", 2)
        + place(ellipse(0, -18, 9, 4.5, WHITE), turn=-40)
        + line("M20 9Q17 17 9 20", WHITE, 2.5, opacity=0.8)
    )


def drop():
    water = linear((0, WHITE, 0), (0.5, "#bfe9ff", 0.8), (1, "#58b9ee", 0.95))
    return path("M0-30C2-10 6 10 6 22C6 31-6 31-6 22C-6 10-2-10 0-30Z", water) + line("M-2 12V23", WHITE, 2.4)


def puff():
    lobes = [(-15, -10, 23), (12, -18, 21), (22, 7, 20), (1, 19, 22), (-23, 13, 16), (0, 0, 24)]
    return blurred(group(*(circle(x, y, r, SHEEN) for x, y, r in lobes), opacity=0.9), 6)


def spark():
    return glow(15, 0.8) + place(sparkle(15), scale=(1, 0.6)) + circle(0, 0, 4, WHITE)


def pictures():
    for name, drawing, size in [
        ("star", star(), (64, 64)),
        ("twinkle", twinkle(), (64, 64)),
        ("heart", heart(), (64, 64)),
        ("petal", petal(), (64, 64)),
        ("blossom", blossom(), (64, 64)),
        ("marigold", marigold(), (72, 72)),
        ("bubble", bubble(), (64, 64)),
        ("drop", drop(), (16, 64)),
        ("puff", puff(), (112, 112)),
        ("mist", glow(16), (32, 32)),
        ("spark", spark(), (32, 32)),
    ]:
        yield prop(f"particle_{name}", drawing, size)

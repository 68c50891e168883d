"""The motifs that make every screen part of the same wedding. Each is drawn around the origin."""

from .colours import (
    CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, LEAF_PAINT, WHITE, WINE,
    ball, outline, volume,
)
from .curves import along
from .svg import around, blurred, circle, clipped, group, line, motif, path, pattern, place

PETAL = "M0 0C-13-12-10-27 0-32C10-27 13-12 0 0Z"


def solid(d, colour, paint=volume, width=3):
    """A shape with a gradient for volume and a darker outline in its own hue."""
    return path(d, paint(colour), outline(colour), width)


def gleam(d, width=6, opacity=0.55):
    return line(d, WHITE, width, opacity=opacity)


def inner_shade(d, colour, depth=14, opacity=0.5):
    """Rounds a shape off by darkening it softly towards its rim, most at the lower right."""
    rim = place(line(d, colour, 2 * depth, opacity=opacity), -depth / 3, -depth / 3)
    return clipped(blurred(rim, depth / 2), d)


def petals(fill, stroke=None, width=None, count=8):
    return group(around(path(PETAL, fill), count), stroke=stroke, stroke_width=width)


def pearl(r=6):
    return circle(0, 0, r, IVORY, "#c9a98a", r / 6) + circle(-r / 3, -r / 3, r / 3, WHITE)


def pearls(d, r=6):
    return along(d, pearl(r), 2.1 * r, follow=False)


def gem(r=13, colour="#e0204f"):
    return circle(0, 0, r, ball(colour), "#c07f17", r / 4.3)


def rosette(colour="#e0204f"):
    """A jewelled flower, 64 across."""
    return motif(petals(GOLD_PAINT, GOLD_LINE, 1.5) + place(petals(IVORY), scale=0.72) + gem(13, colour))


def marigold(shades=("#f07d12", "#ff9a1f", "#ffb733", "#ffd75e")):
    """64 across; the shades run from the rim to the heart."""
    rings = zip(shades, (1, 0.9, 0.66, 0.4), (0, 22, 0, 22))
    edge = outline(shades[1])
    return motif("".join(place(petals(shade, edge, 1), scale=size, turn=turn) for shade, size, turn in rings))


def leaf():
    """Hangs from the origin, 68 long."""
    blade = path("M0 0C-20 22-12 50 0 68C12 50 20 22 0 0Z", LEAF_PAINT, "#0a5c52", 2)
    return motif(blade + line("M0 8V56", "#0a5c52", 1.2, opacity=0.45))


def garland(length, size=0.8):
    """A string of marigolds that hangs from the origin and ends in a leaf."""
    flowers = along(f"M0 {length}V0", place(marigold(), scale=size), 50 * size, follow=False)
    return place(leaf(), 0, length + 10 * size, size / 0.8) + flowers


def paisley(colour=CRIMSON):
    """About 44 by 66."""
    d = "M0 32C-26 32-28-2-8-14C2-20 6-26 2-34C24-24 28 32 0 32Z"
    heart = place(petals(IVORY, count=6) + circle(0, 0, 7, GOLD_TRIM), -1, 13, 0.36)
    return motif(path(d, colour, GOLD_TRIM, 3) + heart)


def sparkle(r=12, colour=WHITE):
    return place(path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), scale=r / 10)


def beaded_border(d, width=24, band=GOLD_TRIM, beads=WINE):
    return line(d, band, width) + along(d, circle(0, 0, width * 0.21, beads), width * 0.75)


def buti(colour="#ffd66b", scale=1):
    """A paint of small embroidered flowers, to lay over cloth."""
    flower = "M22 13q6 6 0 9q-6-3 0-9M22 31q6-6 0-9q-6 3 0 9M13 22q6 6 9 0q-3-6-9 0M31 22q-6 6-9 0q3-6 9 0"
    return pattern(path(flower, colour, opacity=0.8) + circle(2, 2, 1.8, colour), 44, 44, 40, scale)


def jali(colour=WHITE, opacity=0.13, scale=1):
    """A paint of lattice work, to lay over walls."""
    cell = line("M32 0Q38 26 64 32Q38 38 32 64Q26 38 0 32Q26 26 32 0Z", colour, 2) + circle(32, 32, 4, colour)
    return pattern(group(cell, opacity=opacity), 64, 64, scale=scale)

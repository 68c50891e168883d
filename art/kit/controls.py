"""Buttons, plaques and lettering. Each is drawn around the origin."""

from xml.sax.saxutils import escape

from .colours import (
    CREAM, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, WHITE, WINE,
    darker, lighter, volume,
)
from .curves import along, oval
from .ornaments import buti, rosette
from .svg import circle, line, linear, path, place, rect, shadowed, tag

TICK = line("M-19 1L-5 16L20-15", WHITE, 12)
CROSS = line("M-15-15L15 15M15-15L-15 15", WHITE, 12)
CHEVRON = line("M-8-19L12 0L-8 19", WHITE, 12)
PLAY = path("M-11-18L20 0L-11 18Z", WHITE, WHITE, 7)


def round_button(icon, colour, size=120):
    """Fits a square of `size`, shadow included. The icon is drawn within 30 of the origin."""
    rim = shadowed(circle(0, 0, 52, GOLD_PAINT, GOLD_LINE, 3), blur=2, drop=3)
    beads = along(oval(0, 0, 46.5, 46.5), circle(0, 0, 2, IVORY), 9.74)
    face = circle(0, 0, 41, linear(lighter(colour), darker(colour, 0.12)))
    gloss = path("M-32-10C-28-42 28-42 32-10C14-20-14-20-32-10Z", WHITE, opacity=0.35)
    return place(rim + beads + face + gloss + icon, scale=size / 120)


def plaque(width, height, colour=CRIMSON):
    """An embroidered frame around a cream field. Its rosette stands 34 above the top edge."""
    box = (-width / 2, -height / 2, width, height)
    return (
        shadowed(rect(*box, volume(colour), GOLD_TRIM, 10, r=36))
        + rect(*box, buti(), r=36, opacity=0.5)
        + rect(-width / 2 + 30, -height / 2 + 30, width - 60, height - 60, CREAM, GOLD_TRIM, 4, r=20)
        + place(rosette(), 0, -height / 2 + 2)
    )


def lettering(words, size, fill=WINE, **attributes):
    """One centred line, standing on y = 0."""
    return tag(
        "text",
        escape(words),
        font_family="Lobster Two",
        font_weight="bold",
        font_style="italic",
        font_size=size,
        text_anchor="middle",
        fill=fill,
        **attributes,
    )


def title(words, size):
    edge = lettering(words, size, WINE, stroke=WINE, stroke_width=size * 0.185)
    return shadowed(edge + lettering(words, size, GOLD_PAINT))

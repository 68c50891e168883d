"""The palette, and the paints that give a shape its volume. Light comes from the upper left."""

import colorsys

from .svg import linear, radial

CRIMSON = "#c2183f"
WINE = "#8a0f36"
PINK = "#ff8fb4"
ROSE = "#e8447f"
SAFFRON = "#ff9a1f"
GOLD = "#f6c244"
GOLD_TRIM = "#e3a72f"
GOLD_LINE = "#94600f"
JADE = "#16a37f"
GREEN = "#3cb96e"
AQUA = "#3cc0c0"
TEAL = "#0d6675"
BLUE = "#2f6fd6"
VIOLET = "#8a4fd0"
CREAM = "#fff3df"
IVORY = "#fffaf0"
WHITE = "#ffffff"
HAIR = "#341822"
HAIR_LINE = "#1f0e18"

SKIN_LIGHT = "#f9cfa6"
SKIN = "#eeb487"
SKIN_SHADE = "#d58f63"
SKIN_DEEP = "#c98157"
SKIN_LINE = "#a8633f"

GOLD_PAINT = linear("#fff2b0", (0.45, GOLD), "#c07f17", end=(0.5, 1))
GOLD_TUBE = linear("#c07f17", (0.3, "#fff2b0"), (0.6, GOLD), "#a86a10", end=(1, 0))
SILK_PAINT = linear("#ee3d63", CRIMSON, WINE, end=(1, 1))
LEAF_PAINT = linear("#7be08a", "#159a5c")
HAIR_PAINT = linear("#4a2430", HAIR_LINE)


def _channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(255 * min(1, max(0, c))):02x}" for c in channels)


def mix(first, second, amount):
    return _colour(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def lighter(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.3):
    """Darker in the colour's own hue, without going grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    richer = min(1, saturation * (1 + amount) + 0.12 * amount)
    return _colour(colorsys.hsv_to_rgb(hue, richer, value * (1 - amount)))


def outline(colour):
    return darker(colour, 0.42)


def volume(colour):
    """For cloth and rounded slabs."""
    return linear(lighter(colour, 0.3), colour, darker(colour, 0.25), end=(0.7, 1))


def tube(colour):
    """For upright cylinders: bottles, handles, pillars."""
    return linear(darker(colour, 0.1), (0.25, lighter(colour, 0.5)), (0.55, colour), darker(colour), end=(1, 0))


def ball(colour):
    """For gems, beads and fruit."""
    return radial(lighter(colour, 0.6), colour, darker(colour, 0.35), centre=(0.35, 0.3), r=0.7)

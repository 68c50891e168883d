"""Soft light and shade made of plain strokes and gradients: a blur costs as much as a whole sleeve."""

from kit.svg import ellipse, group, place, radial, tag

SHADOW = "#2a0a20"


def feathered(d, colour, width, opacity, steps=6):
    """A line that fades out towards its edges. A faint one wants few steps, or rounding turns it grey."""
    strokes = (tag("path", d=d, stroke_width=1.7 * width * k / steps) for k in range(1, steps + 1))
    return group(*strokes, fill="none", stroke=colour, stroke_opacity=f"{1 - (1 - opacity) ** (1 / steps):.3f}")


def smudge(x, y, rx, ry, colour, opacity):
    """An oval that fades out towards its rim."""
    return ellipse(x, y, rx, ry, radial((0, colour, opacity), (0.45, colour, opacity * 0.7), (1, colour, 0.0)))


def cast_shadow(d, depth=3):
    """What a shape throws on whatever lies behind it."""
    return place(feathered(d, SHADOW, 1.8 * depth, 0.3), depth / 4, depth * 0.7)

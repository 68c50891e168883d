"""Turns drawings into the pictures that the game loads.

Drawings are y-down, as SVG is; the game is y-up. One pixel is one design unit, and a picture's
whole rectangle is what a finger hits.
"""

from dataclasses import dataclass

from .svg import document

WIDTH, HEIGHT = 768, 1024


@dataclass(frozen=True)
class Picture:
    name: str
    svg: str


def on_screen(x, y):
    """A point of the game as a point of a screen drawing."""
    return x, HEIGHT - y


def prop(name, drawing, size):
    """A picture of something drawn around the origin."""
    width, height = size
    return Picture(name + ".png", document(drawing, -width / 2, -height / 2, width, height))


def cut(name, drawing, centre, size):
    """The box of a screen drawing that lines up when the game places it at `centre` (y up)."""
    (x, y), (width, height) = on_screen(*centre), size
    return Picture(name + ".png", document(drawing, x - width / 2, y - height / 2, width, height))


def backdrop(name, drawing):
    """A screen drawing that fills the window."""
    return cut(name, drawing, (WIDTH / 2, HEIGHT / 2), (WIDTH, HEIGHT))

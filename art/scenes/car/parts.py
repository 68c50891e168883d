"""Metal, rubber and glass that the car, the tools and the close-ups share. Each is drawn around the origin."""

from kit.colours import CRIMSON, GOLD, GOLD_LINE, GOLD_TRIM, IVORY, WHITE, ball, darker, outline, volume
from kit.curves import along, oval, polygon, rounded_box
from kit.ornaments import buti, gleam, rosette
from kit.svg import around, circle, clipped, ellipse, line, linear, path, place, radial, rect, shadowed

STEEL = "#aebccb"
STEEL_LINE = "#4b5870"
CHROME = linear(WHITE, (0.35, "#d5e1ec"), (0.55, "#8494ab"), (0.75, "#dbe6ef"), "#93a2b8")
RUBBER = "#3d3a4c"
RUBBER_LINE = "#1c1926"
SHADOW = "#241226"
RED = "#e5333f"
LAMPLIGHT = "#ffe56b"
BOLT = "M6-24L-14 4H-2L-7 24L14-6H2Z"


def rod(d, colour, width):
    """A cable, a hose or a bar: a stroke with an outline and a highlight."""
    shine = place(gleam(d, width * 0.25, 0.5), -width * 0.1, -width * 0.18)
    return line(d, outline(colour), width + 4) + line(d, colour, width) + shine


def barrel(x, length, half, colour, r=5):
    """A cylinder that lies along the x axis."""
    paint = linear(colour, (0.22, WHITE), (0.42, colour), darker(colour, 0.35))
    return rect(x, -half, length, 2 * half, paint, outline(colour), 2.5, r=r)


def rivet(r=6):
    return circle(0, 0, r, ball(STEEL), STEEL_LINE, 1.5) + line(f"M{-r / 2} {r / 2}L{r / 2} {-r / 2}", STEEL_LINE, 1.5)


def lightning(scale=1):
    return place(path(BOLT, linear("#fff7b8", "#ffc21f"), GOLD_LINE, 2), scale=scale)


def tyre_outline(flat):
    if not flat:
        return oval(0, 0, 100, 100)
    return "M0-98C60-98 100-54 101 0C102 20 108 32 112 48C118 72 100 86 70 86H-70C-100 86-118 72-112 48" \
        "C-108 32-102 20-101 0C-100-54-60-98 0-98Z"


def wheel(colour, flat=False):
    """A white-walled wire wheel, 200 across, seen from the side."""
    shape = tyre_outline(flat)
    rubber = path(shape, radial((0.7, "#2c2938"), (0.85, "#56526a"), "#2c2938"), RUBBER_LINE, 3)
    tread = clipped(along(shape, line("M-2 0L2 8", RUBBER_LINE, 3), 13), shape)
    if flat:
        wall = path("M0-77C46-77 77-42 79 0C80 20 92 42 82 56C70 70 30 64 0 68C-30 64-70 70-82 56C-92 42-80 20-79 0"
                    "C-77-42-46-77 0-77Z", volume("#e2d8c8"), "#6f6252", 2)
        wall += line("M-78 36Q-70 50-50 52M78 36Q70 50 50 52", "#8f8270", 2.5)
        wall += line("M-98 66Q-76 78-52 75M98 66Q76 78 52 75M-30 79H24", "#77728c", 2.5)
        wall += place(rod("M0 0V-34", STEEL, 4) + ellipse(0, -35, 11, 4, CHROME, STEEL_LINE, 2), 62, -60, turn=44)
    else:
        wall = circle(0, 0, 78, linear(WHITE, IVORY, "#dccfc0", end=(0.6, 1)), "#9c8f86", 2)
    spokes = around(line("M-12-30L9-56M12-30L-9-56", "#e9f0f6", 1.8), 12)
    rim = circle(0, 0, 58, darker(colour, 0.6)) + spokes + circle(0, 0, 58, "none", outline(colour), 11)
    rim += circle(0, 0, 58, "none", volume(colour), 7)
    hub = circle(0, 0, 37, ball(GOLD), GOLD_LINE, 2) + circle(0, 0, 30, "none", GOLD_TRIM, 2)
    hub += circle(0, 0, 9, ball(colour), GOLD_LINE, 1.5)
    studs = around(circle(0, -21, 4.5, ball(STEEL), STEEL_LINE, 1.5), 4, start=25)
    return rubber + tread + wall + rim + hub + studs + gleam("M-80-36C-70-60-52-76-30-83", 4, 0.3)


def headlamp(lit=True):
    """100 across, seen from the front."""
    glass = radial(WHITE, "#fff6c2", "#ffc94d") if lit else radial("#eef3f0", "#b9c6c6", "#7f9097")
    flutes = clipped(line("M-24-40Q-32 0-24 40M-9-40Q-12 0-9 40M9-40Q12 0 9 40M24-40Q32 0 24 40", WHITE, 2,
                          opacity=0.6), oval(0, 0, 38, 38))
    ring = circle(0, 0, 49, CHROME, STEEL_LINE, 3) + circle(0, 0, 39, glass, STEEL_LINE, 2)
    return ring + flutes + gleam("M-28-10C-25-21-17-28-7-30", 6, 0.9)


def nut(r):
    corners = [(r * x, r * y) for x, y in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87))]
    return path(polygon(corners), CHROME, STEEL_LINE, 2)


def frame(width, height):
    """The embroidered border of a close-up: 28 wide, inside the given size, open in the middle."""
    left, top = -width / 2, -height / 2
    band = rounded_box(left, top, width, height, 44) + rounded_box(left + 28, top + 28, width - 56, height - 56, 22)
    cloth = path(band, volume(CRIMSON), GOLD_TRIM, 7, fill_rule="evenodd")
    embroidery = path(band, buti(scale=0.6), fill_rule="evenodd", opacity=0.7)
    return shadowed(cloth, blur=3, drop=3) + embroidery + place(rosette(), 0, top + 12)

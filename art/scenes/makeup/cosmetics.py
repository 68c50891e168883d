"""Lipsticks, powders and brushes. Each stands upright around the origin."""

from kit.colours import (
    GOLD_LINE, GOLD_PAINT, GOLD_TUBE, HAIR_LINE, IVORY, ROSE, TEAL, WHITE, WINE,
    darker, lighter, outline, tube, volume,
)
from kit.curves import along, oval
from kit.ornaments import buti, gleam, pearls, petals, rosette, solid, sparkle
from kit.svg import circle, clipped, ellipse, faded, line, linear, path, place, radial, rect

NIGHT = "#3b2a5c"


def ferrule(y, width, height):
    grooves = f"M{-width / 2} {y + 5}h{width}M{-width / 2} {y + height - 5}h{width}"
    return rect(-width / 2, y, width, height, GOLD_TUBE, GOLD_LINE, 2, r=3) + line(grooves, GOLD_LINE, 1, opacity=0.6)


def lipstick(colour, case=None):
    """190 tall, with its point 94 above the middle."""
    case = case or darker(colour, 0.2)
    bullet = solid("M-17-22V-62C-17-76-2-94 10-94C16-94 17-88 17-82V-22Z", colour, tube, 2.5)
    cut = place(ellipse(0, 0, 19, 8, lighter(colour, 0.35)), 1, -76, turn=-46)
    body = rect(-27, 14, 54, 78, tube(case), outline(case), 2.5, r=8) + rect(-27, 14, 54, 78, buti(scale=0.45), r=8)
    return (
        bullet + cut + gleam("M-9-56V-32", 4) + ferrule(-26, 42, 42) + body + ferrule(8, 58, 12) + ferrule(82, 58, 12)
        + place(rosette(colour), 0, 51, 0.56)
    )


def pan(colour, r):
    """Powder pressed with a flower."""
    stamp = petals(lighter(colour, 0.22), darker(colour, 0.14), 1.4) + circle(0, 0, 7, lighter(colour, 0.45))
    powder = circle(0, 0, r, radial(lighter(colour, 0.3), colour, darker(colour, 0.12), centre=(0.38, 0.34), r=0.7))
    return circle(0, 0, r * 1.12, GOLD_PAINT, GOLD_LINE, 1.3) + powder + place(stamp, scale=r / 40)


def looking_glass(d):
    streaks = clipped(line("M-70 30L10-60M-40 40L40-50", WHITE, 11, opacity=0.65), d)
    return path(d, linear("#f2fbff", "#a5d3e8", end=(1, 1))) + streaks + line(d, GOLD_PAINT, 4)


def _handle(colour, top, bottom, half):
    d = (
        f"M{-half} {top}C{-half - 5} {top + 30} {-half + 3} {bottom - 30} -5 {bottom - 4}Q0 {bottom + 3} 5 {bottom - 4}"
        f"C{half - 3} {bottom - 30} {half + 5} {top + 30} {half} {top}Z"
    )
    studs = along(f"M0 {top + 16}V{bottom - 22}", circle(0, 0, 2.6, IVORY, GOLD_LINE, 0.8), 13)
    return solid(d, colour, tube, 2.5) + studs


def shadow_brush():
    """The middle of its tuft is 70 above the origin."""
    tuft = "M-10-46C-22-62-18-86 0-92C18-86 22-62 10-46Z"
    hairs = line("M-5-48Q-12-66-8-82M0-48V-86M5-48Q12-66 8-82", "#8a4a2c", 1.2, opacity=0.6)
    bristles = path(tuft, linear("#e77fc0", (0.45, "#f6d9b8"), "#a8683c"), "#7a3f26", 2)
    return bristles + hairs + _handle("#27b5b8", -20, 108, 11) + ferrule(-49, 23, 34)


def blush_brush():
    tuft = "M-12-20C-44-44-40-86 0-88C40-86 44-44 12-20Z"
    hairs = line("M-8-24Q-26-48-24-70M-3-24Q-10-52-9-80M3-24Q10-52 9-80M8-24Q26-48 24-70", "#a8683c", 1.2, opacity=0.5)
    bristles = path(tuft, linear("#ff9fbd", (0.5, "#fbe3cb"), "#b9794c"), "#8a4a2c", 2)
    return bristles + hairs + _handle(ROSE, 0, 76, 12) + ferrule(-23, 27, 27)


def mascara_wand():
    """The middle of its bristles is 86 above the origin."""
    widths = (4, 7, 9, 11, 12, 13, 13, 13, 12, 11, 9)
    bristles = "".join(f"M{-half} {-118 + 6 * i}l{half} 4l{half}-4" for i, half in enumerate(widths))
    stem = line("M0-116V10", HAIR_LINE, 6) + line(bristles, HAIR_LINE, 3.2)
    return stem + _barrel(10, 100, TEAL) + ferrule(2, 32, 16)


def _barrel(top, height, colour):
    box = (-16, top, 32, height)
    return (
        rect(*box, tube(lighter(colour, 0.15)), outline(colour), 2.5, r=11) + rect(*box, buti(scale=0.4), r=11)
        + place(rosette(), 0, top + height / 2, 0.4)
    )


def mascara_tube():
    return rect(-9, -62, 18, 20, tube(NIGHT), HAIR_LINE, 2, r=3) + _barrel(-44, 104, TEAL) + ferrule(-50, 34, 14)


def shadow_pot(colour):
    """A square case of one eyeshadow, with a sweep of it below."""
    case = rect(-41, -41, 82, 82, volume(NIGHT), GOLD_PAINT, 3, r=15)
    corners = "".join(circle(x, y, 2.6, IVORY) for x in (-31, 31) for y in (-31, 31))
    sweep = path("M-38 50C-20 34 14 54 40 38C26 62-14 46-38 50Z", colour)
    return place(case + corners + pan(colour, 30) + place(sparkle(8), 14, -14), 0, -11) + place(sweep, 0, 2)


def blush_compact(colour):
    """Open, 100 wide and 124 tall."""
    lid = solid(oval(0, -22, 41, 39), WINE, width=2) + place(looking_glass(oval(0, 0, 33, 31)), 0, -22)
    base = path("M-49 24V34C-49 72 49 72 49 34V24Z", GOLD_TUBE, GOLD_LINE, 2)
    top = solid(oval(0, 0, 49, 49), WINE, width=2) + pan(colour, 37) + faded(pearls(oval(0, 0, 45.5, 45.5), 2), 0.9)
    return lid + base + place(top, 0, 22, (1, 0.66))

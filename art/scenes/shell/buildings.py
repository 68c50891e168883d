"""The palace and its parts. Each stands on the origin."""

from kit.colours import (
    AQUA, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, WHITE, darker, lighter, mix, outline,
)
from kit.curves import along
from kit.ornaments import gleam, jali, marigold, rosette
from kit.svg import both_sides, circle, line, linear, motif, path, place, radial, rect

STONE = "#f8c3b0"
STONE_LINE = "#bd6f68"
MARBLE = linear(WHITE, "#f5dfd0")
WALL = linear(lighter(STONE, 0.45), STONE, "#eea79c", end=(1, 0.7))
LAMPLIGHT = linear("#8a2a58", "#e0694f", "#ffd37a")
_CUSPS = ((-50, -62), (-42, -86), (-23, -104))


def cusped_arch(width, height, rise=None):
    """A path. `rise` is the height of the scalloped part."""
    rise = rise or width * 0.6
    left = [(x * width / 100, rise - height + (y + 62) * rise / 60) for x, y in _CUSPS]
    right = [(-x, y) for x, y in reversed(left)]
    r = width * 0.165

    def lobes(points):
        return "".join(f"A{r:.1f} {r * rise / width / 0.6:.1f} 0 0 1 {x:.1f} {y:.1f}" for x, y in points)

    (x, y), pull = left[-1], rise * 0.24
    peak = f"C{x + 2} {y - pull} {x / 4} {y - pull / 2} 0 {-height}"
    peak += f"C{-x / 4} {y - pull / 2} {-x - 2} {y - pull} {-x} {y}"
    return f"M{-width / 2} 0V{left[0][1]}{lobes(left[1:])}{peak}{lobes(right[1:])}V0Z"


def window(width, height):
    d = cusped_arch(width, height)
    return motif(line(d, STONE_LINE, 6.5) + path(d, LAMPLIGHT, IVORY, 3.5))


def dome(colour):
    """100 across and 130 high, with its finial."""
    d = "M-38 0C-66-30-48-64-18-80Q-4-88 0-100Q4-88 18-80C48-64 66-30 38 0Z"
    paint = radial(lighter(colour, 0.7), colour, darker(colour, 0.22), centre=(0.33, 0.4), r=0.7)
    ribs = line("M-20 0C-38-40-12-70 0-94C12-70 38-40 20 0M0 0V-94", outline(colour), 1.2, opacity=0.35)
    finial = line("M0-98V-130", GOLD_LINE, 3) + circle(0, -105, 6, GOLD_PAINT, GOLD_LINE) + circle(0, -117, 4, GOLD)
    band = rect(-42, -7, 84, 9, GOLD_PAINT, GOLD_LINE, 1.2, r=4)
    return motif(finial + path(d, paint, outline(colour), 1.8) + ribs + gleam("M-38-32Q-36-54-20-66", 4) + band)


def eave(width):
    half = width / 2
    return path(f"M{-half + 10}-11H{half - 10}L{half} 0Q0 5 {-half} 0Z", MARBLE, STONE_LINE, 1.5)


def chhatri(colour):
    """A domed pavilion, 130 across and 205 high."""
    openings = "".join(place(path(cusped_arch(25, 60), LAMPLIGHT, STONE_LINE, 1.2), x, -9) for x in (-32, 0, 32))
    hall = rect(-51, -82, 102, 78, MARBLE, STONE_LINE, 1.5) + openings
    plinth = rect(-60, -10, 120, 10, MARBLE, STONE_LINE, 1.5, r=3)
    return motif(hall + plinth + place(dome(colour), 0, -88, 0.92) + place(eave(132), 0, -77))


def swag(width, drop, size=0.3):
    """Marigolds hung from the origin to (width, 0)."""
    flowers = along(f"M0 0Q{width / 2} {2 * drop} {width} 0", place(marigold(), scale=size), 46 * size, follow=False)
    return motif(flowers)


def _block(width, height):
    half = width / 2
    merlon = path("M-5 0V-6L0-12L5-6V0Z", IVORY, STONE_LINE, 1)
    wall = rect(-half, -height, width, height, WALL, STONE_LINE, 1.5)
    wall += rect(-half, -height, width, height, jali(WHITE, 0.4, 0.3))
    cornice = rect(-half - 4, -height, width + 8, 7, MARBLE, STONE_LINE, 1.2)
    shade = rect(-half, 7 - height, width, 7, STONE_LINE, opacity=0.25)
    return along(f"M{3 - half} {-height}H{half - 3}", merlon, 12) + wall + shade + cornice


def _wing():
    lower = "".join(place(window(26, 52), x, -14) for x in (-46, 0, 46))
    upper = "".join(place(window(20, 36), x, -84) for x in (-46, 0, 46))
    garlands = "".join(place(swag(46, 9, 0.17), x, -134) for x in (-69, -23, 23))
    return place(chhatri(AQUA), 0, -144, 0.6) + _block(150, 146) + lower + upper + garlands


def _tower():
    floors = "".join(place(window(18, 36), 0, y) + place(eave(66), 0, y - 46) for y in (-18, -84))
    flag = line("M0-290V-322", GOLD_LINE, 2) + path("M0-322Q16-322 32-312Q14-312 0-302Z", CRIMSON)
    return flag + _block(48, 196) + floors + place(window(16, 28), 0, -148) + place(chhatri(GOLD), 0, -196, 0.48)


def palace():
    """About 580 by 400."""
    doors = path(cusped_arch(76, 118), linear("#ffe9a8", "#ffb24a"), GOLD_TRIM, 4)
    curtains = both_sides(path("M0-112Q-8-66-36-50V-78Q-26-104 0-112ZM-36-50Q-24-26-27 0H-37Z", CRIMSON, GOLD, 1.5))
    porch = path(cusped_arch(108, 146), mix(AQUA, WHITE, 0.35), IVORY, 5) + doors + curtains
    gallery = "".join(place(window(18, 32), x, -156) for x in (-58, -29, 0, 29, 58))
    keep = place(dome(GOLD), 0, -212, 1.45) + _block(170, 208) + gallery + porch + place(rosette(), 0, -129, 0.3)
    steps = "".join(rect(-w, y, 2 * w, 9, MARBLE, STONE_LINE, 1.2, r=2) for w, y in ((290, -4), (84, 5), (98, 14)))
    return both_sides(place(_wing(), 158, 0) + place(_tower(), 256, 0)) + keep + steps

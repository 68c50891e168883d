"""The pieces that her dresses are cut from, in figure space."""

import math
from dataclasses import dataclass

from kit.colours import WHITE, darker, lighter, outline
from kit.curves import along, polygon, smooth
from kit.svg import blurred, both_sides, circle, clipped, ellipse, faded, line, linear, motif, path, place

from .body import ARMS
from .gems import GILT, bead, dangle
from .locks import between, sampled

BODICE = (
    "M-22 236C-28 242.5-40 245.6-51 252C-63 261-55 290-46.5 303C-51.5 315-51.5 332-45.5 346C-40.5 362-33.5 378-33.5 394"
    "L-37 420H40L35.5 394C34.5 378 40.5 362 45.5 346C51.5 332 51.5 315 46.5 303C55 290 63 261 51 252"
    "C40 245.6 28 242.5 22 236Z"
)
ROUND_NECK = "M-36 242C-38 302 38 302 36 242"
SWEETHEART = "M-37 242C-39 266-36 280-28 283C-17 282-6 286 0 296C6 286 17 282 28 283C36 280 39 266 37 242"
V_NECK = "M-36 242C-34 274-16 290 0 302C16 290 34 274 36 242"
SQUARE_NECK = "M-37 242L-33 282Q0 292 33 282L37 242"
BOAT_NECK = "M-46 246C-36 294 36 294 46 246"


def silk(colour):
    return linear(colour, (0.3, lighter(colour, 0.18)), (0.6, colour), darker(colour, 0.3), end=(1, 0))


def braid_trim(d, width=6, beads=WHITE, metal=GILT):
    """A metal ribbon set with beads."""
    ribbon = line(d, metal.edge, width + 1.2) + line(d, metal.flat, width)
    return ribbon + along(d, circle(0, 0, width * 0.24, beads), width * 0.85)


def scallops(d, r, colour=GILT.flat, edge=GILT.edge):
    return along(d, circle(0, r * 0.5, r, colour, edge, 0.6) + circle(0, r * 0.8, r * 0.3, WHITE), 2 * r)


@dataclass(frozen=True)
class Skirt:
    """A bell of cloth. A point on it is (u, v): u from -1 to 1 across, v from 0 at the top to 1 at the hem."""

    widths: tuple  # half widths at even steps from top to hem
    top: float = 398
    bottom: float = 870
    folds: int = 5
    ripple: float = 5
    shift: float = 0

    def half(self, v):
        steps = len(self.widths) - 1
        k = min(int(v * steps), steps - 1)
        t = v * steps - k
        b, c = self.widths[k : k + 2]
        a = self.widths[k - 1] if k else 2 * b - c
        d = self.widths[k + 2] if k + 2 <= steps else 2 * c - b
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    def at(self, u, v):
        half, level = self.half(v), self.top + v * (self.bottom - self.top)
        sway = 1 + 12 * (level - 398) / 460
        dip = (5 + half * 0.07) * math.cos(u * math.pi / 2) + self.ripple * v * v * math.cos(u * self.folds * math.pi)
        return self.shift + sway + half * math.sin(u * 1.1) / math.sin(1.1), level + dip

    def _across(self, v, left, right):
        return [self.at(left + (right - left) * k / 60, v) for k in range(61)]

    def _down(self, u, first, last):
        return [self.at(u, first + (last - first) * k / 24) for k in range(25)]

    def row(self, v, left=-1, right=1):
        return polygon(self._across(v, left, right))[:-1]

    def seam(self, u, first=0, last=1):
        return polygon(self._down(u, first, last))[:-1]

    def panel(self, left=-1, right=1, first=0, last=1):
        return polygon(self._across(first, left, right) + self._down(right, first, last)
                       + self._across(last, right, left) + self._down(left, last, first))

    def pin(self, drawing, u, v, size=1):
        """Lays a motif on the cloth, narrowed where the cloth turns away."""
        (x, y), (bx, by) = self.at(u, v), self.at(u, v + 0.02)
        lean = math.degrees(math.atan2(x - bx, by - y))
        return place(drawing, x, y, (size * (0.35 + 0.65 * math.cos(u * 1.1)), size), lean * 0.8)

    def ring(self, drawing, v, count, size=1):
        one = motif(drawing)
        spots = sorted(((2 * k + 1) / count - 1 for k in range(count)), key=abs, reverse=True)
        return "".join(self.pin(one, u, v, size) for u in spots)

    def border(self, first, last, colour, ornament, count, metal=GILT):
        band = path(self.panel(first=first, last=last), colour) + self.ring(ornament, (first + last) / 2, count)
        return (
            band + braid_trim(self.row(first), 5, colour, metal)
            + braid_trim(self.row(last - 0.004), 5, colour, metal)
        )

    def sewn(self, colour, embroidery=""):
        """The cloth with its embroidery, under the light and shade of its folds."""
        def fold(u, spread, start):
            return polygon(self._down(u, start, 1.03) + [
                self.at(u + spread * k / 12, start + (1.03 - start) * k / 12) for k in range(12, 0, -1)
            ])

        hollows = [(2 * k + 1) / self.folds for k in range(-self.folds, self.folds) if abs(2 * k + 1) <= self.folds]
        deep, step = darker(colour, 0.62), 1 / self.folds
        shade = path("".join(fold(u - 0.2 * step, 0.5 * step, 0.04) for u in hollows), deep, opacity=0.42)
        shade += path("".join(fold(u + 0.55 * step, 0.4 * step, 0.1) for u in hollows), WHITE, opacity=0.2)
        sides = line(self.seam(1), deep, 26, opacity=0.4) + line(self.seam(-1), deep, 12, opacity=0.3)
        d = self.panel()
        return (
            path(d, silk(colour)) + clipped(embroidery + blurred(shade + sides, 3), d)
            + line(d, outline(colour), 1.3)
        )


def bodice(colour, neckline, embroidery="", hem=366, metal=GILT):
    region = neckline + f"V230H90V{hem - 8}Q0 {hem + 12}-90 {hem - 8}V230H-38Z"
    deep = darker(colour, 0.6)
    form = line(BODICE, deep, 9, opacity=0.5) + both_sides(line("M8 338Q26 348 44 334", deep, 5, opacity=0.35))
    form += both_sides(ellipse(24, 314, 13, 10, WHITE, opacity=0.22))
    cloth = (
        path(BODICE, silk(colour)) + clipped(embroidery + blurred(form, 3), BODICE)
        + line(BODICE, outline(colour), 1.3)
    )
    trims = (
        braid_trim(neckline, 5.5, colour, metal)
        + braid_trim(f"M-90 {hem - 9}Q0 {hem + 11} 90 {hem - 9}", 7, colour, metal)
    )
    return clipped(cloth, region) + clipped(trims, BODICE)


def fitted(_):
    return 1.3


def puffed(t):
    return 1.3 + 9 * math.sin(math.pi * (0.15 + 0.85 * t))


def flared(t):
    return 1.3 + 13 * t * t


def sleeves(colour, length, ease=fitted, paint="", opacity=1, metal=GILT):
    drawing = ""
    for arm in ARMS:
        outer, inner = arm.edges(length, ease)
        puff = ease(0) * 0.7
        cap = [(43, 272), (45, 248.6), (45, 248.6), (58 + puff, 257.4 - puff)]
        d = smooth([*outer[::2], outer[-1], outer[-1], inner[-1], inner[-1], *inner[-3:3:-2], *cap], closed=True)
        shade = clipped(blurred(line(d, darker(colour, 0.55), 7, opacity=0.5), 2.5), d)
        cloth = path(d, lighter(colour, 0.08)) + shade + path(d, paint or "none", outline(colour), 1.2)
        cuff = polygon([between(inner[-1], outer[-1], 0.07), between(inner[-1], outer[-1], 0.93)])[:-1]
        drawing += arm.sided(faded(cloth, opacity) + braid_trim(cuff, 6, colour, metal))
    return drawing


def drape(near, far, colour, paint="", opacity=1, trim=5, metal=GILT, tassels=""):
    """A dupatta that falls in folds between two paths."""
    a, b = sampled(near), sampled(far)
    d = polygon([p[:2] for p in a + b[::-1]])

    def fold(share):
        return smooth([between(p, q, share) for p, q in zip(a[::2], b[::2])])

    dark = line("".join(map(fold, (0.25, 0.52, 0.78))), darker(colour, 0.45), 3.5, opacity=0.6)
    light = line("".join(map(fold, (0.14, 0.4, 0.66))), lighter(colour, 0.6), 3.5, opacity=0.6)
    cloth = path(d, colour) + clipped(blurred(dark + light, 1.5), d)
    edges = "".join(braid_trim(edge, trim, darker(colour), metal) for edge in (near, far))
    selvedge = polygon([a[-1][:2], b[-1][:2]])[:-1]
    end = braid_trim(selvedge, trim, darker(colour), metal)
    if tassels:
        end = along(selvedge, dangle(11, bead(2.8, tassels)), 8, follow=False) + end
    return faded(cloth, opacity) + path(d, paint or "none") + end + edges


def waistband(colour, y=400, metal=GILT):
    return braid_trim(f"M-33 {y}Q1 {y + 12} 35 {y}", 9, colour, metal)

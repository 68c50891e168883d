"""The tool shelf, the band behind the banner, the dimmers and the eraser's dab."""

from kit.colours import GOLD_LINE, GOLD_PAINT, IVORY, WHITE, WINE
from kit.curves import along
from kit.ornaments import gem, jali
from kit.picture import HEIGHT, WIDTH, backdrop, prop
from kit.svg import circle, linear, path, place, radial, rect

NIGHT = "#16060f"
DIMMERS = (("transparentblack", 0.42), ("bv_black", 0.8))


def tool_shelf():
    velvet = rect(-386, -92, 772, 192, linear("#4a1445", (0.3, "#7b2a6c"), (0.75, "#96397f"), "#6a1f5c"))
    lattice = rect(-386, -92, 772, 192, jali(opacity=0.1, scale=0.7))
    scallop = path("M-16 0Q-14 13 0 18Q14 13 16 0Z", GOLD_PAINT, GOLD_LINE, 1.5) + circle(0, 7, 3, WINE)
    rail = rect(-390, -8, 780, 16, GOLD_PAINT, GOLD_LINE, 2) + along("M-384 0H384", circle(0, 0, 2.6, IVORY), 12)
    jewels = along("M-384 0H384", gem(7), 96)
    fringe = along("M-384-83H384", scallop, 32)
    return velvet + lattice + fringe + place(rail + jewels, 0, -89) + place(rail, 0, 91)


def top_band():
    """Its lowest 4 units reach into the window even without a banner, so they stay clear."""
    box = (-450, -150, 900, 296)
    velvet = rect(*box, linear("#2a0a26", "#5c1a52")) + rect(*box, jali(opacity=0.1, scale=0.7))
    return velvet + rect(-450, 134, 900, 12, GOLD_PAINT) + along("M-444 140H444", circle(0, 0, 2.4, IVORY), 12)


def pictures():
    yield prop("SV_BottomPanel", tool_shelf(), (772, 198))
    for name, opacity in DIMMERS:
        yield backdrop(name, rect(0, 0, WIDTH, HEIGHT, NIGHT, opacity=opacity))
    yield prop("DDBlack_Part", top_band(), (900, 300))
    yield prop("whitedot", circle(0, 0, 25, radial((0.7, WHITE, 1), (1, WHITE, 0))), (50, 50))

"""The pedicure's tools and its two buttons. Each is drawn around the origin."""

from kit.colours import (
    AQUA, BLUE, CREAM, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, GREEN, ROSE, SAFFRON, TEAL, WHITE,
    lighter,
)
from kit.controls import TICK, round_button
from kit.curves import along
from kit.ornaments import gem, gleam, marigold
from kit.picture import prop
from kit.svg import both_sides, circle, clipped, ellipse, line, linear, path, place, rect
from scenes import wash
from scenes.back_massage.furnishings import lotus, strewn_petals
from scenes.hand_spa.polish import FLASKS
from scenes.hand_spa.tools import cutter, polish_bottle
from scenes.wash import lifted

from .foot import OIL, oil_drop


def oil_bottle():
    """An open flask, 100 by 160, with its mouth at (0, -78)."""
    glass = "M-12-66V-42C-14-26-48-14-48 28C-48 56-32 72-20 74H20C32 72 48 56 48 28C48-14 14-26 12-42V-66Z"
    return (
        path(glass, "#fff8e0")
        + clipped(rect(-50, -22, 100, 100, OIL), glass)
        + line(glass, "#8a4a10", 3.5)
        + path("M-13-62L-18-78H18L13-62Z", GOLD_TUBE, GOLD_LINE, 2)
        + rect(-16, -50, 32, 10, GOLD_TUBE, GOLD_LINE, 1.8, r=4)
        + rect(-28, 69, 56, 11, GOLD_TUBE, GOLD_LINE, 2, r=5)
        + circle(0, 28, 27, CRIMSON, GOLD_TRIM, 3)
        + circle(0, 28, 21, CREAM)
        + place(oil_drop(), 0, 27, 0.42)
        + gleam("M-20-14Q-38 0-39 28", 5.5, 0.8)
    )


def foot_tub():
    body = "M-96-26C-98 30-78 62-56 64H56C78 62 98 30 96-26Z"
    handle = line("M-92 0C-120-4-118 36-86 32", GOLD_LINE, 9) + line("M-92 0C-120-4-118 36-86 32", GOLD_TRIM, 5)
    steam = line("M-40-48q-10-10 0-20t0-18M0-56q-10-10 0-20t0-14M42-48q-10-10 0-20t0-18", WHITE, 5, opacity=0.7)
    return (
        both_sides(handle + ellipse(-50, 67, 15, 9, GOLD_PAINT, GOLD_LINE, 2))
        + path(body, GOLD_TUBE, GOLD_LINE, 2.5)
        + clipped(line("M-100 6C-60 44 60 44 100 6", CRIMSON, 20), body)
        + along("M-80 19C-44 40 44 40 80 19", gem(5.5, AQUA), 20)
        + ellipse(0, -26, 101, 36, GOLD_PAINT, GOLD_LINE, 2.5)
        + ellipse(0, -25, 89, 27, linear(TEAL, (0.35, AQUA), lighter(AQUA, 0.6)), GOLD_LINE, 1.6)
        + place(lotus() + place(marigold(), 58, 6, 0.6) + strewn_petals(((-52, -8), (-70, 8)), 3), 0, -25, (0.85, 0.5))
        + steam
    )


def _footprints():
    toes = ((-6, -21, 4.4), (-13.5, -21, 3), (-19, -18, 2.6), (-23, -13.5, 2.2))
    sole = path("M-6-13C-2-8-8 0-6 8C-4 20-18 20-18 9C-18 2-24-6-20-11Q-14-17-6-13Z", WHITE)
    arrow = line("M0 26H-15M-11 21L-17 26L-11 31", WHITE, 3.5)
    return place(both_sides(sole + "".join(circle(*toe, WHITE) for toe in toes) + arrow), 0, -2, 1.08)


def pictures():
    polishes = (
        place(polish_bottle(FLASKS[3], BLUE), -50, 34, 0.8, -12)
        + place(polish_bottle(FLASKS[4], SAFFRON), 50, 34, 0.8, 12)
        + place(polish_bottle(FLASKS[2], ROSE), 0, 40, 1.05)
    )
    panel = (
        (place(oil_bottle(), 0, 4), (112, 184)),
        (place(wash.soap_dish(), -7, 4), (178, 96)),
        (wash.soap(), (130, 100)),
        (wash.shower(), (152, 190)),
        (place(wash.folded_towel(), scale=1.1), (168, 132)),
        (place(foot_tub(), 0, 10), (236, 190)),
        (place(cutter(False), -8, 12, 0.92, -48), (190, 170)),
        (polishes, (176, 184)),
    )
    for number, (drawing, size) in enumerate(panel, 1):
        yield prop(f"Lgev_PanelTool{number}", lifted(drawing), size)
    # Tipped to pour; the game stands it up by turning it 70 degrees.
    yield prop("Legv_oliBottleC", lifted(place(oil_bottle(), 0, 26, turn=-70)), (180, 176))
    for frame in (1, 2):
        yield prop(f"Legv_NailAnim{frame}", lifted(place(cutter(frame == 2), 6, 4, 0.92, -56)), (200, 170))
    yield prop("Legv_LegButton1", round_button(_footprints(), BLUE, 104), (104, 104))
    yield prop("Legv_LegButton2", round_button(TICK, GREEN, 104), (104, 104))

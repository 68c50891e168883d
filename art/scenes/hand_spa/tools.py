"""The seven things on the tool panel, and the nail cutter open and shut."""

from kit.colours import (
    AQUA, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TUBE, IVORY, JADE, ROSE, TEAL, VIOLET, WHITE, ball, lighter, tube,
)
from kit.curves import along
from kit.ornaments import gem, gleam, marigold, rosette, solid
from kit.picture import prop
from kit.svg import circle, ellipse, line, linear, path, place, rect

from ..wash import CHROME, CHROME_LINE, folded_towel, lifted, shower, soap, soap_dish
from .polish import FLASKS, flask
from .table import jasmine, rose_petal

# The game turns the cutter by 40 degrees; this tilt then lays its jaws on the nail.
CUTTER_TILT = -62


def cutter(shut):
    """Seen from the side and a little above, jaws up at (0, -83)."""
    gape = 0 if shut else 6
    lower = f"M6 84C-14 88-20 76-20 60L-27-56C-28-76-18-88{-1 - gape}-90L{-4 - gape}-72C-11-66-10-56-8-46L4 30Z"
    upper = f"M-6 84C10 88 16 76 16 60L25-56C26-76 18-88 {1 + gape}-90L{4 + gape}-72C11-66 10-56 8-46L-4 30Z"
    handle = "M-7-4C-13 20-16 66-18 104C-18 132 20 132 19 104C17 66 13 20 8-4Q0-13-7-4Z"
    lever = (
        solid(handle, ROSE, tube, 2.2)
        + along("M0 26V80", circle(0, 0, 3, IVORY), 12)
        + place(rosette(), 0.5, 104, 0.46)
    )
    return (
        path("M-12-60H12L4 40H-4Z", CHROME_LINE)
        + rect(-32, -58, 62, 11, GOLD_PAINT, GOLD_LINE, 1.6, r=5)
        + path(lower, CHROME, CHROME_LINE, 2.4)
        + path(upper, CHROME, CHROME_LINE, 2.4)
        + line("".join(f"M-14 {y}L9 {y + 4}" for y in range(34, 60, 6)), CHROME_LINE, 1.2, opacity=0.6)
        + place(lever, 26, -56, turn=-2 if shut else -22)
        + place(gem(7.5), 26, -53)
        + circle(-2, 72, 6, GOLD_PAINT, GOLD_LINE, 1.6)
    )


def _finger_bowl():
    body = "M-80-24C-82 26-44 48 0 48C44 48 82 26 80-24Z"
    return (
        path("M-32 42L-42 58Q0 68 42 58L32 42Z", GOLD_TUBE, GOLD_LINE, 2)
        + path(body, GOLD_TUBE, GOLD_LINE, 2.5)
        + along("M-68 8C-44 36 44 36 68 8", circle(0, 0, 4.5, ball(CRIMSON), GOLD_LINE, 1), 15)
        + ellipse(0, -24, 84, 34, GOLD_PAINT, GOLD_LINE, 2.5)
        + ellipse(0, -23, 74, 26, linear(TEAL, (0.35, AQUA), lighter(AQUA, 0.6)), GOLD_LINE, 1.6)
        + line("M-54-16Q-36-6-12-6M14-38Q40-38 54-28", WHITE, 2.5, opacity=0.7)
        + place(marigold(), 4, -24, (0.6, 0.42))
        + place(rose_petal(), -38, -27, (0.85, 0.55), 10)
        + place(jasmine(), 42, -16, (0.42, 0.28))
    )


def polish_bottle(shape, colour):
    cap = path("M-14-36L-10-92Q0-99 10-92L14-36Z", GOLD_TUBE, GOLD_LINE, 2) + gleam("M-5-86L-7-46", 3)
    return flask(shape, colour) + cap + place(rosette(colour), 0, 5, 0.5)


def _polishes():
    return (
        place(polish_bottle(FLASKS[2], VIOLET), -50, 26, 0.8, -12)
        + place(polish_bottle(FLASKS[1], JADE), 50, 26, 0.8, 12)
        + place(polish_bottle(FLASKS[0], CRIMSON), 0, 32, 1.05)
    )


def pictures():
    # The dish is what picks the soap up, so its box takes in the bar that lies on it.
    yield prop("Hv_PanelTool1", lifted(place(soap_dish(), 0, -4, 1.12)), (190, 180))
    yield prop("Hv_PanelTool2", lifted(place(soap(), 4, 8)), (140, 116))
    yield prop("Hv_PanelTool3", lifted(place(shower(), 0, -6, 0.92)), (150, 184))
    yield prop("Hv_PanelTool4", lifted(folded_towel()), (156, 124))
    yield prop("Hv_PanelTool5", lifted(place(cutter(False), -8, 16, 0.92, -48)), (190, 170))
    yield prop("Hv_PanelTool6", lifted(place(_finger_bowl(), 0, 8)), (180, 164))
    yield prop("Hv_PanelTool7", lifted(place(_polishes(), 0, 12)), (176, 184))
    for frame in (1, 2):
        yield prop(f"Hv_NailCutter{frame}", lifted(place(cutter(frame == 2), turn=CUTTER_TILT)), (220, 164))

"""The groom's neck and hands, in figure space: x = 0 runs down his middle, and y is the screen's own."""

from kit.colours import SKIN, SKIN_DEEP, SKIN_LINE, SKIN_SHADE
from kit.curves import tapered
from kit.svg import blurred, clipped, ellipse, group, line, linear, masked, path, place
from scenes.bride.gems import RUBY, stone

# Left of his picture's centre, so that the bride's skirt hides less of him in the wedding photo.
AXIS = 420

NECK = "M-27 196C-26 226-26 240-30 252L0 290L30 252C26 240 26 226 27 196Z"

# A hand points along x from its wrist. Its fingers run from the little one to the thumb.
PALM = "M-8-11C6-11 18-16 35-15C41-8 41 6 37 14C26 18 16 16 8 13C3 11-2 11-8 11Z"
RESTING = (
    ((32, -10.6, 4.3), (46, -13, 3.9), (58, -14.5, 3.2)),
    ((35, -4, 4.5), (53, -5.4, 4.1), (68, -7, 3.4)),
    ((35, 3, 4.6), (55, 2.6, 4.2), (72, 0.6, 3.5)),
    ((34, 9.8, 4.6), (52, 11, 4.2), (67, 9.4, 3.4)),
    ((8, 4, 7), (20, 14, 5.6), (32, 21, 4.5), (43, 23, 3.6)),
)
RELAXED = (
    ((32, -10.6, 4.3), (48, -11.5, 3.9), (60, -7, 3.2)),
    ((35, -5, 4.5), (55, -5, 4.1), (68, 2, 3.4)),
    ((35, 1.6, 4.6), (55, 2, 4.2), (68, 10, 3.5)),
    ((34, 8.6, 4.6), (51, 9.6, 4.2), (62, 17, 3.4)),
    ((8, 4, 7), (21, 14, 5.6), (34, 19, 4.5), (46, 21, 3.6)),
)


def on_head(drawing):
    """Portrait space on his shoulders, leaning a little towards the bride."""
    return place(place(drawing, 0, -640), 0, 213, 0.265, 3)


def neck():
    under_chin = clipped(blurred(ellipse(2, 222, 34, 20, SKIN_DEEP), 3), NECK)
    return path(NECK, linear(SKIN, SKIN_SHADE, end=(1, 0)), SKIN_LINE, 1.2) + under_chin


def _hand(fingers):
    shapes = path(PALM, None) + "".join(path(tapered(finger), None) for finger in fingers)
    core = blurred(group(shapes, fill="#f5c59b", transform="translate(-1 1)"), 2.2)
    skin = masked(group(shapes, fill="#dd9a6c") + core, group(shapes, fill="#fff"))
    gaps = nails = ""
    for finger, beside in zip(fingers[:3], fingers[1:]):
        (x0, y0), (x1, y1) = (((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(finger[:2], beside))
        gaps += f"M{x0 + 5} {y0}L{x1} {y1}L{finger[2][0] - 1.5} {finger[2][1] + finger[2][2]}"
    for *_, (x, y, half) in fingers:
        nails += ellipse(x - 0.6, y, half * 0.8, half * 0.6, "#fbdcc6", SKIN_SHADE, 0.5)
    rim = group(shapes, fill=SKIN_LINE, stroke=SKIN_LINE, stroke_width=2.2)
    return rim + skin + line(gaps, SKIN_LINE, 0.9) + nails + line("M33-9v3M35-3v3M35 4v3M33 10v2", SKIN_SHADE, 0.9)


def hanging_hand():
    return place(place(_hand(RELAXED), 98, 556, turn=91), scale=(-1, 1))


def resting_hand():
    return place(_hand(RESTING) + place(stone(3, RUBY), 45, -4.8), 35, 436, turn=196)

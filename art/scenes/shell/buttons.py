"""The buttons of the title screen, which the map and the loading screen borrow."""

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GREEN, IVORY, ROSE, VIOLET, WHITE, WINE, volume,
)
from kit.controls import PLAY, round_button
from kit.curves import along, rounded_box
from kit.ornaments import PETAL, pearls, rosette
from kit.picture import prop
from kit.svg import around, circle, line, path, place, rect, shadowed

GAMEPAD = (
    path("M-17-17H17C30-17 36 18 26 20C18 21 16 10 10 10H-10C-16 10-18 21-26 20C-36 18-30-17-17-17Z", WHITE)
    + line("M-22-4H-9M-15.5-10.5V2.5", VIOLET, 4)
    + circle(11, -1, 3.8, ROSE)
    + circle(20, -7, 3.8, AQUA)
)


def play_button():
    ruff = around(place(path(PETAL, volume(ROSE), WINE, 1), 0, -52, 1.6), 14, 360 / 28)
    ruff += around(place(path(PETAL, GOLD_PAINT, GOLD_LINE, 1.2), 0, -56, 1.3), 14)
    return shadowed(ruff, 2, 3) + round_button(place(PLAY, scale=1.1), GREEN, 176)


def video_button():
    """A little cinema screen. It is shown at about half size."""
    frame = shadowed(rect(-112, -84, 224, 168, GOLD_PAINT, GOLD_LINE, 5, r=34))
    bulbs = along(rounded_box(-101, -73, 202, 146, 30), circle(0, 0, 4.5, IVORY), 20)
    screen = rect(-90, -62, 180, 124, volume(BLUE), GOLD_LINE, 3, r=18)
    gloss = path("M-84-10V-42Q-84-56-70-56H60Q-30-46-84-10Z", WHITE, opacity=0.25)
    return frame + bulbs + screen + gloss + place(PLAY, -4, 0, 1.8)


def ad_frame():
    """The ad is 100 square and stands 10 above the middle."""
    frame = shadowed(rect(-62, -72, 124, 138, volume(CRIMSON), GOLD_TRIM, 5, r=14), 2, 3)
    jewels = pearls("M-48 54H48", 4) + place(rosette(), 0, 55, 0.4)
    return frame + rect(-51, -61, 102, 102, IVORY, GOLD, 3, r=4) + jewels


def pictures():
    yield prop("HS_Play-Button", play_button(), (220, 220))
    yield prop("more_new_button", round_button(GAMEPAD, VIOLET, 98), (98, 98))
    yield prop("YoutubeButton", video_button(), (248, 200))
    yield prop("Ad_frame_New", ad_frame(), (140, 156))

"""Round buttons, paging arrows and the lock badge."""

from kit.colours import AQUA, GOLD_LINE, GOLD_PAINT, GREEN, IVORY, ROSE, SAFFRON, VIOLET, WINE, darker, lighter
from kit.controls import CHEVRON, CROSS, TICK, round_button
from kit.curves import along
from kit.ornaments import gleam
from kit.picture import prop
from kit.svg import circle, line, linear, path, place, rect, shadowed

from . import icons

MUTED = "#8d7f96"

ROUND_BUTTONS = (
    ("SettingItem1", icons.GEAR, VIOLET, 88),
    ("SettingItem2", icons.HOME, ROSE, 86),
    ("SettingItem3", icons.SOUND_ON, darker(AQUA, 0.1), 86),
    ("SettingItem4", icons.SOUND_OFF, MUTED, 86),
    ("common_Home", icons.HOME, ROSE, 88),
    ("next", icons.ONWARD, GREEN, 112),
    ("btn_camera", icons.camera(darker(SAFFRON, 0.1)), darker(SAFFRON, 0.04), 96),
    ("Watch_close_button", CROSS, ROSE, 90),
    ("CommonDoneButton", TICK, GREEN, 104),
)


def paging_arrow():
    d = "M-19-29Q-21-37-12-33C3-26 16-13 24-3Q26 0 24 3C16 13 3 26-12 33Q-21 37-19 29Q-8 0-19-29Z"
    face = path(d, linear(lighter(GREEN, 0.4), darker(GREEN, 0.2)), darker(GREEN, 0.4), 1.5)
    beads = along("M-13-28C0-22 13-10 20 0C13 10 0 22-13 28", circle(0, 0, 1.5, IVORY), 7.5)
    setting = shadowed(path(d, GOLD_PAINT, darker(GOLD_LINE, 0.45), 3.6), 1.5, 2)
    return setting + beads + place(face + gleam("M-8-22Q4-15 12-4", 5), -2, 0, 0.68)


def padlock():
    shackle = "M-11-2V-11C-11-26 11-26 11-11V-2"
    body = rect(-18, -6, 36, 29, GOLD_PAINT, GOLD_LINE, 2.5, r=7)
    keyhole = circle(0, 5, 4.5, WINE) + line("M0 6V15", WINE, 4)
    return shadowed(line(shackle, "#5d5670", 9) + line(shackle, "#f1f0f8", 5) + body + keyhole, 1.5, 2)


def pictures():
    for name, icon, colour, size in ROUND_BUTTONS:
        yield prop(name, round_button(icon, colour, size), (size, size))
    # The face spa's tools reach a quarter of this picture's size: the margin lets a face that looks covered count as
    # done. Any wider, and it would overlap the last bottle of the lipstick popup.
    yield prop("ClosePopupButton", round_button(CROSS, ROSE, 86), (110, 144))
    # These two are shown turned a quarter anticlockwise.
    for name, turn in (("Hdv_Next", 0), ("Hdv_Prev", 180)):
        yield prop(name, place(round_button(place(CHEVRON, turn=turn), GREEN, 80), turn=90), (80, 80))
    yield prop("Sv_Next", place(paging_arrow(), -2, -1, 1.1), (60, 88))
    yield prop("Qe_watch_lock_vorl", padlock(), (46, 58))

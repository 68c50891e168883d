"""Level 8: the garage, the wedding car, its tools and the three close-ups."""

from kit.colours import GREEN, ROSE
from kit.controls import CROSS, TICK, round_button
from kit.picture import prop

from . import battery, damage, garage, headlight, liveries, tools, wheel_change


def pictures():
    for module in (garage, damage, liveries, tools, headlight, battery, wheel_change):
        yield from module.pictures()
    # A fifth of this picture is every tool's tip: the clear margin makes small targets easier to hit.
    yield prop("cv_close_btn", round_button(CROSS, ROSE, 92), (130, 130))
    yield prop("cv_done_button", round_button(TICK, GREEN, 104), (104, 104))

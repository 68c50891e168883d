"""The make-up table: its room, tools and cosmetics, and the bench where a lip colour is mixed."""

from . import mixing, rooms, side_panel, tools


def pictures():
    yield from rooms.pictures()
    yield side_panel.picture()
    yield from tools.strip_tools()
    yield from tools.carried_tools()
    yield from tools.colour_cards()
    yield from mixing.pictures()

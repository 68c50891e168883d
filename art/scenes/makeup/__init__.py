"""The make-up table: its room, tools and cosmetics, and the bench where a lip colour is mixed."""

from . import side_panel


def pictures():
    yield side_panel.picture()

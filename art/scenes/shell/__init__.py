"""The screens around the levels: loading, title, map and popups."""

from . import buttons, garden, level_buttons, loading, popups, title_screen


def pictures():
    for part in (buttons, garden, level_buttons, loading, popups, title_screen):
        yield from part.pictures()

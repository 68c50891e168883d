"""Level 2: the spa room, its tools, what lies on the bride's face, and the two popups."""

from . import kitchen, pimples, room, skin, tools


def pictures():
    for module in (room, tools, skin, pimples, kitchen):
        yield from module.pictures()

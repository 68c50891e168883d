"""The leg spa: the bride's foot, its nails, the footstool and tub, and the tools."""

from . import foot, nails, polish, room, tools


def pictures():
    for part in (room, foot, nails, polish, tools):
        yield from part.pictures()

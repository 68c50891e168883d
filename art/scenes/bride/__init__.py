"""The bride: in the spa, in close-up, at full length and on the title screen, with all that she can wear."""

from . import closeup, figure, room, spa, title


def pictures():
    yield from spa.pictures()
    yield from closeup.layers()
    yield from closeup.cards()
    yield from figure.layers()
    yield from figure.cards()
    yield from figure.category_icons()
    yield title.picture()
    yield from room.pictures()

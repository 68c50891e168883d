"""The bride: in the spa, in close-up, at full length and on the title screen, with all that she can wear."""

from . import closeup, spa


def pictures():
    yield from spa.pictures()
    yield from closeup.layers()
    yield from closeup.cards()

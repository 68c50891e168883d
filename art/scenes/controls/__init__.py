"""The buttons, pointers, panels and dimmers that several screens share."""

from . import buttons, clock, crown_pad, panels, photo_frame, pointers


def pictures():
    for part in (buttons, clock, crown_pad, panels, photo_frame, pointers):
        yield from part.pictures()

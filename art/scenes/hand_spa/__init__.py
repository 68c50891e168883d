"""Level 4: the bride's hands on a cushion, the soaking bowl, the manicure tools and ten nail designs."""

from . import hands, nails, polish, table, tools


def pictures():
    for part in (table, hands, nails, polish, tools):
        yield from part.pictures()

"""The garden venue of the decoration level and the wedding photo."""

from kit.picture import backdrop, cut, prop
from kit.svg import both_sides, place, shadowed

from . import arrangements, carpets, gates, pillars, tools
from .garden import garden, love_seat
from .ground import on_aisle

PILLAR_AXIS = -11  # the game places a pillar this far to the right of its urn
# The popup sets the three layers a little apart and the venue does not: these shifts suit both.
LAYER_SHIFTS = (1, 6, -11)
# How each layer is moved and scaled to fill a tile. Of the trails, one side is shown.
LAYER_CLOSE_UPS = ((0, 28, 0.34), (0, -4, 0.36), (-54, -60, 0.47))


def gate_pictures():
    for n, design in enumerate(gates.DESIGNS, 1):
        gate = design()
        yield cut(f"decor_use_gate_{n}", on_aisle(gates.standing(gate)), (320, 788), (860, 670))
        tile = tools.tile(tools.lawn(36) + place(gate, 0, -48, 0.168), 116, 116)
        yield prop(f"decor_gate_panel_{n}", place(tile, -5, 0), (126, 116))


def carpet_pictures():
    for n, design in enumerate(carpets.DESIGNS, 1):
        yield cut(f"decor_use_carpet_{n}", on_aisle(carpets.laid(design)), (396, 208), (624, 556))
        tile = tools.tile(place(tools.carpet_swatch(design), scale=0.36, y=8), 116, 116)
        yield prop(f"decor_carpet_panel_{n}", tile, (116, 116))


def pillar_pictures():
    for n, design in enumerate(pillars.DESIGNS, 1):
        yield prop(f"decor_use_pilar_{n}", place(pillars.standing(design()), PILLAR_AXIS, 0), (156, 376))
        yield prop(f"decor_pilar_panel_{n}", tools.tile(place(design(), 0, -3, (0.52, 0.42)), 116, 162), (116, 162))


def flower_pictures():
    urn = arrangements.urn()
    yield prop("decor_full_flower", place(urn, 0, -19, 0.3), (120, 92))
    for c, designs in enumerate(arrangements.CATEGORIES, 1):
        for n, design in enumerate(designs, 1):
            layer = arrangements.layer(design)
            yield prop(f"decor_popup_use_flower_{c}_{n}", place(layer, LAYER_SHIFTS[c - 1], 0), (520, 480))
            close_up = place(layer, *LAYER_CLOSE_UPS[c - 1])
            yield prop(f"decor_popup_panle_flower_{c}_{n}", tools.tile(close_up, 116, 124), (116, 124))
    tabs = ((arrangements.tulips, 2, 0.23), (arrangements.roses, -12, 0.27), (arrangements.wisteria_falls, -26, 0.24))
    for c, (sample, y, size) in enumerate(tabs, 1):
        yield prop(f"decor_popup_tool_{c}", tools.medallion(place(urn + sample(), 0, y, size), 62), (134, 134))


def tool_pictures():
    bouquet = arrangements.urn() + arrangements.gladioli() + arrangements.roses()
    icons = (
        place(tools.broom(), 2, 1, 0.4, 22),
        tools.garden_disc(42) + place(gates.marigold_mandap(), 0, -40, 0.125),
        place(tools.carpet_roll(carpets.royal_medallions), scale=0.2, turn=-10),
        tools.garden_disc(42) + both_sides(place(pillars.inlaid_marble(), 19, -1, (0.29, 0.22))),
        place(bouquet, 0, 1, 0.19),
    )
    # The game sets the five a little out of line; each is drawn back onto the panel's middle.
    for n, (icon, shift) in enumerate(zip(icons, (-5, 1, -2, 3, 1)), 1):
        yield prop(f"decor_panel_tool_{n}", place(tools.medallion(icon, 49), shift, -1), (116, 106))
    for n, swish in enumerate((0, -18, 18, 6), 1):
        sweeping = shadowed(tools.broom(swish), 2, 3) + (tools.dust(swish) if abs(swish) > 10 else "")
        yield prop(f"decor_move_tool_{n}", sweeping, (216, 280))
    for n, leaf in enumerate(tools.FALLEN_LEAVES, 1):
        yield prop(f"decor_leaf_{n}", tools.fallen_leaf(*leaf), (76, 68))


def pictures():
    yield backdrop("decor_bg", garden())
    yield cut("decor_flower_1", love_seat(), (386, 511), (260, 244))
    yield prop("decor_popup", tools.popup(place(arrangements.urn(), -4, -100)), (636, 936))
    yield prop("decor_popup_sub_panel", place(tools.tray(), -2, 3), (532, 168))
    yield prop("decor_popup_prev_btn", tools.page_arrow(), (50, 100))
    yield from gate_pictures()
    yield from carpet_pictures()
    yield from pillar_pictures()
    yield from flower_pictures()
    yield from tool_pictures()

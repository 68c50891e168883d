"""The back massage: the bride on the spa table, what is put on her back, and the tools."""

from kit.picture import backdrop, cut, prop
from kit.svg import place
from scenes import wash
from scenes.wash import lifted

from . import tools, treatments
from .figure import bride
from .furnishings import frangipani
from .room import room


def pictures():
    yield backdrop("Bmv_Background", room())
    yield cut("Bmv_Character", bride(), (380.5, 556), (700, 1112))
    yield cut("Bmv_Character_dirt", treatments.dirt(), (384, 500), (400, 520))
    yield cut("Bmv_char_maskspa", treatments.turmeric_mask(), (400, 432), (340, 520))
    yield prop("Bmv_CharacterDummy", "", (290, 440))
    yield prop("Bmv_BackInjury", treatments.sore_spot(), (84, 76))
    yield prop("Bmv_CharHair2", frangipani(), (84, 84))
    for number in range(1, 5):
        yield prop(f"Bmv_CharTons{number}", lifted(treatments.hot_stone(number)), (112, 96))
    yield prop("Bmv_HandIndicate", place(tools.open_hand(), 3, 0, 0.96), (170, 220))
    yield prop("Bmv_ProgressBack", lifted(place(tools.gauge(), -6.5, 1)), (104, 470))
    yield prop("Bmv_Progress", tools.gauge_fill(), (32, 330))
    yield prop("Bmv_SprayMove", lifted(tools.spray()), (96, 256))

    panel = (
        (place(wash.soap_dish(), -6, 2), (176, 92)),
        (wash.soap(), (130, 100)),
        (wash.shower(), (152, 190)),
        (place(wash.folded_towel(), scale=0.88), (132, 108)),
        (wash.bubble(20), (52, 52)),
        (tools.spray(), (96, 256)),
        (place(tools.paste_bowl(), -8, 22), (176, 172)),
        (tools.mask_brush(), (136, 220)),
        (tools.stone_basket(), (240, 156)),
    )
    for number, (drawing, size) in enumerate(panel, 1):
        yield prop(f"Bmv_PanelTool{number}", lifted(drawing), size)

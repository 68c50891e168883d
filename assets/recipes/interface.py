"""Buttons, sliding panels, the camera and the clock."""

from dsp import Sound, bubble, metal, mix, struck, swell, swept_noise, tick, unit, wood


def whoosh(seconds, *centres, peak=0.4):
    return unit(swept_noise(seconds, centres) * swell(seconds, peak))


def pick_up():
    return mix(0.2, [(0, bubble(470, 0.028, 1.3)), (0, 0.5 * wood(1175, 0.014))])


def wooden_button():
    return mix(0.25, [(0, wood(740, 0.03)), (0, 0.25 * tick(1500, 5000)), (0.055, 0.5 * wood(1109, 0.025))])


def drum_tap():
    """The rim stroke of a tabla, whose loaded skin rings in tune."""
    skin = struck(294, [(1, 0.4), (2, 1), (3, 0.8), (4, 0.45), (5.03, 0.25)], 0.06)
    return mix(0.4, [(0, skin), (0, 0.35 * tick(900, 4000))])


def bangle_tap():
    glass = [(1, 1), (2.32, 0.35), (4.25, 0.1)]
    return mix(0.45, [(0, 0.7 * struck(1175, glass, 0.04)), (0.06, struck(1760, glass, 0.055))])


def soft_dismiss():
    return mix(0.25, [(0, bubble(820, 0.022, -0.35)), (0.07, 0.8 * bubble(590, 0.03, -0.4))])


def key_click():
    return mix(0.2, [(0, tick(1200, 6000)), (0, 0.8 * wood(520, 0.015)), (0.07, 0.5 * wood(1500, 0.008))])


def bubble_pop():
    return mix(0.2, [(0, 0.4 * tick(1000, 5000, 0.002)), (0, bubble(600, 0.016, 2.4)), (0.06, 0.25 * bubble(1500))])


def panel_enters():
    return mix(0.55, [(0, whoosh(0.42, 350, 1100, 2200, peak=0.5)), (0.33, 0.4 * wood(440, 0.028))])


def panel_leaves():
    return whoosh(0.45, 2300, 1000, 330, peak=0.25)


def tool_flies():
    return mix(0.3, [(0, whoosh(0.26, 900, 3000, 1900, peak=0.3)), (0.02, 0.25 * bubble(500, 0.04, 1.6))])


def shutter():
    return mix(0.35, [
        (0, tick(1200, 8000, 0.005)),
        (0, 0.5 * metal(1900, 0.012)),
        (0.02, 0.2 * whoosh(0.09, 2500, 4000)),
        (0.11, tick(700, 6000, 0.009)),
        (0.11, 0.7 * wood(480, 0.016)),
        (0.14, 0.35 * metal(2500, 0.016)),
    ])


def clock_ticks():
    def beat(pitch):
        return mix(0.2, [(0, wood(pitch, 0.018)), (0, 0.4 * tick(2000, 7000)), (0.02, 0.12 * metal(2900, 0.01))])

    return mix(1.8, [(0.01 + 0.3 * i, beat(930 if i % 2 else 1240)) for i in range(6)])


SOUNDS = [
    Sound("TapButton63", pick_up, -23),
    Sound("other_button", wooden_button, -23),
    Sound("Tap Button", drum_tap, -23),
    Sound("button_touch123k", bangle_tap, -23),
    Sound("button_sound", soft_dismiss, -23),
    Sound("click_btn", key_click, -25),
    Sound("bubble pop", bubble_pop, -23),
    Sound("Panel Entry", panel_enters, -24),
    Sound("Panel Exit", panel_leaves, -24),
    Sound("Tool Entry & Exit 1", tool_flies, -26),  # a row of thumbnails plays it many times over
    Sound("camera click", shutter, -23),
    Sound("Time clock", clock_ticks, -25, loops=True),
]

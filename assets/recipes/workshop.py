"""The garage and the garden: engine, welder, screws, wires and broom."""

import numpy as np

from dsp import Sound, band, contour, decay, flutter, metal, mix, noise, swell, tick, tone, unit, wood
from spa import crackle, pat, strokes


def squeak(seconds, *pitches):
    wobble = flutter(seconds, 60, 0.012)
    return unit(tone(contour(seconds, *pitches) * wobble, (1, 0.45, 0.25, 0.1))) * swell(seconds)


def ratchet(count, gap, pitch):
    def tooth():
        return mix(0.08, [(0, metal(pitch * np.random.uniform(0.97, 1.03), 0.009)), (0, 0.7 * tick(900, 5000))])

    return mix(count * gap + 0.08, [(i * gap, tooth() * np.random.uniform(0.6, 1)) for i in range(count)])


def smoking_engine():
    """It can run for minutes, so it is a soft, uneven putter under a hiss."""
    def chuff():
        return noise(0.2, 160, 600) * decay(0.2, 0.04, 0.008) * np.random.uniform(0.6, 1)

    putter = mix(4, [(0.05 + i / 6, chuff()) for i in range(24) if i not in (6, 15, 17)], wrap=True)
    return unit(putter) + 0.04 * noise(4, 1500, 5000) * flutter(4, 2, 0.3) + 0.2 * crackle(4, 22, 1200, 4500)


def welder():
    arc = unit(band(tone(contour(2.3, 100, 100), [1 / n for n in range(1, 30)]), 250, 2500))
    sizzle = noise(2.3, 1800, 6500) * flutter(2.3, 45, 0.35)
    return 0.25 * arc * flutter(2.3, 14, 0.25) + 0.08 * sizzle + crackle(2.3, 170, 1000, 7000)


def sponge_on_paint():
    squeaks = [(0.12, squeak(0.13, 1100, 1500)), (0.68, squeak(0.12, 1400, 1050))]
    return strokes(1.13, 4, 1000, 3000, 0.2) + 0.16 * mix(1.13, squeaks)


def broom():
    return strokes(0.42, 1, 1800, 4200, 0.35) + 0.6 * crackle(0.42, 160, 1500, 6000) * swell(0.42, 0.35)


def set_down():
    return mix(0.25, [(0, wood(390, 0.03)), (0, 0.5 * pat(260)), (0.045, 0.3 * wood(620, 0.012))])


def tool_clinks():
    return mix(0.5, [(0, metal(1450, 0.05)), (0, 0.6 * wood(420)), (0.08, 0.45 * metal(1490, 0.06))])


def screw_comes_out():
    bounces = [(0.24, 0.7), (0.35, 0.4), (0.42, 0.22)]
    return mix(0.75, [(0, ratchet(5, 0.04, 2100))] + [(t, force * metal(2900, 0.04)) for t, force in bounces])


def wheel_wrench():
    return mix(0.48, [(0, ratchet(8, 0.034, 1150)), (0.29, metal(520, 0.026)), (0.29, 0.7 * wood(240))])


def bulb_screwed_in():
    def turn(pitch):
        return 0.4 * squeak(0.16, pitch, 1.25 * pitch) + crackle(0.16, 200, 1500, 5000) * swell(0.16)

    return mix(0.8, [(0, turn(1200)), (0.21, turn(1320)), (0.42, turn(1480)), (0.63, 0.8 * metal(2400, 0.02))])


def clip_snaps():
    return mix(0.2, [(0, 0.6 * tick(2000, 7000)), (0, 0.5 * wood(1700, 0.008)), (0.04, metal(1250, 0.016))])


def wire_connects():
    current = unit(tone(contour(0.62, 150, 220, 440), [1 / n for n in range(1, 9)])) * swell(0.62, 0.7)
    sparks = crackle(0.62, 90, 2000, 7000) * contour(0.62, 0.2, 0.7)
    return mix(0.85, [(0, 0.35 * current * flutter(0.62, 40, 0.25)), (0, sparks), (0.62, clip_snaps())])


def light_switch():
    return mix(0.2, [(0, 0.5 * wood(1500, 0.006)), (0.025, tick(900, 6000, 0.004)), (0.025, wood(680, 0.018))])


SOUNDS = [
    Sound("donut_burned", smoking_engine, -30, loops=True),
    Sound("welder", welder, -25, loops=True),
    Sound("cotton rub", sponge_on_paint, -24),
    Sound("Web_Clean", broom, -25),
    Sound("put sound", set_down, -23),
    Sound("Screw driver put", tool_clinks, -24),
    Sound("screw_driver", screw_comes_out, -24),
    Sound("replace_wheel", wheel_wrench, -23),
    Sound("screw_bulb", bulb_screwed_in, -24),
    Sound("click_wires", clip_snaps, -25),
    Sound("connect_heart_wire_1", wire_connects, -23),
    Sound("light_on", light_switch, -25),
]

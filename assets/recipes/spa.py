"""Water, creams, cloths and the beautician's tools. A rub lasts as long as the game waits to repeat it."""

import numpy as np

from dsp import (
    Sound, bubble, bubbles, clock, contour, decay, flutter, in_room, metal, mix, noise, scatter, struck, swell,
    swept_noise, tick, tone, unit, wood,
)


def strokes(seconds, count, low, high, grain):
    """Rubbing to and fro: brightest at mid-stroke, duller on the way back, and as rough as `grain`."""
    each = seconds / count

    def stroke(i):
        friction = swept_noise(each, (low, high * (0.75 if i % 2 else 1), low), 0.7)
        return friction * flutter(each, 140, grain) * swell(each, 0.35) * (0.8 if i % 2 else 1)

    return unit(mix(seconds, [(i * each, stroke(i)) for i in range(count)]))


def wet_strokes(seconds, count, low, high, froth):
    """Rubbing something wet, in which `froth` bubbles burst each second."""
    pressure = np.sin(np.pi * count * clock(seconds) / seconds) ** 2
    return strokes(seconds, count, low, high, 0.3) + 0.7 * unit(bubbles(seconds, froth, low, 2 * high)) * pressure


def crackle(seconds, rate, low, high):
    return unit(scatter(seconds, rate, lambda: tick(low, high, 0.001)))


def squelch(seconds, *centres):
    return unit(swept_noise(seconds, centres, 0.3) * flutter(seconds, 70, 0.6) * swell(seconds, 0.15))


def pat(pitch):
    """Something soft that lands on skin."""
    return mix(0.2, [(0, bubble(pitch, 0.03, -0.45)), (0, 0.6 * tick(300, 1800, 0.014))])


def shower():
    rush = noise(3, 900, 6500) * flutter(3, 30, 0.12) + 0.4 * noise(3, 250, 1000)
    return 0.09 * rush + 0.7 * unit(bubbles(3, 320, 900, 5000)) + 0.3 * crackle(3, 260, 1500, 7000)


def spray():
    return noise(2, 3800, 8500) * flutter(2, 18, 0.05) + 0.3 * noise(2, 1500, 3000)


def steamer():
    return 0.13 * noise(3, 1200, 4200) * flutter(3, 2, 0.22) + 0.55 * unit(bubbles(3, 34, 220, 650))


def pouring():
    """The bowl's note climbs as it fills."""
    glugs = [(t + np.random.uniform(0, 0.05), bubble(np.random.uniform(300, 420) + 110 * t, 0.03))
             for t in np.arange(0, 2.8, 0.1)]
    stream = 0.08 * swept_noise(3, (700, 1700), 0.6) + 0.6 * unit(bubbles(3, 140, 600, 3200))
    return (stream + 0.45 * mix(3, glugs)) * contour(3, 1, 1, 1, 1, 1, 0.7, 0)


def drip():
    return in_room(mix(0.25, [(0, 0.2 * tick(2000, 6000, 0.001)), (0.006, bubble(780, 0.03, 1.5))]), 0.06, 0.25)


def plop():
    splash = unit(bubbles(0.35, 70, 800, 3000)) * decay(0.35, 0.12)
    return mix(0.45, [(0, pat(300)), (0.03, bubble(270, 0.05, 1.7)), (0.07, 0.45 * splash)])


def stirring():
    """Serves the blender and the spoon: a churn, with something knocking on the bowl."""
    china = [(1, 1), (2.4, 0.5), (4.3, 0.15)]
    knocks = [(t, struck(np.random.uniform(1380, 1420), china, 0.025)) for t in (0.2, 0.63, 1.07, 1.5)]
    return wet_strokes(1.73, 8, 330, 1100, 90) + 0.25 * mix(1.73, knocks)


def cream_squeezed():
    return mix(0.55, [(0, squelch(0.34, 450, 900, 1900)), (0.28, 0.5 * bubble(420, 0.025, 1.4))])


def powder_puffs():
    def puff(high):
        return mix(0.3, [(0, 0.3 * noise(0.3, 500, high) * decay(0.3, 0.06, 0.012)), (0, 0.4 * pat(210))])

    return mix(1.28, [(0.32 * i, puff(high)) for i, high in enumerate((3400, 2500, 3100, 2300))])


def stone_set_down():
    pebble = [(1, 1), (1.34, 0.7), (1.9, 0.5), (2.6, 0.2)]
    sizzle = 0.05 * noise(0.5, 3000, 7000) * swell(0.5, 0.15)
    return mix(0.6, [(0, struck(1350, pebble, 0.009)), (0, 0.8 * pat(260)), (0.05, sizzle)])


def cucumber_laid():
    return mix(0.3, [(0, pat(380)), (0, 0.7 * squelch(0.13, 2400, 1100)), (0.06, 0.3 * bubble(950))])


def pimple_pops():
    squeak = tone(contour(0.12, 700, 850, 1300), (1, 0.3)) * swell(0.12, 0.3)
    return mix(0.3, [(0, 0.3 * squeak), (0.12, bubble(430, 0.02, 2.2)), (0.12, 0.5 * squelch(0.1, 2200, 900))])


def hair_plucked():
    twang = tone(contour(0.2, 900, 1500, 1650, 1700), (1, 0.3, 0.12)) * decay(0.2, 0.04)
    return mix(0.24, [(0, 0.6 * metal(3100, 0.007)), (0.025, twang)])


def nail_snipped():
    return mix(0.25, [(0, 0.4 * metal(2300, 0.006)), (0.02, tick(1800, 8000, 0.007)), (0.022, metal(2800, 0.022))])


def strip_pressed():
    crinkle = crackle(0.35, 150, 1800, 6000) * swell(0.35, 0.2)
    return mix(0.45, [(0, 0.6 * pat(330)), (0, 0.5 * crinkle), (0.08, 0.6 * strokes(0.35, 1, 1200, 2800, 0.2))])


def strip_torn():
    """The glue lets go in snaps that come ever faster."""
    snaps = [(0.42 * t**0.65, tick(900, 5500, 0.0015) * np.random.uniform(0.4, 1)) for t in np.linspace(0, 1, 85)]
    rasp = 0.15 * swept_noise(0.45, (1200, 3800)) * swell(0.45, 0.85)
    return mix(0.6, [*snaps, (0, rasp), (0.43, 0.6 * wood(900, 0.012))])


SOUNDS = [
    Sound("Spa_shower", shower, -24, loops=True),
    Sound("spa_spray", spray, -28, loops=True),
    Sound("spa_steam machine", steamer, -25, loops=True),
    Sound("Powder sponge", powder_puffs, -25, loops=True),
    Sound("Spa_soap rub", lambda: wet_strokes(1.28, 4, 900, 2600, 230), -24),
    Sound("backSpa_oil rub", lambda: wet_strokes(1.73, 2, 380, 1200, 26), -24),
    Sound("Mask Spread", lambda: wet_strokes(1.1, 2, 520, 1700, 80), -24),
    Sound("cream put", lambda: wet_strokes(1.1, 3, 420, 1000, 35), -24),
    Sound("towel rub", lambda: strokes(0.8, 4, 700, 2000, 0.4), -24),
    Sound("mixing", stirring, -23),
    Sound("liquid_3sec", pouring, -22),
    Sound("drop1", drip, -22),
    Sound("add_butter", plop, -21),
    Sound("cream", cream_squeezed, -23),
    Sound("backSpa_stone put", stone_set_down, -24),
    Sound("Spa_cucumber", cucumber_laid, -24),
    Sound("pimple remove", pimple_pops, -22),
    Sound("eyebrow hair pick", hair_plucked, -24),
    Sound("Nail cutter", nail_snipped, -25),
    Sound("tape apply", strip_pressed, -25),
    Sound("spa_dark circle tape release", strip_torn, -23),
]

"""Rewards and popups. They keep to the five notes of the tune, so they never clash with it."""

import numpy as np

from dsp import Sound, band, contour, metal, mix, scatter, unit
from interface import whoosh
from sampler import CELESTA, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, MUSIC_BOX, SITAR, VIBRAPHONE, Note, key_of, play


def run(program, names, gap, seconds):
    """The notes one after another, left to ring and faded out by `seconds`."""
    notes = [Note(i * gap, seconds, key_of(name)) for i, name in enumerate(names.split())]
    return unit(play(program, notes, seconds).mean(axis=1)) * contour(seconds, 1, 1, 0.9, 0.4, 0)


def ankle_bells(seconds):
    bells = scatter(seconds, 60, lambda: metal(np.random.uniform(3300, 4600), 0.03))
    return unit(band(bells, 2500, 9000)) * contour(seconds, 0.6, 1, 0.5, 0.2, 0)


def step_reward():
    celesta = run(CELESTA, "D5 F#5 A5 D6 F#6 A6", 0.055, 1.2)
    return mix(1.2, [(0, celesta), (0, 0.4 * run(HARP, "D4 A4 D5", 0.05, 1)), (0.15, 0.14 * ankle_bells(0.9))])


def level_complete():
    return mix(3.2, [
        (0, 0.8 * run(HARP, "D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5", 0.045, 1.6)),
        (0.45, 0.6 * run(GLOCKENSPIEL, "A5 B5 A5 D6", 0.16, 2.2)),
        (0.45, 0.6 * run(MARIMBA, "F#5 G5 E5 F#5", 0.16, 1.4)),
        (0.93, 0.7 * run(SITAR, "D3 A3 D4 F#4 A4 D5", 0.022, 2.2)),
        (0.93, 0.3 * ankle_bells(1.8)),
        (1.3, 0.45 * run(CELESTA, "D6 F#6 A6 D7", 0.09, 1.9)),
    ])


def new_outfit():
    harp = run(HARP, "A4 B4 D5 E5 F#5 A5 B5 D6 E6 F#6", 0.032, 1.3)
    return mix(1.3, [(0, harp), (0, 0.2 * whoosh(0.4, 1200, 5000)), (0.2, 0.3 * ankle_bells(1))])


def blossom():
    return mix(1.1, [(0, run(MUSIC_BOX, "B5 F#6 E6 A6", 0.08, 1.1)), (0, 0.15 * ankle_bells(0.5))])


def bulb_glows():
    return mix(1.7, [(0, run(VIBRAPHONE, "D4 A4 D5 F#5 A5 E6", 0.13, 1.7)), (0.6, 0.1 * ankle_bells(1))])


def popup_opens():
    return mix(0.7, [(0, 0.4 * whoosh(0.35, 500, 2600)), (0, run(KALIMBA, "D5 F#5 A5 D6", 0.07, 0.7))])


def popup_closes():
    return mix(0.55, [(0, 0.4 * whoosh(0.35, 2400, 450)), (0, run(KALIMBA, "A5 F#5 D5", 0.07, 0.55))])


SOUNDS = [
    Sound("PARTICLE1", step_reward, -27),  # four can start in one frame, which adds 12 dB
    Sound("PARTICLE2", level_complete, -18),
    Sound("dress up sparkle", new_outfit, -21),
    Sound("particlesDornel1", blossom, -26),
    Sound("light on 2", bulb_glows, -20),
    Sound("pop up Window open", popup_opens, -21),
    Sound("pop up Window close", popup_closes, -22),
]

"""The tune: forty bars in D, its melody on the five notes of raga Bhupali, over an eight-beat keherwa."""

import numpy as np

from dsp import Sound, levelled, samples
from sampler import BASS, CELESTA, DRUMS, DULCIMER, FLUTE, HARP, SITAR, STRINGS, Note, key_of, play

STEP = 0.3125  # an eighth note at 96 beats a minute
BAR = 8 * STEP
SECTION = 8 * BAR
RING_OUT = 5

# One word to a step: a note, "-" to hold it or "." to rest. "E5>F#5" slips into F#5 from a grace note.
THEME = """
    F#5 - A5 - A5>B5 A5 F#5 -   E5 F#5 E5 D5 B4 - D5 -    D5 - E5 - E5>F#5 - A5 F#5   E5 - - - - - . .
    F#5 - A5 - B5 - D6 -        B5 A5 F#5 - A5>B5 - A5 F#5  E5 - F#5 E5 D5 B4 A4 B4   E5>D5 - - - - - . .
"""
RISE = """
    B5 - - - D6 - B5 -          A5>B5 A5 - - F#5 - - -    B5 - D6 - D6>E6 - D6 B5     A5 - - - - - . .
    B5 - - A5 F#5 - A5 -        F#5 - - E5 D5 - B4 -      D5 - E5 - F#5 E5 D5 -       F#5>E5 - - - - - . .
"""
RIPPLE = """
    B4 D5 F#5 - F#5 E5 F#5 -    B4 D5 E5 - E5 D5 B4 -     A4 D5 F#5 - A5 - F#5 -      E5 - - - . . . .
    B4 D5 F#5 - B5 A5 F#5 -     B4 D5 E5 - D5 - B4 -      E5 - B4 - D5 - E5 -         A4 - B4 - D5 - E5 -
"""
ANSWERS = """
    . . . . . . . .   . . . . . . . .   . . . . . . . .   . . . A4 B4 D5 E5 -
    . . . . . . . .   . . . . . . . .   . . . . . . . .   . . . . A4 B4 D5 E5
"""
THEME_CHORDS, RISE_CHORDS, RIPPLE_CHORDS = "D G D A D Bm A D", "G D G A Bm Bm G A", "Bm G D A Bm G Em A"
CHORDS = " ".join([THEME_CHORDS, THEME_CHORDS, RISE_CHORDS, RIPPLE_CHORDS, THEME_CHORDS]).split()
VOICINGS = {
    "D": "D3 A3 D4 F#4 A4",
    "G": "G2 G3 B3 D4 B4",
    "A": "A2 A3 B3 E4 A4",
    "Bm": "B2 F#3 B3 D4 F#4",
    "Em": "E3 G3 B3 E4 G4",
}
RESTING_SECTION = 3  # the drums thin out here, so that the theme's return is a lift

LOW_DRUM, OPEN_DRUM, MUTED_DRUM, HIGH_DRUM, JINGLE, SHAKER = 64, 63, 62, 60, 54, 70
# (step, drum, velocity)
GROOVE = [(0, LOW_DRUM, 92), (2, MUTED_DRUM, 62), (3, LOW_DRUM, 70), (4, HIGH_DRUM, 60), (5, MUTED_DRUM, 48),
          (6, OPEN_DRUM, 76), (7, MUTED_DRUM, 52), (2, JINGLE, 40), (6, JINGLE, 46)]
FILL = [(5.5, HIGH_DRUM, 52), (6.5, HIGH_DRUM, 60), (7.5, OPEN_DRUM, 66)]
SHAKE = [(step, SHAKER, 44 - 12 * (step % 2)) for step in range(8)]


def played(start, length, key, velocity):
    """A note with a player's small unevenness."""
    return Note(start + np.random.uniform(0, 0.012), length, key, velocity + np.random.randint(-5, 6))


def melody(score, section, octave=0, velocity=84):
    notes = []
    for step, word in enumerate(score.split()):
        start = section * SECTION + step * STEP
        if word == "-":
            notes[-1] = notes[-1]._replace(length=notes[-1].length + STEP)
        elif word != ".":
            *graces, key = (key_of(name) + 12 * octave for name in word.split(">"))
            notes += [Note(start - 0.07, 0.07, grace, velocity - 22) for grace in graces]
            notes.append(played(start, STEP - 0.02, key, velocity - 8 * (step % 2)))
    return notes


def chords():
    for bar, name in enumerate(CHORDS):
        yield bar, [key_of(note) for note in VOICINGS[name].split()]


def harp():
    patterns = [(0, 1, 2, 3, 4, 3, 2, 1), (0, 2, 1, 3, 2, 4, 3, 2)]
    return [
        played(bar * BAR + step * STEP, 1.9 * STEP, keys[string], 62 if step % 4 else 76)
        for bar, keys in chords()
        for step, string in enumerate(patterns[bar % 2])
    ]


def bass():
    return [
        played(bar * BAR + step * STEP, length * STEP, keys[0] - 12 * (keys[0] > key_of("B2")), velocity)
        for bar, keys in chords()
        for step, length, velocity in [(0, 2.8, 84), (3, 2.6, 66), (6, 1.7, 70)]
    ]


def strings():
    return [Note(bar * BAR, BAR - 0.03, key, 60) for bar, keys in chords() if bar >= 8 for key in keys[1:4]]


def drums():
    notes = []
    for bar, _ in chords():
        strokes = GROOVE[:1] if bar // 8 == RESTING_SECTION else GROOVE
        strokes = strokes + SHAKE + (FILL if bar % 4 == 3 else [])
        notes += [played(bar * BAR + step * STEP, 0.1, drum, velocity) for step, drum, velocity in strokes]
    return notes


def tune():
    parts = [  # instrument, notes, level, pan
        (SITAR, melody(THEME, 0, -1) + melody(ANSWERS, 2, -1, 72) + melody(THEME, 4, -1, 70), -21.5, -0.2),
        (FLUTE, melody(THEME, 1) + melody(RISE, 2) + melody(THEME, 4, 0, 76), -20, 0.15),
        (DULCIMER, melody(RIPPLE, 3), -21, -0.1),
        (CELESTA, melody(ANSWERS, 1, 1), -28, 0.4),
        (HARP, harp(), -24, 0.3),
        (STRINGS, strings(), -32, -0.3),
        (BASS, bass(), -31, 0),
        (DRUMS, drums(), -27, 0),
    ]
    seconds = len(CHORDS) * BAR
    take = sum(
        levelled(play(program, notes, seconds + RING_OUT), level) * [1 - pan, 1 + pan]
        for program, notes, level, pan in parts
    )
    # The last bar rings on over the first, as it would if the players went round again.
    loop, ring_out = np.split(take, [samples(seconds)])
    loop[: len(ring_out)] += ring_out
    return loop


SOUNDS = [Sound("BGMusic", tune, -23, loops=True)]

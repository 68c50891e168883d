"""The praise, spoken by Festival and lifted into a brighter, younger voice."""

import subprocess
import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from scipy.io import wavfile
from scipy.signal import lfilter, resample

from dsp import RATE, Sound, band, samples, unit

# The synthesiser speaks on one note, so each phrase is given an exclamation's tune: hertz, evenly spaced in time.
PHRASES = {
    "amzing": ("Amazing!", (215, 230, 320, 330, 260, 210, 195)),
    "GOOD_JOB": ("Good job!", (250, 265, 235, 320, 300, 225, 195)),
    "owsome": ("Aw sum!", (260, 320, 325, 275, 230, 205, 200)),  # spelled as it is best spoken
    "perfect": ("Perfect!", (265, 310, 335, 285, 230, 205, 200)),
    "Well_Done": ("Well done!", (230, 280, 265, 240, 320, 260, 195)),
    "MV GREAT CHOICE ": ("Great choice!", (235, 295, 265, 275, 315, 215, 200)),
}
YOUTH = 1.06  # played this much faster, the voice comes from a smaller throat; more than this blurs the words
# Praise starts together with a chime, and lets the chime's attack pass.
PAUSE = 0.14


def speak(words):
    with tempfile.TemporaryDirectory() as folder:
        take = Path(folder, "take.wav")
        command = ["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-F", str(RATE), "-o", take]
        subprocess.run(command, input=words.encode(), check=True)
        speech = unit(band(wavfile.read(take)[1].astype(float), 110, 10000))
    audible = np.flatnonzero(np.abs(speech) > 0.02)
    return speech[max(0, audible[0] - samples(0.02)) : audible[-1] + samples(0.06)]


def pulses(speech):
    """(sample, is voiced) for each beat of the vocal folds, and at short steps through the consonants."""
    hum = band(speech, 120, 900)
    shortest, longest = RATE // 290, RATE // 140
    at = longest
    while at < len(speech) - 3 * longest:
        here = hum[at - longest : at + longest]
        likeness = np.correlate(hum[at - longest : at + 2 * longest], here)
        period = shortest + likeness[shortest:].argmax()
        voiced = likeness[period] > 0.5 * likeness[0] and here.std() > 0.3 * speech[at - longest : at + longest].std()
        yield at, voiced
        if voiced:
            earliest = at + round(0.85 * period)
            at = earliest + hum[earliest : at + round(1.15 * period)].argmax()
        else:
            at += shortest


def intoned(speech, tune):
    """Lays the speech's own pulses out again at the spacing of `tune`, which leaves its vowels as they are."""
    reach = RATE // 210
    padded = np.pad(speech, (2 * reach, 5 * reach))
    marks, voiced = np.array(list(pulses(padded))).T
    result = np.zeros(len(padded))
    at = 2 * reach
    while at < marks[-1]:
        nearest = np.abs(marks - at).argmin()
        # Repeating a consonant's noise evenly would make it buzz.
        source = marks[nearest] + (0 if voiced[nearest] else np.random.randint(reach))
        result[at - reach : at + reach] += padded[source - reach : source + reach] * np.hanning(2 * reach)
        at += round(RATE / np.interp(at / len(result), np.linspace(0, 1, len(tune)), tune))
    return result


def praise(words, tune):
    spoken = speak(words)
    speech = band(intoned(resample(spoken, round(len(spoken) / YOUTH)), tune), 150, 11000)
    crisp = speech + 0.6 * band(speech, 2200, 7500)
    # An all-pass smears each pulse a little, so the voice can be louder for the same peak.
    smooth = lfilter([0.85, -1.82, 1], [1, -1.82, 0.85], crisp)
    return np.pad(smooth, (samples(PAUSE), 0))


SOUNDS = [Sound(name, partial(praise, *phrase), -17.5) for name, phrase in PHRASES.items()]

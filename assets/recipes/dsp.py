"""The raw materials of every sound. A signal is a NumPy array of samples; times are in seconds."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi


@dataclass(frozen=True)
class Sound:
    """One file: `make` returns its samples, which are then brought to `level`, a `loudness`."""

    name: str
    make: Callable
    level: float
    loops: bool = False


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    """Scaled to a peak of 1."""
    return sound / np.abs(sound).max()


def loudness(sound):
    """Decibels of the loudest fifth of a second, leaving out the bass that a phone cannot play."""
    mono = sound if sound.ndim == 1 else sound.mean(axis=1)
    power = signal.sosfilt(signal.butter(2, 150, "highpass", fs=RATE, output="sos"), mono) ** 2
    window = samples(0.2)
    return 10 * np.log10(signal.fftconvolve(power, np.ones(window) / window).max())


def levelled(sound, level):
    return sound * gain(level - loudness(sound))


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, fall, attack=0.001):
    """A struck envelope that loses two thirds in `fall` seconds and ends at zero."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-t / fall) * (1 - (t / seconds) ** 6)


def swell(seconds, peak=0.5):
    """A smooth rise and fall that is loudest at the fraction `peak`."""
    return np.sin(np.interp(clock(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])) ** 1.5


def tone(frequencies, harmonics=(1,)):
    """Follows one frequency for each sample."""
    phase = TAU * np.cumsum(frequencies) / RATE
    return sum(weight * np.sin(n * phase) for n, weight in enumerate(harmonics, 1))


def band(sound, low, high):
    """Filters round a circle, so that a loop stays seamless."""
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-3
    response = 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high):
    """Seamless, with a deviation of 1."""
    hiss = band(np.random.standard_normal(samples(seconds)), low, high)
    return hiss / hiss.std()


def flutter(seconds, rate, depth):
    """A seamless gain that wanders about 1, up to `rate` times a second."""
    return np.exp(depth * noise(seconds, rate / 4, rate))


def swept_noise(seconds, centres, octaves=0.5):
    """Noise whose colour glides through the frequencies `centres`."""
    hertz, times, spectrum = signal.stft(np.random.standard_normal(samples(seconds)), RATE, nperseg=512)
    path = np.interp(times, np.linspace(0, seconds, len(centres)), np.log2(centres))
    spectrum *= np.exp(-0.5 * ((np.log2(hertz + 1)[:, None] - path) / octaves) ** 2)
    hiss = signal.istft(spectrum, RATE)[1][: samples(seconds)]
    return hiss / hiss.std()


def mix(seconds, events, wrap=False):
    """Adds up (start, signal) pairs. With `wrap`, what runs past the end comes in at the start."""
    total = np.zeros(samples(seconds))
    for start, sound in events:
        places = samples(start) + np.arange(len(sound))
        inside = wrap | (places < len(total))
        total[places[inside] % len(total)] += sound[inside]
    return total


def scatter(seconds, rate, grain):
    """A seamless patter of `grain()`, `rate` times a second at uneven strengths."""
    starts = np.random.uniform(0, seconds, round(seconds * rate))
    return mix(seconds, [(start, grain() * np.random.uniform(0.25, 1)) for start in starts], wrap=True)


def tick(low, high, fall=0.003):
    """The dry crack of a contact."""
    return unit(noise(8 * fall, low, high) * decay(8 * fall, fall, 0.0003))


def struck(pitch, modes, fall):
    """A knocked object, whose (frequency ratio, strength) modes die the sooner the higher they are."""
    seconds = 7 * fall
    t = clock(seconds)
    return unit(sum(
        strength * np.sin(TAU * pitch * ratio * t) * decay(seconds, fall / ratio**0.6) for ratio, strength in modes
    ))


def wood(pitch, fall=0.02):
    return struck(pitch, [(1, 1), (1.58, 0.35), (2.57, 0.4), (4.2, 0.15)], fall)


def metal(pitch, fall=0.05):
    return struck(pitch, [(1, 1), (1.47, 0.7), (2.09, 0.6), (2.76, 0.45), (3.9, 0.25)], fall)


def bubble(pitch, fall=0.015, rise=0.8):
    """A bubble rings higher as it nears the surface."""
    seconds = 5 * fall
    return tone(contour(seconds, pitch, pitch * (1 + rise))) * decay(seconds, fall)


def bubbles(seconds, rate, low, high):
    """Seamless. The small ones are short and faint."""

    def one():
        pitch = low * (high / low) ** np.random.random()
        return bubble(pitch, 11 / pitch) * (low / pitch) ** 0.4

    return scatter(seconds, rate, one)


def in_room(sound, fall=0.05, wet=0.15):
    tail = noise(6 * fall, 300, 5000) * decay(6 * fall, fall, 0.01)
    response = wet * tail / np.linalg.norm(tail)
    response[0] = 1
    return signal.fftconvolve(sound, response)

"""Plays notes on General MIDI instruments through FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from dsp import RATE, samples

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, DULCIMER = 8, 9, 10, 11, 12, 15
BASS, HARP, STRINGS, FLUTE, SITAR, KALIMBA = 32, 46, 49, 73, 104, 108
DRUMS = None  # not a program: percussion has a channel of its own

_TICKS_A_SECOND = 2000


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int = 90


def key_of(name):
    """The MIDI key of a name such as "F#5"."""
    return 12 * (int(name[-1]) + 1) + "C D EF G A B".index(name[0]) + name.count("#")


def _delta(ticks):
    septets = [ticks & 0x7F]
    while ticks := ticks >> 7:
        septets.insert(0, ticks & 0x7F | 0x80)
    return bytes(septets)


def _midi_file(program, notes, seconds):
    channel = 9 if program is DRUMS else 0
    events = [(0, [0xC0 | channel, program or 0]), (0, [0xB0 | channel, 91, 70]), (seconds, [0xFF, 0x2F, 0])]
    for note in notes:
        events.append((note.start, [0x90 | channel, note.key, note.velocity]))
        events.append((min(note.start + note.length, seconds - 0.01), [0x80 | channel, note.key, 0]))
    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        ticks = round(time * _TICKS_A_SECOND)
        track += _delta(ticks - now) + bytes(message)
        now = ticks
    # A file that sets no tempo runs at two beats a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_A_SECOND // 2, b"MTrk", len(track)) + track


def play(program, notes, seconds):
    """`seconds` of stereo, in a small hall."""
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi_file(program, notes, seconds))
        options = "-niq -C0 -T raw -O float -o synth.reverb.room-size=0.6 -o synth.reverb.level=0.6"
        options += " -o synth.dynamic-sample-loading=1"
        subprocess.run(["fluidsynth", *options.split(), "-r", str(RATE), "-F", take, SOUND_FONT, score], check=True)
        stereo = np.fromfile(take, np.float32).reshape(-1, 2)[: samples(seconds)].astype(float)
    return np.pad(stereo, ((0, samples(seconds) - len(stereo)), (0, 0)))

#!/usr/bin/python3
"""Makes the game's MP3 files again."""

import argparse
import subprocess
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
from scipy.io import wavfile

import chimes
import interface
import music
import spa
import voices
import workshop
from dsp import RATE, gain, levelled, samples

FOLDER = Path(__file__).resolve().parent.parent / "sounds"
SOUNDS = {sound.name: sound for module in (music, voices, chimes, interface, spa, workshop) for sound in module.SOUNDS}
CEILING = gain(-4)  # leaves room for the music and a second effect


def mastered(sound):
    take = levelled(sound.make(), sound.level)
    if not sound.loops:
        to_edge = np.arange(len(take))
        take *= np.minimum(to_edge / samples(0.0005), 1) * np.minimum(to_edge[::-1] / samples(0.02), 1)
    return take * min(1, CEILING / np.abs(take).max())


def write(name):
    np.random.seed(zlib.crc32(name.encode()))
    take = mastered(SOUNDS[name])
    kilobits = "128" if take.ndim == 1 else "160"
    with tempfile.NamedTemporaryFile(suffix=".wav") as master:
        wavfile.write(master.name, RATE, np.round(take * 32767).astype(np.int16))
        subprocess.run(["lame", "--quiet", "-q", "2", "-b", kilobits, master.name, FOLDER / f"{name}.mp3"], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="file names without .mp3; all of them by default")
    names = parser.parse_args().names or SOUNDS
    if unknown := set(names) - set(SOUNDS):
        parser.error(f"no such sound: {', '.join(unknown)}")
    with ProcessPoolExecutor() as pool:
        list(pool.map(write, names))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Renders the pictures of every scene module whose drawing has changed."""

import argparse
import hashlib
import importlib
import json
import os
import pkgutil
import subprocess
import sys
from collections import Counter
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "build" / "assets"


def draw(scene):
    return list(importlib.import_module(f"scenes.{scene}").pictures())


def rasterise(svg, target):
    subprocess.run(["rsvg-convert", "--unlimited", "--output", target], input=svg.encode(), check=True)


def main():
    every_scene = [module.name for module in pkgutil.iter_modules([str(ART / "scenes")])]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scenes", nargs="*", help="modules of art/scenes (default: all)")
    parser.add_argument("--out", type=Path, default=ASSETS)
    options = parser.parse_args()

    with ProcessPoolExecutor() as pool:
        pictures = [picture for scene in pool.map(draw, options.scenes or every_scene) for picture in scene]
    twice = [name for name, count in Counter(picture.name for picture in pictures).items() if count > 1]
    if twice:
        sys.exit("drawn twice: " + ", ".join(twice))

    options.out.mkdir(parents=True, exist_ok=True)
    ledger = options.out.with_name(options.out.name + ".json")
    rendered = json.loads(ledger.read_text()) if ledger.exists() else {}
    digests = {picture.name: hashlib.sha1(picture.svg.encode()).hexdigest() for picture in pictures}
    stale = [p for p in pictures if rendered.get(p.name) != digests[p.name] or not (options.out / p.name).exists()]
    print(f"Rendering {len(stale)} of {len(pictures)} pictures", flush=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: rasterise(picture.svg, options.out / picture.name), stale))
    ledger.write_text(json.dumps(rendered | digests))


if __name__ == "__main__":
    main()

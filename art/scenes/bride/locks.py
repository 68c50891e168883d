"""What hairstyles are made of: locks, tresses, braids, ringlets and buns."""

import math
import random

from kit.colours import darker, mix
from kit.curves import oval, polygon, smooth, stations
from kit.svg import circle, clipped, line, motif, path, place

STEPS = 28


def sampled(d, steps=STEPS):
    """`steps` + 1 evenly spaced (x, y, heading) along a path."""
    rough = stations(d, 6)
    length = sum(math.dist(a[:2], b[:2]) for a, b in zip(rough, rough[1:]))
    return stations(d, length / steps)


def between(a, b, amount):
    return a[0] + (b[0] - a[0]) * amount, a[1] + (b[1] - a[1]) * amount


def _shine(tone):
    brighter = "#" + "".join(f"{min(255, int(tone[i : i + 2], 16) * 2):02x}" for i in (1, 3, 5))
    return mix(brighter, "#ffd9c8", 0.1)


def _ribbon(near, far, tone, shines):
    """Hair that flows between two rows of points and catches the light at the fractions `shines` of its length."""
    chance = random.Random(round(near[0][0] + far[-1][1]))
    last = len(near) - 1
    width = max(math.dist(a[:2], b[:2]) for a, b in zip(near, far))

    def sliver(across, half, middle, reach):
        first, end = max(0, round((middle - reach) * last)), min(last, round((middle + reach) * last))
        swell = [(i, half * math.sin(math.pi * (i - first) / max(1, end - first))) for i in range(first, end + 1)]
        return polygon(
            [between(near[i], far[i], max(0, across - w)) for i, w in swell]
            + [between(near[i], far[i], min(1, across + w)) for i, w in reversed(swell)]
        )

    count = max(3, round(width / 9))
    lanes = [(k + chance.uniform(0.3, 0.7)) / count for k in range(count)]
    edge = smooth([p[:2] for p in [*near, near[-1], far[-1], *reversed(far), far[0], near[0]]], closed=True)
    drawing = path(edge, darker(tone, 0.22), darker(tone, 0.55), 2.5) + path(sliver(0.5, 0.44, 0.5, 0.5), tone)
    for middle in shines:
        reach = 0.2 / len(shines) ** 0.7
        for size in (1.5, 1.1, 0.75):
            drawing += path(sliver(0.5, 0.45, middle, reach * size), _shine(tone), opacity=0.13)
        glints = (sliver(u, 0.2 / count, middle + chance.uniform(-0.3, 0.3) * reach, reach) for u in lanes)
        drawing += path("".join(glints), _shine(tone), opacity=0.5)
        sparks = (sliver(u, 0.16 / count, middle + chance.uniform(-0.2, 0.2) * reach, reach * 0.45) for u in lanes)
        drawing += path("".join(sparks), mix(_shine(tone), "#ffe6dc", 0.3), opacity=0.55)
    strands = (sliver(u + 0.5 / count, 0.13 / count, chance.uniform(0.3, 0.7), 0.5) for u in lanes[:-1])
    return drawing + path("".join(strands), darker(tone, 0.55), opacity=0.6)


def lock(near, far, tone, shines=(0.42,), layers=1):
    """Hair between two paths that run the same way, as `layers` locks side by side."""
    a, b = sampled(near), sampled(far)
    rows = [[between(p, q, k / layers) for p, q in zip(a, b)] for k in range(layers + 1)]
    return "".join(_ribbon(rows[k], rows[k + 1], tone, shines) for k in reversed(range(layers)))


def tress(d, half, tone, shines=(0.4,), wave=0, waves=3):
    """A lock around a path, pointed at both ends, that swings `wave` to either side."""
    near, far = [], []
    for i, (x, y, heading) in enumerate(sampled(d, 40)):
        t = i / 40
        swing = wave * math.sin(2 * math.pi * waves * t) * min(1, 3 * t)
        reach = half * math.sin(math.pi * t * 0.999) ** 0.7
        nx, ny = -math.sin(math.radians(heading)), math.cos(math.radians(heading))
        near.append((x + nx * (swing - reach), y + ny * (swing - reach)))
        far.append((x + nx * (swing + reach), y + ny * (swing + reach)))
    return _ribbon(near, far, tone, shines)


def _chain(d, link, spacing, first, last):
    """Links of falling size down a path, each lying over the next."""
    points, drawing, at = stations(d, 2), "", 0
    while at < len(points):
        size = first + (last - first) * at / len(points)
        x, y, heading = points[int(at)]
        drawing = place(link, x, y, size, heading - 90) + drawing
        at += spacing * size / 2
    return drawing


def braid(d, tone, first=1.0, last=0.6):
    """About 100 wide at size 1."""
    strand = lock("M14-62C76-24 50 30-16 48", "M14-62C10-24-10 4-16 48", tone)
    return _chain(d, motif(place(strand, 0, 28, (-1, 1)) + strand), 56, first, last)


def ringlet(d, tone, radius, turns):
    """A corkscrew curl that winds down a path and tapers to a point."""
    steps = 10
    axis = sampled(d, round(2 * turns) * steps)
    pitch = math.dist(axis[0][:2], axis[-1][:2]) / turns
    near, far = [], []
    for i, (x, y, _) in enumerate(axis):
        t, angle = i / (len(axis) - 1), math.pi * i / steps
        reach, half = radius * (1 - 0.5 * t * t), pitch * (1 - t**4) * (0.2 + 0.2 * abs(math.sin(angle)))
        x, y = x + reach * math.cos(angle), y + reach * 0.3 * math.sin(angle)
        near.append((x + half * 0.2, y - half))
        far.append((x - half * 0.2, y + half))

    def half_turns(first, shade, shines):
        spans = (slice(i, i + steps + 1) for i in range(first, len(axis) - 1, 2 * steps))
        return "".join(_ribbon(near[span], far[span], shade, shines) for span in spans)

    return half_turns(steps, darker(tone, 0.3), ()) + half_turns(0, tone, (0.5,))


def bun(tone):
    """A coil around the origin, about 180 across."""
    coil = motif(lock("M-6 10C-30-30 30-70 92-40", "M-6 10C-100-10-70-150 92-40", tone, (0.55,)))
    turns = "".join(place(coil, turn=60 * k) for k in range(6))
    return circle(0, 0, 88, darker(tone, 0.4), darker(tone, 0.55), 4) + clipped(turns, oval(0, 0, 88, 88))


def wisp(d, tone):
    """A loose curl beside the face."""
    return place(line(d, tone, 1.4), 6, 2) + tress(d, 6, tone)

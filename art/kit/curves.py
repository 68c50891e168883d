"""Paths from points, and points from paths."""

import bisect
import math
import re

from .svg import motif, place

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4}


def _text(*points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return f"M{_text(*points)}Z"


def oval(x, y, rx, ry):
    kx, ky = 0.5523 * rx, 0.5523 * ry
    return (
        f"M{_text((x, y - ry))}C{_text((x + kx, y - ry), (x + rx, y - ky), (x + rx, y))}"
        f"S{_text((x + kx, y + ry), (x, y + ry))}S{_text((x - rx, y + ky), (x - rx, y))}"
        f"S{_text((x - kx, y - ry), (x, y - ry))}Z"
    )


def rounded_box(x, y, width, height, r):
    right, bottom = x + width, y + height
    return (
        f"M{x + r} {y}H{right - r}Q{right} {y} {right} {y + r}V{bottom - r}Q{right} {bottom} {right - r} {bottom}"
        f"H{x + r}Q{x} {bottom} {x} {bottom - r}V{y + r}Q{x} {y} {x + r} {y}Z"
    )


def smooth(points, closed=False):
    """A curve through the points. Giving a point twice makes a corner there."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[min(max(i, 0), count - 1)]

    def handle(point, before, after, reach):
        span = math.dist(before, after)
        if point in (before, after) or span == 0:
            return point
        return tuple(p + (b - a) * reach / span for p, a, b in zip(point, before, after))

    d = f"M{_text(points[0])}"
    for i in range(count if closed else count - 1):
        reach = math.dist(at(i), at(i + 1)) / 3
        leaving = handle(at(i), at(i - 1), at(i + 1), reach)
        arriving = handle(at(i + 1), at(i + 2), at(i), reach)
        d += f"C{_text(leaving, arriving, at(i + 1))}"
    return d + ("Z" if closed else "")


def tapered(spine):
    """The round-ended outline around a spine of (x, y, half width): a limb, a lock, a stem."""

    def rim(i, turn):
        x, y, half = spine[i]
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        angle = math.atan2(after[1] - before[1], after[0] - before[0]) + math.radians(turn)
        return x + half * math.cos(angle), y + half * math.sin(angle)

    last = len(spine) - 1
    return smooth(
        [rim(i, -90) for i in range(last + 1)]
        + [rim(last, turn) for turn in (-45, 0, 45)]
        + [rim(i, 90) for i in range(last, -1, -1)]
        + [rim(0, turn) for turn in (135, 180, 225)],
        closed=True,
    )


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def _flatten(d):
    points, handle = [], None
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", d):
        if command == "Z":
            points.append(points[0])
            continue
        values = [float(v) for v in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", arguments)]
        size = _ARGUMENTS[command]
        for i in range(0, len(values), size):
            step = values[i : i + size]
            if command in "HV":
                step = [step[0], points[-1][1]] if command == "H" else [points[-1][0], step[0]]
            controls = list(zip(step[::2], step[1::2]))
            if command == "S":
                (x, y), (hx, hy) = points[-1], handle or points[-1]
                controls.insert(0, (2 * x - hx, 2 * y - hy))
            handle = controls[-2] if len(controls) == 3 else None
            if len(controls) > 1:
                controls = [_bezier([points[-1], *controls], k / 24) for k in range(1, 25)]
            points += controls
    return points


def stations(d, spacing):
    """Evenly spaced (x, y, heading in degrees) along a path of absolute M, L, H, V, C, S, Q and Z."""
    points, lengths = [], []
    for point in _flatten(d):
        if not points or math.dist(point, points[-1]) > 1e-6:
            lengths.append(lengths[-1] + math.dist(point, points[-1]) if points else 0)
            points.append(point)
    gaps = max(1, round(lengths[-1] / spacing))
    found = []
    for k in range(gaps if d.endswith("Z") else gaps + 1):
        distance = lengths[-1] * k / gaps
        i = min(bisect.bisect_right(lengths, distance), len(points) - 1)
        a, b = points[i - 1], points[i]
        x, y = _bezier([a, b], (distance - lengths[i - 1]) / (lengths[i] - lengths[i - 1]))
        found.append((x, y, math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
    return found


def along(d, drawing, spacing, follow=True):
    """A drawing repeated along a path, turned with it unless `follow` is off."""
    one = motif(drawing)
    return "".join(place(one, x, y, turn=heading if follow else 0) for x, y, heading in stations(d, spacing))

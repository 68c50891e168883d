"""SVG elements as strings, and the shared definitions that they refer to."""

import hashlib
import re

_definitions = {}
_REFERENCE = re.compile(r"#(d_[0-9a-f]{10})")


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, content="", **attributes):
    """One element. `stroke_width=2` becomes stroke-width="2"; None leaves an attribute out."""
    text = "".join(
        f' {key.replace("_", "-")}="{number(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{text}>{content}</{name}>" if content else f"<{name}{text}/>"


def define(name, content="", **attributes):
    """Registers a definition and returns its id. A picture carries only those that it uses."""
    key = "d_" + hashlib.sha1(tag(name, content, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = tag(name, content, id=key, **attributes)
    return key


def document(drawing, left, top, width, height):
    """A whole SVG file that shows one box of a drawing."""
    used, pending = {}, [drawing]
    while pending:
        for key in _REFERENCE.findall(pending.pop()):
            if key not in used:
                used[key] = _definitions[key]
                pending.append(used[key])
    return tag(
        "svg",
        tag("defs", "".join(used.values())) + drawing,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"{number(left)} {number(top)} {width} {height}",
        stroke_linejoin="round",
        stroke_linecap="round",
    )


def path(d, fill="none", stroke=None, width=None, **attributes):
    return tag("path", d=d, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def line(d, stroke, width, **attributes):
    return path(d, "none", stroke, width, **attributes)


def circle(x, y, r, fill="none", stroke=None, width=None, **attributes):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill="none", stroke=None, width=None, **attributes):
    return tag(
        "ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=width, **attributes
    )


def rect(x, y, w, h, fill="none", stroke=None, width=None, r=None, **attributes):
    return tag(
        "rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, stroke=stroke, stroke_width=width, **attributes
    )


def group(*drawings, **attributes):
    return tag("g", "".join(drawings), **attributes)


def motif(drawing):
    """The same drawing as a short reference: use it for whatever is repeated many times."""
    return tag("use", href="#" + define("g", drawing))


def place(drawing, x=0, y=0, scale=1, turn=0):
    """Scales (a number or an x, y pair), turns clockwise in degrees, then moves."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(drawing, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})")


def mirrored(drawing, axis=0):
    return place(drawing, 2 * axis, 0, (-1, 1))


def both_sides(drawing, axis=0):
    return drawing + mirrored(drawing, axis)


def around(drawing, count, start=0):
    """Copies of a drawing turned evenly about the origin."""
    one = motif(drawing)
    return "".join(place(one, turn=start + 360 * i / count) for i in range(count))


def clipped(drawing, outline):
    """What lies inside the path `outline`."""
    key = define("clipPath", tag("path", d=outline, clip_rule="evenodd"))
    return group(drawing, clip_path=f"url(#{key})")


def masked(drawing, mask):
    """What lies under the white of the drawing `mask`."""
    key = define("mask", mask, maskUnits="userSpaceOnUse", x=-3000, y=-3000, width=8000, height=8000)
    return group(drawing, mask=f"url(#{key})")


def faded(drawing, opacity):
    return group(drawing, opacity=opacity)


def blurred(drawing, amount):
    # The region is in user space because a percentage of a thin stroke's box would cut the blur off.
    key = define(
        "filter",
        tag("feGaussianBlur", stdDeviation=amount),
        filterUnits="userSpaceOnUse",
        x=-3000,
        y=-3000,
        width=8000,
        height=8000,
    )
    return group(drawing, filter=f"url(#{key})")


def shadowed(drawing, blur=4, drop=5, opacity=0.35):
    """A soft shadow below. Spelled out because librsvg drops whatever uses feDropShadow."""
    steps = (
        tag("feGaussianBlur", stdDeviation=blur, **{"in": "SourceAlpha"})
        + tag("feOffset", dy=drop)
        + tag("feColorMatrix", values=f"0 0 0 0 .04 0 0 0 0 0 0 0 0 0 .02 0 0 0 {opacity} 0")
        + tag("feMerge", tag("feMergeNode") + tag("feMergeNode", **{"in": "SourceGraphic"}))
    )
    key = define("filter", steps, x="-30%", y="-30%", width="160%", height="170%")
    return group(drawing, filter=f"url(#{key})")


def _stops(stops):
    """Each stop is a colour (spaced evenly), (offset, colour) or (offset, colour, opacity)."""
    markup = ""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        markup += tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
    return markup


def _units(absolute):
    return "userSpaceOnUse" if absolute else None


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient paint. Points are fractions of the shape's box unless `absolute`."""
    (x1, y1), (x2, y2) = start, end
    key = define("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=_units(absolute))
    return f"url(#{key})"


def radial(*stops, centre=(0.5, 0.5), r=0.5, absolute=False):
    key = define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=r, gradientUnits=_units(absolute))
    return f"url(#{key})"


def pattern(drawing, width, height, turn=0, scale=1):
    """A paint that repeats the box (0, 0, width, height) of a drawing."""
    key = define(
        "pattern",
        drawing,
        width=width,
        height=height,
        patternUnits="userSpaceOnUse",
        patternTransform=f"rotate({turn}) scale({scale})",
    )
    return f"url(#{key})"

"""The close-up of the headlight: a bulb in two halves, its holder, two plugs and two switches."""

from kit.colours import GOLD, GOLD_LINE, GREEN, IVORY, WHITE, ball, darker, lighter, mix, outline, volume
from kit.curves import along
from kit.ornaments import gleam, marigold
from kit.picture import cut, on_screen, prop
from kit.svg import around, circle, clipped, ellipse, faded, line, linear, mirrored, path, place, radial, rect, shadowed

from ..shell.festive import mandala
from .parts import CHROME, LAMPLIGHT, RED, SHADOW, STEEL, STEEL_LINE, barrel, frame, lightning, rod

# The bulb lies with its cap to the left. Every picture of it has the same centre.
GLOBE = "M-58-27C-24-27-14-38 2-49C44-82 114-60 114 0C114 60 44 82 2 49C-14 38-24 27-58 27Z"
BULB_SIZE = (268, 144)
AXIS = 420  # of the holder and the seated bulb, on the screen


def _cap(filament="#ffb36b"):
    thread = line("".join(f"M{x}-26q7 26-3 52" for x in range(-108, -66, 11)), GOLD_LINE, 2.5)
    stem = path("M-56-12L-6-7V7L-56 12Z", "#dff3fb", "#8fb8cf", 2, opacity=0.85)
    wires = line("M-10-4L52-24M-10 4L52 24", "#cdd8e3", 3)
    coil = line("M52-24" + "c20-4 20 14 4 12c-6-1-6-4-4 0" * 4, filament, 3.5)
    return stem + wires + coil + barrel(-130, 18, 13, "#5a5568", 8) + barrel(-118, 56, 27, GOLD) + thread + barrel(
        -66, 14, 30, STEEL)


def _globe():
    glass = radial((0, WHITE, 0.22), (0.7, "#d5f1ff", 0.4), (1, "#bfe8ff", 0.85), centre=(0.6, 0.5), r=0.6)
    return path(GLOBE, glass, "#d9f3ff", 3.5) + gleam("M16-38C38-56 68-54 86-38", 8, 0.85) + gleam(
        "M98 16Q92 36 74 46", 4)


def _light():
    return path(GLOBE, radial(WHITE, LAMPLIGHT, "#ffb92e", centre=(0.62, 0.5), r=0.62), "#d98f14", 6)


def lit_bulb():
    return _light() + _cap("#f07d12") + gleam("M16-38C38-56 68-54 86-38", 9, 0.9)


def _glow():
    halo = circle(50, 0, 180, radial((0.2, "#fff6b0", 0.95), (0.55, LAMPLIGHT, 0.4), (1, LAMPLIGHT, 0)))
    return halo + place(around(line("M0-92V-132", "#fff6b0", 7), 12, 15), 50, 0) + _light()


def _holder_back():
    """The halo is where the cap has to come."""
    halo = ellipse(170, -4, 52, 70, radial((0.35, LAMPLIGHT, 0.85), (1, LAMPLIGHT, 0)))
    mouth = ellipse(158, 0, 21, 46, volume(GOLD), GOLD_LINE, 2.5) + ellipse(160, 0, 15, 35, "#2a1c14")
    thread = line("M158-28Q148 0 158 28M165-26Q156 0 165 26", GOLD_LINE, 2.5)
    return place(halo + mouth + thread, 0, AXIS)


def _holder_front():
    sleeve = path("M84-40H156C138-32 138 32 156 40H84Z", linear("#e8dcc8", (0.25, WHITE), "#b9a88f"), "#7d6c55", 2.5)
    ribs = line("M104-38Q92 0 104 38M122-38Q110 0 122 38", "#a3927a", 2.5)
    return place(sleeve + ribs + line("M154-39C137-32 137 32 154 39", GOLD, 6) + barrel(66, 22, 50, STEEL), 0, AXIS)


def _board():
    field = rect(50, 206, 668, 468, radial("#3f5d9c", "#1d2a58", r=0.75))
    bowl = path("M236 290C130 300 84 360 84 420C84 480 130 530 236 540Z",
                linear("#dfe9f3", "#6d7f9f", "#46557a", "#8fa0bb"), STEEL_LINE, 3)
    facets = line("M96 400Q140 330 230 322M100 410Q160 370 226 366M100 430Q160 466 226 470M96 440Q140 504 230 510",
                  WHITE, 2, opacity=0.3)
    rim = ellipse(236, 415, 26, 125, linear("#33426f", "#56689a", end=(1, 0)), STEEL_LINE, 13)
    rim += ellipse(236, 415, 26, 125, "none", CHROME, 8)
    cables = rod("M185 560C185 520 96 570 78 466", RED, 7)
    cables += rod("M470 570C400 560 400 640 330 640C250 640 290 572 220 572", GREEN, 7)
    sign = circle(0, 0, 30, volume("#2b3a70"), GOLD, 3) + lightning(0.85)
    fittings = shadowed(cables + bowl + facets + rim) + place(sign, 344, 560)
    tracery = clipped(faded(place(mandala("#9fc0ff"), 470, 420, 0.8), 0.14), "M50 206H718V674H50Z")
    swags = "".join(along(f"M{x} 214Q{x + 80} 272 {x + 160} 214", place(marigold(), scale=0.4), 18)
                    for x in range(64, 700, 160))
    return field + tracery + shadowed(swags, 2, 3) + fittings + place(frame(716, 516), 384, 440)


def _plug(colour, reach, rise):
    """Points right, with its face `reach` from the origin and `rise` above it. The lead leaves to the left."""
    lead = rod(f"M{reach - 50} {-rise}C{reach - 110} {-rise} {reach - 90} 44-140 40", colour, 13)
    pins = place(barrel(0, 22, 4, GOLD, 3), 0, -10) + place(barrel(0, 22, 4, GOLD, 3), 0, 10)
    shape = "M0-22H-24C-38-22-40-11-54-10V10C-40 11-38 22-24 22H0Z"
    grip = line(shape, IVORY, 9) + path(shape, volume(colour), outline(colour), 2.5)
    grip += line("M-12-13V13M-22-13V13", outline(colour), 2.5) + gleam("M-6-17H-26", 3)
    return shadowed(lead + place(pins + grip, reach, -rise), blur=2, drop=3)


def _switch(colour, on, inlet):
    """`inlet` is the middle of the side on which the plug goes in."""
    box = rect(-42, -52, 84, 104, volume(IVORY), "#8d7a60", 3, r=14)
    socket = place(rect(-5, -22, 10, 44, colour, outline(colour), 2, r=4) + line("M0-13V-7M0 7V13", SHADOW, 5), *inlet)
    lamp = circle(0, -33, 10, ball(lighter(colour, 0.25) if on else mix(colour, "#555566", 0.7)), STEEL_LINE, 2)
    halo = circle(0, -33, 22, radial((0.3, colour, 0.8), (1, colour, 0))) if on else ""
    shades = (lighter(colour, 0.45), colour, darker(colour, 0.4))
    rocker = rect(-22, -16, 44, 58, linear(*(shades if on else shades[::-1])), outline(colour), 3, r=8)
    mark = line("M0 3V24", WHITE, 5) if on else circle(0, 13, 9, "none", WHITE, 4)
    return shadowed(box, blur=2, drop=3) + socket + halo + lamp + rocker + mark


def pictures():
    missing_globe = line(GLOBE, WHITE, 3, stroke_dasharray="3 11", opacity=0.75)
    yield cut("cv_bulb_popup", _board(), (384, 584), (736, 568))
    yield prop("cv_bulb_1", _cap() + _globe(), BULB_SIZE)
    yield prop("cv_bulb_2", missing_globe + _cap(), BULB_SIZE)
    yield prop("cv_bulb_3", _globe() + ellipse(-58, 0, 6, 27, "#9fcbe6", "#d9f3ff", 3), (236, 144))
    yield prop("cv_bulb_4", _glow(), (464, 364))
    yield cut("cv_holder_1", _holder_front(), on_screen(105, 412), (140, 124))
    yield cut("cv_holder_2", _holder_back(), on_screen(105, 412), (240, 152))
    yield prop("cv_red_wire", _plug(RED, 60, 40), (176, 144))
    yield prop("cv_green_wire", mirrored(_plug(GREEN, 95, 49)), (256, 160))
    for name, colour, inlet in (("red", RED, (-40, 19)), ("green", GREEN, (40, 23))):
        yield prop(f"cv_{name}_off", _switch(colour, False, inlet), (96, 120))
        yield prop(f"cv_{name}_on", _switch(colour, True, inlet), (96, 120))

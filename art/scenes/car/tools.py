"""The five repair tools, the paint pots and the tray that they lie on. Each is drawn around the origin."""

from kit.colours import (
    BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, JADE, PINK, ROSE, SAFFRON, WHITE,
    outline, tube, volume,
)
from kit.curves import along, rounded_box
from kit.ornaments import gleam, inner_shade, jali, rosette, solid, sparkle
from kit.picture import prop
from kit.svg import (
    both_sides, circle, clipped, define, ellipse, group, line, linear, mirrored, path, place, rect, shadowed, tag,
)

from .battery import battery, clamp
from .body import WORKSHOP_PAINT
from .headlight import lit_bulb
from .parts import CHROME, RED, RUBBER, STEEL, STEEL_LINE, barrel, headlamp, rod, wheel


def spanner():
    jaw = "M-44-6C-48-22-70-22-78-9L-60-7V7L-78 9C-70 22-48 22-44 6H46C52 18 72 14 72 0C72-14 52-18 46-6Z"
    return path(jaw, CHROME, STEEL_LINE, 2.5) + circle(59, 0, 5.5, STEEL_LINE) + line("M-34 0H36", STEEL_LINE, 1.5)


def screwdriver():
    """Its tip is 110 to the left of the origin."""
    shaft = barrel(-92, 100, 5.5, STEEL, 2) + path("M-112-4L-92-9L-82-5V5L-92 9L-112 4Z", CHROME, STEEL_LINE, 2)
    grip = barrel(16, 88, 19, SAFFRON, 17) + line("M42-8H88M42 1H90M42 10H88", outline(SAFFRON), 3, opacity=0.55)
    return shaft + grip + barrel(2, 22, 14, CRIMSON)


def _headlight_kit():
    return place(headlamp(), -14, -10, 1.02) + place(lit_bulb(), 34, 18, 0.38, -72)


def _cloth():
    shape = "M-56-30C-30-50 6-36 38-52C44-22 62 4 60 32C30 54-6 36-40 54C-42 22-60 0-56-30Z"
    checks = line("M-34-46Q-30 10-16 54M-4-46Q4 0 14 46M22-50Q32 0 42 46M-60-8Q0-18 50-28M-54 22Q0 12 60 4", WHITE, 9,
                  opacity=0.5)
    under = solid("M-44-20L52-34C64-6 58 20 66 44C34 58 0 48-28 60Z", ROSE)
    fold = solid("M60 32C44 30 32 22 28 8C22 24 20 36 10 44C28 45 46 42 60 32Z", "#ffd3e2", width=2)
    bubbles = "".join(circle(x, y, r, "#e4f7ff", "#6db8dd", 2) + circle(x - r / 3, y - r / 3, r / 4, WHITE)
                      for x, y, r in ((-48, -42, 13), (-28, -52, 8), (-58, -20, 7)))
    cloth = solid(shape, PINK) + clipped(checks, shape) + inner_shade(shape, ROSE, 8)
    return under + cloth + fold + bubbles + place(sparkle(14, GOLD), 52, -50)


def _wiring_kit():
    def lead(colour):
        return rod("M-54-20C-76 0-70 56-30 58", colour, 5) + place(clamp(colour), -10, -54, 0.42, -24)

    return lead(BLUE) + mirrored(lead(RED)) + place(battery(), 0, -10, 0.31)


def _wheel_kit():
    return place(wheel(WORKSHOP_PAINT.wings), -4, -4, 0.6) + place(spanner(), 18, 26, 0.72, -38)


def _welder():
    """The flame starts at its nozzle, (-70, -60)."""
    hose = rod("M26 10C50 40 0 66-30 52C-50 42-30 22-8 34L30 50", RUBBER, 6)
    gas = rect(30, -18, 44, 82, tube(RED), outline(RED), 2.5, r=17) + rect(44, -30, 16, 14, GOLD_PAINT, GOLD_LINE, 2)
    flame = path("M52 42C36 38 42 24 48 18C48 24 52 24 53 10C66 22 68 38 52 42Z", linear("#fff2a8", GOLD), WHITE, 1.5)
    gauge = circle(52, -40, 12, WHITE, STEEL_LINE, 3) + line("M52-40L58-46", RED, 2.5)
    grip = barrel(0, 62, 12, BLUE, 9) + line("M18-9V9M28-9V9M38-9V9", outline(BLUE), 2) + barrel(-8, 12, 14, GOLD, 3)
    nozzle = place(barrel(-2, 24, 8, "#e08a4a", 3), -68, -58, turn=24)
    torch = rod("M-52-50C-36-44-32-40-20-28", GOLD, 7) + nozzle + place(grip, -18, -26, turn=42)
    return hose + gas + flame + gauge + torch


def _paint_pots():
    def pot(colour):
        can = path("M-30-26V26C-30 40 30 40 30 26V-26Z", tube(STEEL), STEEL_LINE, 2.5)
        label = path("M-30-4C-20 6 20 6 30-4V20C20 32-20 32-30 20Z", tube(colour)) + place(rosette(colour), 0, 16, 0.34)
        top = ellipse(0, -26, 30, 11, CHROME, STEEL_LINE, 2.5) + ellipse(0, -26, 24, 7, colour)
        return can + label + top + path("M-20-22V-6Q-15 0-11-6V-13Q-6-8-2-14V-21Z", colour)

    bristles = solid("M-17 0H17L20 30Q10 38 0 34Q-10 40-20 30Z", ROSE, width=2) + gleam("M-9 6V26M2 6V24", 2)
    brush = solid("M-16-12C-4-18-5-30-7-56C-6-68 6-68 7-56C5-30 4-18 16-12Z", SAFFRON, width=2.5)
    brush += bristles + rect(-18, -14, 36, 16, GOLD_PAINT, GOLD_LINE, 2, r=3)
    return place(pot(JADE), -44, 4, 0.95) + place(pot(BLUE), 46, 10, 0.95) + place(pot(ROSE), 0, 30, 1.15) + place(
        brush, 14, -26, 0.85, 28)


def _tray():
    handle = rod("M296-34H322Q332-34 332-24V24Q332 34 322 34H296", GOLD, 9)
    bed = rounded_box(-290, -72, 580, 144, 20)
    lining = path(bed, linear("#fff8ea", "#f7dfbb")) + path(bed, jali(GOLD_TRIM, 0.2, 0.6))
    box = rect(-308, -88, 616, 176, volume(CRIMSON), GOLD_TRIM, 5, r=32)
    studs = along(rounded_box(-299, -80, 598, 160, 26), circle(0, 0, 2.4, GOLD), 14)
    return shadowed(both_sides(handle) + box, drop=2) + studs + lining + inner_shade(bed, "#a5683a", 7, 0.4) + line(
        bed, GOLD_TRIM, 3)


def _white_edged(drawing):
    """Keeps a carried tool clear of the car behind it."""
    edge = tag("feMorphology", operator="dilate", radius=3) + tag("feGaussianBlur", stdDeviation=0.8)
    white = tag("feColorMatrix", values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0")
    return group(drawing, filter=f"url(#{define('filter', edge + white)})") + drawing


def pictures():
    square = (144, 144)
    tools = ((_headlight_kit, square), (_cloth, square), (_wiring_kit, (152, 152)), (_wheel_kit, (152, 152)),
             (_welder, (160, 144)))
    for number, (tool, size) in enumerate(tools, 1):
        yield prop(f"cv_thumb_{number}", shadowed(tool(), blur=2, drop=3), size)
        yield prop(f"cv_thumbMove_{number}", _white_edged(tool()), (size[0] + 8, size[1] + 4))
    yield prop("Car_paint_Tool", shadowed(_paint_pots(), blur=2, drop=3), (164, 168))
    yield prop("cv_panel", _tray(), (696, 200))

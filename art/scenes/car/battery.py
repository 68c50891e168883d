"""The close-up under the bonnet: a battery and two jump leads."""

from kit.colours import BLUE, GOLD, GOLD_LINE, GOLD_PAINT, IVORY, JADE, WHITE, ball, outline, tube, volume
from kit.curves import along, rounded_box
from kit.ornaments import buti, gleam, inner_shade, jali, pearls, solid
from kit.picture import cut, prop
from kit.svg import both_sides, circle, ellipse, line, linear, mirrored, path, pattern, place, radial, rect, shadowed

from .parts import CHROME, LAMPLIGHT, RED, RUBBER, STEEL, STEEL_LINE, frame, lightning, nut, rivet, rod

LEAD_SIZE = (1160, 580)


def clamp(colour, closed=False):
    """Bites at the origin; its handles reach 150 to the left."""
    jaw = path("M-14-8L18-22C36-28 58-22 70-6L62-2L57-9L50-2L44-10L37-3L30-10L8 6Z", GOLD_PAINT, GOLD_LINE, 2)
    handle = solid("M4-4L-24 20L-88 36C-102 38-104 18-92 14L-34-2L-10-14Z", colour, width=2.5)
    half = place(jaw + handle + gleam("M-36 6L-86 20", 3), turn=-3 if closed else -14)
    pivot = circle(0, 0, 9, ball(STEEL), STEEL_LINE, 2)
    return place(half + place(half, scale=(1, -1)) + pivot, -48, 0)


def battery():
    """Its terminals stand at (-120, 0) and (120, 0)."""

    def terminal(colour, sign):
        post = rect(-15, -22, 30, 46, tube(STEEL), STEEL_LINE, 2.5, r=7) + ellipse(0, -20, 14, 5, "#eef4f9")
        badge = circle(0, 122, 31, ball(colour), WHITE, 4) + place(line(sign, WHITE, 9), 0, 122)
        return rect(-32, 18, 64, 24, tube(colour), outline(colour), 2.5, r=8) + post + badge

    case = rect(-176, 60, 352, 172, volume(JADE), outline(JADE), 4, r=18)
    ribs = along("M-150 206H150", line("M0-12V12", outline(JADE), 4, opacity=0.5), 20)
    lid = rect(-186, 36, 372, 40, volume(RUBBER), "#1c1926", 3, r=11) + gleam("M-170 45H170", 4, 0.3)
    caps = along("M-50 30H50", rect(-15, -8, 30, 16, tube(GOLD), GOLD_LINE, 2, r=5), 50)
    label = rect(-62, 90, 124, 92, IVORY, GOLD, 4, r=14) + place(lightning(1.6), 0, 136)
    return (
        case + ribs + gleam("M-163 92V180", 6, 0.4) + caps + lid + label
        + place(terminal(BLUE, "M-15 0H15"), -120) + place(terminal(RED, "M-15 0H15M0-15V15"), 120)
    )


def _engine_bay():
    fins = pattern(line("M0 5H12", "#6f7c99", 2.5), 12, 10)
    field = rect(134, 116, 500, 648, radial("#bfeeea", "#4fb0b6", r=0.75)) + rect(134, 116, 500, 648, jali(WHITE, 0.3))
    radiator = rect(196, 166, 376, 170, "#4a5570", STEEL_LINE, 3, r=20) + rect(206, 176, 356, 150, fins, r=14)
    radiator += rect(186, 160, 396, 30, CHROME, STEEL_LINE, 2.5, r=14) + place(nut(14), 384, 175)
    hose = "M140 236C190 236 176 320 176 380S190 500 140 520"
    hoses = both_sides(rod(hose, "#8a8398", 20) + along(hose, line("M0-10V10", "#57516a", 2), 13), 384)
    shelf = rect(176, 516, 416, 24, CHROME, STEEL_LINE, 2.5, r=8) + both_sides(place(rivet(), 196, 528), 384)
    bed = rounded_box(172, 566, 424, 160, 22)
    tray = path(bed, linear("#fffaf0", "#f7e6c8"), GOLD, 4) + path(bed, buti("#e8c48c", 0.7))
    tray += inner_shade(bed, "#a5683a", 7, 0.35) + pearls(bed, 3)
    return (
        field + shadowed(hoses + radiator) + shadowed(place(battery(), 384, 291) + shelf) + tray
        + place(frame(540, 688), 384, 440)
    )


def _coiled_lead(colour):
    """Points up and to the left."""
    coil = rod("M46 34C84 50 70 70 10 68C-70 66-76 34-30 34C20 34 30 58-10 58C-40 58-60 56-74 62", colour, 8)
    return shadowed(place(coil + place(clamp(colour), -46, -46, (-0.8, 0.8), 28), 0, -12, 0.95), blur=2, drop=3)


def _lead(colour, connected):
    """Bites far from its centre, up and to the right, so that the cable always runs off the screen."""
    cable = rod("M394-148C300-110 300 110 60 170S-400 150-600 240", colour, 13)
    glow = circle(0, 0, 50, radial((0.2, LAMPLIGHT, 0.9), (1, LAMPLIGHT, 0)))
    glow += place(lightning(0.7), 22, -44, turn=30) + place(lightning(0.55), -26, -48, turn=-25)
    end = (glow if connected else "") + clamp(colour, connected)
    return cable + place(end, 530, -218, turn=-12)


def pictures():
    yield cut("cv_popup_wire", _engine_bay(), (384, 584), (560, 740))
    yield prop("cv_popup_wire_tool_1", _coiled_lead(BLUE), (170, 176))
    yield prop("cv_popup_wire_tool_2", _coiled_lead(RED), (170, 176))
    for number, connected in ((1, False), (2, True)):
        yield prop(f"cv_popup_wire_movetool_{number}", _lead(BLUE, connected), LEAD_SIZE)
        yield prop(f"Movble_Red_Pucker_{number}", mirrored(_lead(RED, connected)), LEAD_SIZE)

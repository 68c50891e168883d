"""Ten hairstyles, in portrait space. Each gives what lies behind her and what lies in front."""

from kit.colours import CRIMSON, GOLD_LINE, ROSE, WHITE, darker
from kit.curves import along, oval
from kit.ornaments import pearl, pearls, solid
from kit.svg import both_sides, clipped, line, masked, mirrored, path, place, rect

from .blooms import jasmine, rose
from .face import EAR, FACE, SHOULDERS, hairline_shadow
from .gems import RUBY, bell, stone
from .locks import braid, bun, lock, ringlet, tress, wisp

BLACK, COFFEE, CHESTNUT, MIDNIGHT = "#3d1f2b", "#4f2b22", "#62301c", "#2a2540"
AUBURN, PLUM, CARAMEL = "#68261f", "#561c38", "#794522"

SKULL = "M0 166C130 160 232 240 232 370C232 410 220 446 198 472"


def _shadow(hairline):
    return hairline_shadow(hairline + "L240 470V120H-76Z")


def centre_parting(tone, layers=3):
    hairline = "M0 244C22 278 84 282 130 314C176 346 194 410 195 474"
    return both_sides(_shadow(hairline)) + both_sides(lock(hairline, SKULL, tone, (0.36,), layers))


def side_parting(tone):
    wide = "M-76 258C-50 306 60 286 130 320C176 344 194 410 195 474"
    narrow = "M76 258C104 276 140 300 162 334C184 370 194 420 195 474"
    return (
        _shadow(wide) + mirrored(_shadow(narrow))
        + mirrored(lock(narrow, "M58 172C160 180 230 260 230 370C230 410 220 446 198 472", tone, (0.35,), 2))
        + lock(wide, "M-60 174C20 120 238 180 238 360C238 410 222 446 198 472", tone, (0.36,), 4)
    )


def swept_back(tone, height=156):
    hairline = "M0 262C40 240 110 262 146 306C180 348 194 420 195 474"
    edges = (
        f"M0 262C0 230 0 200 0 {height}",
        f"M46 252C70 210 50 {height + 10} 6 {height}",
        f"M104 270C140 220 100 {height} 14 {height}",
        f"M152 314C200 250 150 {height + 2} 24 {height}",
        f"M184 390C246 300 190 {height + 10} 34 {height + 2}",
        f"M195 474C280 380 240 {height + 20} 50 {height + 2}",
    )
    outside = hairline + "L300 480V60H-1V262Z"
    locks = "".join(lock(edges[k], edges[k + 1], tone, (0.5,)) for k in (4, 3, 2, 1, 0))
    cap = path(hairline + f"C240 380 200 200 0 {height + 10}Z", darker(tone, 0.22))
    return both_sides(_shadow(hairline)) + both_sides(cap + clipped(locks, outside))


def nape(tone):
    """The hair gathered behind her neck."""
    return both_sides(
        lock("M60 420C60 520 60 620 30 700", "M216 400C250 600 220 750 30 756", darker(tone, 0.15), (0.62,), 3)
    )


def tendril(tone):
    """A fine curl in front of her ear."""
    return tress("M196 400C196 480 192 570 172 670", 6, tone, (0.3, 0.7), 8, 2)


def curtain(tone, flare=270):
    """Loose hair that falls behind her shoulders."""
    far = f"M200 290C256 380 {flare - 30} 560 {flare} 700C{flare + 8} 780 {flare - 10} 840 240 880"
    return both_sides(lock("M0 300C0 500 0 700 0 880", far, darker(tone, 0.2), (0.7,), 4))


def tassel(tone, colour):
    """The end of a braid, tied at the origin."""
    tuft = tress("M0-14C-14 40 16 80-4 130", 28, tone)
    return tuft + solid("M-25-10Q0-18 25-10V12Q0 22-25 12Z", colour) + pearls("M-20 2Q0 8 20 2", 5)


def gajra(d):
    """A thick rope of jasmine."""
    buds = "".join(place(jasmine(), x, y, 0.72, 40 * y) for x, y in ((0, -12), (6, 12), (14, -1)))
    return line(d, "#4f8a4a", 26) + along(d, buds, 27)


def jasmine_bun():
    rim = "M-138 226C-176 110-80 62 0 62S176 110 138 226"
    roses = both_sides(place(rose(RUBY), 146, 196, 0.85) + place(rose(RUBY), 104, 92, 0.62))
    knot = place(bun(BLACK), 0, 160, (1.5, 1.0)) + gajra(rim) + roses + place(rose(RUBY), 0, 62, 0.7)
    band = pearls("M-122 190Q0 130 122 190", 6.5)
    return knot, both_sides(tendril(BLACK)) + centre_parting(BLACK) + band


def over_shoulder(fall):
    """Hair that starts behind her ear and comes forward below her jaw, as its back and its front."""
    return fall, clipped(fall, "M-400 720H400V1500H-400Z")


def side_braid():
    course = "M196 420C226 560 208 760 176 940C160 1040 160 1120 166 1220"
    flowers = along("M198 770C190 860 160 1000 164 1180", place(jasmine(), scale=0.8), 80)
    back, front = over_shoulder(braid(course, COFFEE, 1.3, 0.7))
    end = place(tassel(COFFEE, CRIMSON), 166, 1250)
    loose = wisp("M-190 400C-216 480-176 540-196 600C-206 630-190 656-176 660", COFFEE)
    return back, front + flowers + end + side_parting(COFFEE) + loose


def long_waves():
    shines = (0.2, 0.5, 0.8)
    falls = (
        tress("M206 300C270 480 290 760 262 1040", 40, CHESTNUT, shines, 16)
        + tress("M200 320C250 500 236 800 216 1130", 38, CHESTNUT, shines, 17)
        + tress("M204 380C226 560 170 800 170 1060", 28, CHESTNUT, shines, 14)
    )
    return curtain(darker(CHESTNUT, 0.15)), both_sides(falls) + centre_parting(CHESTNUT, 2)


def top_knot():
    knot = place(bun(MIDNIGHT), 0, 112, (1.3, 1.0))
    curl = wisp("M186 380C214 450 180 500 196 560C206 600 180 630 190 664", MIDNIGHT)
    return knot, swept_back(MIDNIGHT) + pearls("M-104 168Q0 132 104 168", 9) + both_sides(curl)


def rose_chignon():
    roses = "".join(place(rose(colour), x, y, size) for colour, x, y, size in (
        ("#ffb3c8", -282, 560, 0.9), ("#ffb3c8", -236, 452, 0.8), (CRIMSON, -266, 502, 1.15),
    ))
    curl = wisp("M188 400C216 470 180 520 198 580C208 620 184 650 190 684", AUBURN)
    back = nape(AUBURN) + place(bun(AUBURN), -184, 630, 1.35)
    return back + roses, mirrored(side_parting(AUBURN)) + curl


def twin_braids():
    bow = both_sides(solid("M0 0C-30-44-66-30-60 2C-62 34-26 36 0 0Z", ROSE)) + stone(12, "#ffd9e6")
    back, front = over_shoulder(braid("M200 420C226 600 200 860 176 1080", BLACK, 1.05, 0.62))
    end = place(tassel(BLACK, ROSE) + bow, 174, 1110)
    thread = along("M206 730C202 830 190 950 178 1070", pearl(7), 44, follow=False)
    return both_sides(back), both_sides(front + thread + end) + centre_parting(BLACK)


def ringlets():
    sweep = lock("M150 300C180 400 170 540 146 620", "M190 250C290 370 320 520 146 620", CARAMEL, (0.5,), 3)
    outer = ringlet("M226 510C250 620 262 720 258 850", CARAMEL, 40, 4.5)
    root, fall = over_shoulder(ringlet("M176 560C180 720 196 860 186 1040", CARAMEL, 44, 5.5))
    back = curtain(darker(CARAMEL, 0.4), 236) + both_sides(outer + root + sweep)
    return back, both_sides(over_shoulder(outer)[1] + fall) + side_parting(CARAMEL)


def fringe():
    sheet = lock("M0 170C130 190 186 300 190 460C192 640 140 860 176 1130",
                 "M0 162C170 150 250 270 252 460C254 660 296 940 176 1130", MIDNIGHT, (0.2, 0.66), 3)
    edges = [f"M{k * 4} 180C{k * 34} 200 {k * 46} 270 {k * 47} {334 + k * k * 1.6}" for k in range(5)]
    bangs = "".join(lock(edges[k], edges[k + 1], MIDNIGHT, (0.5,)) for k in range(4))
    crown = path(oval(0, 230, 130, 68), MIDNIGHT)
    return (
        curtain(MIDNIGHT, 250) + crown,
        hairline_shadow("M-200 356Q0 312 200 356V200H-200Z") + both_sides(bangs + sheet),
    )


def braided_halo():
    course = "M14 168C170 166 244 290 218 420"
    pins = along("M222 370C226 270 160 168 0 166", pearl(8), 62, follow=False)
    curl = ringlet("M208 440C214 560 208 680 196 800", PLUM, 28, 5)
    halo = both_sides(braid(course, PLUM, 0.95, 0.6) + pins)
    return both_sides(curl), centre_parting(PLUM, 2) + halo


def twin_buns():
    ring = along(oval(0, 0, 92, 92), place(jasmine(), scale=0.85), 26)
    chain = line("M70 60V170", GOLD_LINE, 5) + pearls("M70 90V160", 5) + place(bell(CRIMSON), 70, 164, 0.6)
    knot = place(chain + ring + place(bun(COFFEE), scale=0.94), 190, 196)
    side = tress("M2 240C40 320 150 270 192 370C204 400 210 430 206 470", 17, COFFEE, (0.3,))
    return both_sides(knot), centre_parting(COFFEE) + both_sides(place(side, 6, -14))


HAIRSTYLES = (
    jasmine_bun, side_braid, long_waves, top_knot, rose_chignon,
    twin_braids, ringlets, fringe, braided_halo, twin_buns,
)


def worn(style, pose=lambda drawing: drawing):
    """One layer to lay over her, with a gap where she hides the back hair. `pose` moves whatever is on her head."""
    back, front = style()
    her = pose(path(FACE, "#000", "#000", 2) + both_sides(path(EAR, "#000", "#000", 2))) + path(SHOULDERS, "#000")
    return masked(pose(back), rect(-500, -100, 1000, 1200, WHITE) + her) + pose(front)

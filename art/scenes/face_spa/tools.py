"""The tools on the counter and in the hand. A carried tool's working end lies where the game puts its probe."""

from kit.colours import (
    AQUA, CRIMSON, GOLD_LINE, GOLD_PAINT, GOLD_TUBE, HAIR, IVORY, PINK, ROSE, SKIN_LIGHT, VIOLET, WHITE, ball, darker,
    lighter, tube,
)
from kit.curves import along, oval, tapered
from kit.ornaments import gem, gleam, inner_shade, petals, rosette, solid, sparkle
from kit.picture import prop
from kit.svg import around, both_sides, circle, clipped, ellipse, faded, line, linear, path, place, radial, rect
from scenes.wash import CHROME, CHROME_LINE, bubble, lifted, shower, soap

from .things import TURMERIC, blossom, bowl, dollop, lather, paste, platter, sprig

GEL = "#7fdcec"


def _soap_dish():
    foam = lather([(-30, -18, 30), (24, -20, 32), (-66, -2, 26), (66, -2, 26), (-30, 10, 28), (22, 12, 30)])
    return place(bowl(AQUA, foam), 0, 2, (0.76, 0.64)) + place(bubble(10), -68, -36) + place(bubble(7), 70, -44)


def eye_pad():
    """A crescent of gel for the eye on the left."""
    d = "M-62-22C-54-30-44-14-22-7C2 0 26-2 46-10C60-14 64-2 56 8C36 32-22 38-50 10C-60 0-66-14-62-22Z"
    glitter = "".join(
        place(sparkle(r), x, y) for x, y, r in ((-42, 0, 5), (-20, 14, 7), (8, 18, 4), (30, 9, 6), (48, 0, 3))
    )
    return solid(d, GEL, width=2.5) + inner_shade(d, "#2b98ac", 5) + glitter + gleam("M-34-4Q-6 8 22 4", 3, 0.7)


def _eye_pad_tin():
    lashes = line("M-24 2L-31 11M-12 7L-16 18M0 9V20M12 7L16 18M24 2L31 11", HAIR, 2.5)
    eye = line("M-30-4Q0 20 30-4", HAIR, 4) + lashes
    lid = circle(0, 0, 62, GOLD_PAINT, GOLD_LINE, 2.5) + circle(0, 0, 54, radial("#ffe9d2", "#f3c197"), GOLD_LINE, 1.5)
    lid += line("M-30-26Q-2-42 30-28", HAIR, 5) + place(eye, 0, -12) + place(eye_pad(), 0, 22, 0.62)
    tin = solid("M-76 38V66C-76 102 76 102 76 66V38Z", VIOLET, tube)
    tin += along("M-68 68C-44 90 44 90 68 68", circle(0, 0, 3, "#ffe28a"), 12)
    tin += ellipse(0, 38, 76, 30, GOLD_PAINT, GOLD_LINE, 2.5) + ellipse(0, 38, 68, 24, "#f5ecff", GOLD_LINE, 1.5)
    return place(lid, 0, -36) + tin + both_sides(place(eye_pad(), -31, 34, 0.54, 8))


def mask_brush(colour):
    """Upright, with its loaded bristles on the origin; its handle ends at y 140."""
    tuft = "M-11 34C-18 20-26 4-25-10Q0-26 25-10C26 4 18 20 11 34Z"
    hairs = solid(tuft, "#e9c9a0", tube, 2) + line("M-6 32L-13 4M0 32V2M6 32L13 4", "#b98c5c", 1.3)
    load = solid("M-26-10Q0-28 26-10C28 0 24 12 18 8S10 18 3 11S-8 16-13 8S-28 6-26-10Z", colour, width=2)
    handle = solid("M-11 52C-14 84-9 120-5 136Q0 144 5 136C9 120 14 84 11 52Z", ROSE, tube, 2.5)
    ferrule = rect(-12, 31, 24, 25, GOLD_TUBE, GOLD_LINE, 2, r=3) + line("M-11 48H11", GOLD_LINE, 1.2)
    return hairs + load + gleam("M-17-8Q-8-14 2-14", 3, 0.8) + handle + ferrule + gleam("M-4 64V104", 3)


def _turmeric_bowl():
    return place(bowl("#e2703a", paste(TURMERIC)), -24, 2, 0.76) + place(sprig(), 62, 70, 0.7)


def _wisp():
    """A curl of steam that rises 76 from the origin."""
    d = tapered([(0, 0, 3), (-6, -15, 7), (0, -31, 8.5), (7, -46, 7), (3, -61, 4.5), (-4, -72, 2)])
    return path(d, linear(WHITE, "#e0f3ff"), "#6fb2d8", 2)


def _steamer():
    """The mouth of its hood is at (0, -50), and its steam stands above that."""
    hood = "M-68-56C-66-16-44 8-28 14H28C44 8 66-16 68-56C54-48 34-26 0-26S-54-48-68-56Z"
    glass = linear("#a9dff7", (0.3, WHITE), "#7cc4e8", end=(1, 0))
    mouth = path("M-68-56C-50-76 50-76 68-56C54-16-54-16-68-56Z", linear("#6fb8e0", "#d9f3ff"), "#4a9cc4", 2.5)
    steam = both_sides(place(_wisp(), -32, -46, 0.9, -8)) + place(_wisp(), 0, -42, 1.2)
    body = solid("M-30 16C-76 24-86 84-54 108Q0 122 54 108C86 84 76 24 30 16Z", "#b79cf0", tube)
    base = path("M-56 103Q0 119 56 103L58 113Q0 131-58 113Z", GOLD_TUBE, GOLD_LINE, 2)
    porthole = oval(0, 66, 36, 27)
    water = path("M-40 60Q-30 52-20 60T0 60T20 60T40 60V96H-40Z", linear("#7fd6ff", "#2f9be0"))
    water += "".join(circle(x, y, r, "none", WHITE, 1.6) for x, y, r in ((-15, 74, 5), (4, 82, 3), (16, 71, 4)))
    tank = path(porthole, "#f2fbff") + clipped(water, porthole) + line(porthole, GOLD_LINE, 8)
    tank += line(porthole, "#f9d465", 5)
    collar = path("M-34 6Q0 16 34 6L37 20Q0 32-37 20Z", GOLD_TUBE, GOLD_LINE, 2)
    shine = gleam("M-46 38Q-62 54-60 76") + gleam("M-54-36Q-48-16-34-5", 5, 0.9)
    return mouth + steam + path(hood, glass, "#4a9cc4", 2.5) + body + base + tank + collar + shine


def _tweezers():
    """The tips are at (0, -100)."""
    arm = path("M-1 100C-14 100-14 84-14 60C-16 20-30-20-24-52L-7-102L-3-98L-12-50C-14-16-2 24 0 62Z",
               CHROME, CHROME_LINE, 2.5)
    grip = solid("M-26-30L-11-30C-9-10-5 10-3 28H-19C-22 8-25-10-26-30Z", ROSE, tube, 2)
    ribs = line("M-22-18H-13M-21-7H-11M-19 4H-9M-18 15H-7", lighter(PINK), 2)
    return both_sides(arm + grip + ribs) + place(rosette(), 0, 80, 0.5)


def magnifier_handle():
    """Hangs from the origin, 130 long."""
    grip = solid("M-10 18C-12 50-19 90-15 112Q0 124 15 112C19 90 12 50 10 18Z", ROSE, tube, 2)
    collar = path("M-16-2H16L9 10L13 22H-13L-9 10Z", GOLD_TUBE, GOLD_LINE, 1.5)
    cap = path("M-16 108Q0 114 16 108C18 134-18 134-16 108Z", GOLD_TUBE, GOLD_LINE, 1.5)
    return grip + gleam("M-4 30L-8 94", 3.5) + collar + cap + place(gem(5, AQUA), 0, 119)


def _magnifier():
    """The lens is on the origin."""
    lens = circle(0, 0, 50, radial((0.4, "#e6f8ff", 0.3), (1, "#9fdcf5", 0.8)))
    rim = circle(0, 0, 52, "none", GOLD_LINE, 13) + circle(0, 0, 52, "none", GOLD_PAINT, 9)
    shine = gleam("M-36-6Q-33-30-10-36", 7, 0.85) + gleam("M34 12Q29 28 14 34", 4, 0.6)
    return place(magnifier_handle(), 0, 56) + lens + rim + around(circle(0, 52, 2, IVORY), 30) + shine


def cucumber_slice():
    """120 across."""
    rind = circle(0, 0, 58, linear("#3fa648", "#1c6e34", end=(1, 1)), "#14532a", 2.5)
    flesh = circle(0, 0, 52, radial("#f6ffdf", (0.72, "#e0f7b4"), "#a5dc72"))
    seed = path("M0-12C-5-20-4-29 0-30C4-29 5-20 0-12Z", "#fbfff0", "#9ccb6c", 1)
    chamber = path("M0-4C-36-16-26-40 0-39C26-40 36-16 0-4Z", "#c3e892")
    chamber += "".join(place(seed, 0, -3, turn=turn) for turn in (-28, 0, 28))
    return rind + flesh + around(chamber, 3) + gleam("M-44-14Q-36-38-14-45", 4, 0.7)


def _cucumber_plate():
    d = "M-24-46C-26-80 22-80 24-46L27 22H-27Z"
    stripes = line("M-12-58L-15 12M2-64V8M14-56L16 12", "#8fd66a", 3, stroke_dasharray="12 6")
    half = solid(d, "#2f9444", tube, 2.5) + stripes + place(cucumber_slice(), 0, 22, (0.47, 0.36))
    return place(platter(146, 54), 0, 6) + lifted(place(half, -102, 4, 0.92, 14))


def _strip_plate():
    napkin = ellipse(0, 1, 88, 38, radial("#5cc9c4", "#1f8f9c"), GOLD_LINE, 1.5)
    return place(platter(104, 46) + napkin + ellipse(0, 1, 80, 32, "none", IVORY, 1.5, stroke_dasharray="4 5"), -13, 1)


def _face_label():
    """A contented face with a dab of cream on each cheek, 64 across."""
    skin = oval(0, 0, 29, 29)
    hair = path("M0-17C-8-8-20-6-26 8L-34 0V-34H0Z", HAIR)
    eye = line("M6 0Q11 6 17 0", HAIR, 2.2) + circle(16, 11, 4.5, WHITE)
    smile = path("M-7 15Q0 13 7 15Q0 25-7 15Z", CRIMSON) + circle(0, -8, 1.8, CRIMSON)
    face = path(skin, SKIN_LIGHT) + clipped(both_sides(hair + eye) + smile, skin)
    return circle(0, 0, 33, GOLD_PAINT, GOLD_LINE, 1.5) + face + line(skin, GOLD_LINE, 1.2)


def _cream_jar():
    """Open, with a spatula standing in it. The cream on the spatula is at (-28, -92)."""
    lid = circle(0, 0, 52, GOLD_PAINT, GOLD_LINE, 2.5) + circle(0, 0, 43, ball(ROSE), GOLD_LINE, 1.5)
    lid += around(circle(0, 47.5, 2, IVORY), 28) + place(blossom(), scale=0.9)
    d = "M-64 28C-80 32-82 46-82 60V88C-82 128 82 128 82 88V60C82 46 80 32 64 28Z"
    leaves = both_sides(place(sprig(PINK), 55, 78, 0.4, -20))
    pot = solid(d, "#ffc2d6", tube) + leaves + gleam("M-70 50Q-73 62-72 72", 5, 0.8)
    neck = path("M-68 10V28C-68 52 68 52 68 28V10Z", GOLD_TUBE, GOLD_LINE, 2)
    neck += line("M-67 22C-56 42 56 42 67 22", GOLD_LINE, 1.2) + ellipse(0, 10, 68, 19, "#fff2b0", GOLD_LINE, 2)
    whip = "M-60 10C-60-6-42-8-36-13C-30-28-6-24 8-40C18-32 34-28 36-14C46-10 60-4 60 10C50 29-50 29-60 10Z"
    cream = path(whip, radial(WHITE, "#fff8e0", TURMERIC, centre=(0.4, 0.3), r=0.75), darker(TURMERIC, 0.25), 2)
    cream += line("M-36-13C-26 2 20 2 36-14M-48 6C-26 18 24 18 48 3M-14-24Q0-14 18-22", darker(TURMERIC, 0.08), 2.5)
    spatula = solid("M-4 0L-5-46C-16-56-15-84 0-84S16-56 5-46L4 0Z", AQUA, tube, 2)
    loaded = place(spatula, -16, -14, turn=-9) + place(dollop(TURMERIC), -28, -92, 0.5)
    return place(lid, 34, -26) + pot + neck + loaded + cream + place(_face_label(), 0, 81)


def _powder_box():
    mirror = ellipse(0, -28, 56, 52, GOLD_PAINT, GOLD_LINE, 2.5)
    mirror += ellipse(0, -28, 47, 43, linear("#f2fcff", "#a5d8ee", end=(1, 1)), GOLD_LINE, 1.5)
    mirror += gleam("M-28-22L2-56M-18-10L20-52", 6, 0.8)
    box = solid("M-66 34V54C-66 88 66 88 66 54V34Z", ROSE, tube)
    box += along("M-58 58C-36 76 36 76 58 58", circle(0, 0, 2.6, "#ffe28a"), 11)
    powder = ellipse(0, 34, 56, 20, radial("#fff0e0", "#f6c9a8"), GOLD_LINE, 1.5)
    stamp = place(petals("none", "#e0a884", 2), 0, 34, (1.2, 0.45))
    return place(mirror + box + ellipse(0, 34, 66, 27, GOLD_PAINT, GOLD_LINE, 2.5) + powder + stamp, -26)


def _powder_puff():
    rim = oval(0, 0, 46, 42)
    fluff = along(rim, circle(0, 0, 11.5, "#e79ab4"), 13) + along(rim, circle(0, 0, 10, "#ffeaf1"), 13)
    pad = path(rim, radial(WHITE, "#ffdbe7", "#ffc2d6", centre=(0.4, 0.35), r=0.7))
    tufts = faded(along(oval(0, 0, 39, 35), line("M-4 1Q0-4 4 1", "#e79ab4", 1.4), 14), 0.8)
    band = solid("M-46-6Q0-16 46-6V9Q0-1-46 9Z", ROSE, width=2)
    bow = both_sides(solid("M0-4C-14-28-34-22-30-4C-32 14-12 16 0-4Z", lighter(ROSE, 0.15), width=2))
    return fluff + pad + tufts + place(band + bow + place(gem(7, IVORY), 0, -4), turn=-18)


def pictures():
    steamer, tweezers, magnifier = _steamer(), _tweezers(), _magnifier()
    for name, drawing, size in (
        ("spa_panel_item_1", _soap_dish(), (164, 170)),
        ("spa_panel_item_1_1", soap(), (130, 100)),
        ("spa_move_item_1", place(soap(), scale=1.1), (144, 112)),
        ("spa_panel_item_2", shower(), (156, 190)),
        ("spa_move_item_2", place(shower(), -4, 0, 1.2), (190, 226)),
        ("spa_panel_item_3", _eye_pad_tin(), (168, 206)),
        ("spa_panel_item_4", _turmeric_bowl(), (220, 200)),
        ("spa_panel_item_4_1", place(mask_brush(TURMERIC), -28, -56, turn=-27), (120, 168)),
        ("spa_panel_item_6", steamer, (164, 276)),
        ("spa_move_item_6", steamer, (164, 276)),
        ("spa_panel_item_7", place(tweezers, scale=0.92, turn=40), (150, 168)),
        ("spa_move_item_7", place(tweezers, turn=4), (76, 220)),
        ("spa_panel_item_8", place(magnifier, -20, -58, turn=-18), (170, 244)),
        ("spa_move_item_8", place(magnifier, -64, -20, turn=-72), (256, 168)),
        ("spa_panel_item_10", _cucumber_plate(), (304, 144)),
        ("spa_panel_item_10_1", place(cucumber_slice(), scale=(0.72, 0.64)), (90, 90)),
        ("char_spa_cucumber", place(cucumber_slice(), scale=1.1), (142, 144)),
        ("spa_panel_item_12", _cream_jar(), (188, 256)),
        ("spa_panel_item_13", _powder_box(), (200, 176)),
        ("spa_panel_item_14", _powder_puff(), (128, 126)),
        ("spa_Armview_Plate", _strip_plate(), (280, 118)),
    ):
        yield prop(name, lifted(drawing), size)

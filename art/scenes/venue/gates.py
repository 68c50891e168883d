"""The seven gates. Each is tall and wide enough to frame the couple in the wedding photo."""

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, IVORY, JADE, PINK, ROSE, SAFFRON,
    TEAL, VIOLET, WHITE, ball, darker, lighter, outline, tube, volume,
)
from kit.curves import along, stations
from kit.ornaments import beaded_border, buti, gem, gleam, jali, paisley, pearls, rosette, solid, sparkle
from kit.svg import (
    blurred, both_sides, circle, clipped, ellipse, faded, line, linear, motif, path, place, radial, rect, shadowed,
)

from .blooms import (
    ORANGE_MARIGOLD, YELLOW_MARIGOLD, greenery, jasmine, leaf, lily, lotus, peacock_eye, posy, rose, strewn, wisteria,
)
from .garden import dome, pointed_arch
from .ground import GATE_FOOT

POST = 240  # from the aisle to the middle of a post
MARIGOLDS = (ORANGE_MARIGOLD, ORANGE_MARIGOLD, YELLOW_MARIGOLD, YELLOW_MARIGOLD)


def collar(y, width, fill=GOLD_PAINT, edge=GOLD_LINE, height=14):
    return rect(POST - width / 2, y, width, height, fill, edge, 2, r=height / 2.5)


def plinth(fill=GOLD_PAINT, edge=GOLD_LINE, width=78):
    return collar(GATE_FOOT - 38, width - 14, fill, edge, 20) + collar(GATE_FOOT - 22, width, fill, edge, 22)


def shaft(top, width, fill, edge=None):
    return rect(POST - width / 2, top, width, GATE_FOOT - 20 - top, fill, edge, 2)


def bell():
    """Hangs from the origin, 34 long."""
    body = path("M-14 26C-7 20-13 3 0 2C13 3 7 20 14 26Q0 31-14 26Z", GOLD_TUBE, GOLD_LINE, 1.4)
    return motif(circle(0, 30, 4, GOLD_TRIM, GOLD_LINE, 1) + body + circle(0, 1, 3, GOLD, GOLD_LINE, 1))


def kalash():
    """The pot of welcome, with its coconut and mango leaves. Stands on the origin, 80 high."""
    leaves = "".join(place(leaf(), 0, -42, 0.78, turn) for turn in (-78, 78, -42, 42))
    coconut = solid("M0-82C17-68 19-44 0-42C-19-44-17-68 0-82Z", "#b9763c", ball, 1.5)
    pot = path("M-12 0C-36-10-30-34-12-38L-17-45H17L12-38C30-34 36-10 12 0Z", ball(GOLD), GOLD_LINE, 1.6)
    return motif(leaves + coconut + pot + line("M-25-22Q0-14 25-22", CRIMSON, 4) + place(gem(5), 0, -18))


def curtain(colour, top, reach, tie=370):
    """Falls from a beam, where it begins `reach` from the aisle, and is gathered at the post."""
    outer = POST + 14

    def fall(share):
        x, knot = reach + (outer - reach) * share, POST - 20 + 30 * share
        hem = POST - 52 + 66 * share
        return f"M{x} {top}C{x + 8} {top + 110} {knot - 30} {tie - 50} {knot} {tie}Q{hem} {tie + 70} {hem} 540"

    d = f"{fall(0)}Q{POST - 20} 550 {outer} 540V{top}Z"
    shares = (0.16, 0.38, 0.6, 0.82)
    folds = "".join(line(fall(share), darker(colour, 0.2), 5, opacity=0.55) for share in shares)
    folds += "".join(line(fall(share - 0.09), WHITE, 5, opacity=0.45) for share in shares)
    cloth = path(d, linear(lighter(colour, 0.3), colour, end=(1, 0.3)), darker(colour, 0.25), 1.5)
    return cloth + clipped(blurred(folds, 1.6), d) + line(fall(0), GOLD_TRIM, 4)


def marigold_mandap():
    roof = "M-276 90C-240 44-110 58 0 24C110 58 240 44 276 90Z"
    gores = "".join(
        path(f"M0 24Q{x * 0.8} 52 {x} 90H{x + 38}Q{x * 0.8 + 40} 52 0 24Z", SAFFRON) for x in (19, 95, 171)
    )
    canopy = path(roof, volume(CRIMSON)) + clipped(both_sides(gores) + path(roof, buti(scale=0.6)), roof)
    canopy += line(roof, GOLD_TRIM, 5) + place(rosette(), 0, 30, 0.8)
    scallop = path("M-20 0C-20 30 20 30 20 0Z", volume(CRIMSON), GOLD_TRIM, 3) + place(gem(4, JADE), 0, 12)
    beam = along("M-260 102H260", scallop, 40) + rect(-286, 82, 572, 22, GOLD_PAINT, GOLD_LINE, 2, r=10)
    beam += along("M-270 93H270", gem(5), 20)
    strings = "".join(
        place(bell(), x, end + 6, 0.75) + strewn(f"M{x} {end}V108", MARIGOLDS, 0.36, 16)
        for x, end in ((168, 160), (194, 206), (274, 260))
    )
    post = shaft(102, 42, GOLD_TUBE, GOLD_LINE) + plinth()
    for i, y in enumerate(range(136, 500, 56)):
        post += strewn(f"M{POST - 18} {y}Q{POST} {y + 22} {POST + 18} {y + 26}", [MARIGOLDS[i % 2 * 2]], 0.36, 13)
    side = curtain("#ff86a8", 102, 150) + post + strings
    return both_sides(side) + canopy + both_sides(place(kalash(), 258, 83, 0.85)) + beam


def rose_arbour():
    arch = f"M{POST} 540V250C{POST} 110 140 62 0 62"
    roses = (rose(ROSE), rose("#ffd9e2"), rose(CRIMSON), rose(PINK), rose("#fff1d8"))
    hanging = "".join(
        place(wisteria("#b487ee", length), x, y)
        for x, y, length in ((16, 92, 50), (48, 90, 36), (122, 104, 46), (152, 120, 66), (180, 146, 90))
    )
    leaves = line(arch, "#1d6b44", 52) + greenery(arch, 1.15, 11)
    flowers = strewn(arch, (jasmine(),), 0.36, 13, 36, 2) + strewn(arch, roses, 0.62, 27, 24, 3)
    flowers += strewn(arch, roses[::-1], 0.86, 62, 9, 4)
    planter = solid(f"M{POST - 42} 506H{POST + 42}L{POST + 32} {GATE_FOOT}H{POST - 32}Z", IVORY, tube, 2)
    crown = place(posy((rose(CRIMSON), lily())), 0, 62, 0.95)
    return both_sides(hanging + leaves + flowers + planter + collar(500, 92)) + crown


def cusped(points):
    """Path commands for a chain of lobes through the points, each bulging to the left of the way."""
    return "".join(
        f"Q{(x0 + x1) / 2 - (y1 - y0) * 0.45} {(y0 + y1) / 2 + (x1 - x0) * 0.45} {x1} {y1}"
        for (x0, y0), (x1, y1) in zip(points, points[1:])
    )


def palace_arch():
    marble, edge = linear(WHITE, "#ffeee6", "#f2cfc6", end=(1, 1)), "#c08f88"
    lobes = "M204 310" + cusped([(204, 310), (204, 250), (188, 194), (146, 152), (78, 134)]) + "Q50 114 0 114"
    spandrel = lobes + "V92H276V310Z"
    vine = "M140 124Q190 132 208 168Q238 210 240 280"
    inlay = line(vine, GOLD, 2) + greenery(vine, 0.32, 24, GOLD)
    inlay += along(vine, place(jasmine(IVORY, ROSE), scale=0.34), 46)
    tiles = path(spandrel, volume("#3aa7c9")) + path(spandrel, jali(WHITE, 0.35, 0.4))
    frame = path("M0 98H276V310H262V110H0Z", marble, edge, 2)
    wall = tiles + frame + inlay + place(rosette(), 236, 136, 0.65)
    wall += line(lobes, GOLD_LINE, 13) + line(lobes, GOLD, 10) + along(lobes, circle(0, 0, 2.2, CRIMSON), 10)
    niche = path(pointed_arch(21, 84), volume("#f08fa4"), GOLD_TRIM, 3)
    niche += path(pointed_arch(21, 84), jali(WHITE, 0.9, 0.3))
    pier = shaft(310, 70, marble, edge) + place(niche, POST, 420) + place(niche, POST, 512)
    pier += collar(304, 88, height=18) + plinth(marble, edge, 96)
    cap = dome(ball("#ffb3c2"), "#c2607c")
    kiosk = rect(-30, -30, 60, 30, marble, edge, 2) + along("M-18 0H18", path(pointed_arch(6, 24), "#c2607c"), 18)
    kiosk += place(cap, 0, -34, (0.72, 0.42))
    merlons = along("M-190 84H190", path(pointed_arch(9, 22), marble, edge, 1.5), 20)
    cornice = rect(-292, 82, 584, 18, marble, edge, 2, r=6) + along("M-280 91H280", gem(4.5, ROSE), 20)
    domes = place(cap, 0, 78, (1.25, 0.66)) + both_sides(place(kiosk, POST, 84) + place(cap, 116, 76, 0.46))
    return both_sides(wall + pier) + merlons + domes + cornice


def peacock():
    """Perches on the origin and looks left."""
    body = "M-44-72C-40-90-18-90-17-72C-16-60-24-50-14-42C10-48 40-30 52-2C20 10-40 8-40-32C-40-48-30-58-33-67Z"
    crest = "".join(
        place(line("M0 0V-15", TEAL, 1.4) + circle(0, -17, 3.4, AQUA, TEAL, 1), -28, -83, 1, turn)
        for turn in (-20, 10, 40)
    )
    wing = solid("M-16-28C4-44 36-28 50-2C24 4-12-2-16-28Z", JADE, width=1.6)
    wing += line("M-4-26Q14-26 30-12M-4-18Q12-12 26-6M10-32Q30-24 40-8", GOLD, 2)
    face = path("M-42-77L-57-70L-41-68Z", GOLD, GOLD_LINE, 1) + ellipse(-33, -75, 6, 3.6, WHITE)
    face += circle(-34, -75, 2.4, TEAL)
    return crest + solid(body, BLUE, width=2) + gleam("M-33-44Q-38-26-26-14", 4) + wing + face


def peacock_gate():
    arch = f"M{POST - 12} 330C{POST + 4} 130 150 90 0 96"
    outer = "M268 330C288 170 230 76 104 62"
    feathers = "".join(place(peacock_eye(), x, y, 0.92, heading + 90) for x, y, heading in stations(outer, 42))
    inner = "M246 318C262 170 206 96 76 84"
    feathers += "".join(place(peacock_eye(), x, y, 0.66, heading + 90) for x, y, heading in stations(inner, 34))
    band = f"M{POST - 26} 330C{POST - 10} 140 150 102 0 108"
    rim = line(band, GOLD_LINE, 27) + line(band, GOLD, 24) + line(band, darker(BLUE, 0.2), 15)
    rim += along(band, gem(4.5, AQUA), 17)
    drops = along(arch, line("M0 22V44", GOLD_TRIM, 1.6) + place(gem(5, AQUA), 0, 48), 30, follow=False)
    scales = "".join(place(peacock_eye(), POST, y, 0.5) for y in range(372, 520, 42))
    post = shaft(330, 58, tube(BLUE), outline(BLUE)) + scales + collar(322, 92, height=22) + plinth()
    bird = place(peacock(), 58, 96, 0.86)
    return both_sides(drops + feathers + rim + post + bird) + place(rosette(AQUA), 0, 106, 0.8)


def banana_leaf():
    """Grows up from the origin and bends to the right."""
    d = "M0 0C-34-60-10-150 96-160C84-140 88-132 70-120L56-124L62-110C40-84 30-40 0 0Z"
    veins = "M4-60L-10-78M12-86L0-108M26-110L18-132M48-134L46-150M4-56L26-58M14-84L40-86M28-110L50-106"
    return motif(
        solid(d, "#4cb848", width=2) + line(veins, "#2a8a3a", 1.4) + line("M0 0C-4-70 20-130 92-158", "#d6f29a", 3)
    )


def banana_gate():
    stem = shaft(210, 44, tube("#a5d25a"), "#4f8a2a")
    stem += line("".join(f"M{POST - 21} {y}q21 8 42 40" for y in (240, 330, 420)), "#6aa838", 2)
    stem += "".join(collar(y, 50, volume(CRIMSON), GOLD_TRIM, 12) for y in (300, 390, 480))
    spread = ((0.7, 40), ((-0.62, 0.66), -44), ((0.9, 1.1), 8), ((-0.9, 1.1), -10), ((0.6, 1.2), -12))
    fronds = "".join(place(banana_leaf(), POST, 232, scale, turn) for scale, turn in spread)
    pot = solid(f"M{POST - 26} {GATE_FOOT}C{POST - 60} 530 {POST - 44} 506 {POST - 28} 502H{POST + 28}"
                f"C{POST + 44} 506 {POST + 60} 530 {POST + 26} {GATE_FOOT}Z", "#d9703a", ball, 2) + collar(494, 68)
    beam = "M-236 132Q0 52 236 132"
    weave = line(beam, "#9a6a24", 44) + line(beam, "#f0cf7c", 40)
    weave += along(beam, solid("M-13 0L0-16L13 0L0 16Z", "#4cb848", width=1.2) + circle(0, 0, 3.5, CRIMSON), 27)
    toran = along("M-220 146Q0 74 220 146", place(leaf("#4cb848"), scale=0.8, turn=180), 21, follow=False)
    edges = strewn("M-230 110Q0 32 230 110", (jasmine(), jasmine(), ORANGE_MARIGOLD), 0.34, 15)
    edges += strewn("M-226 150Q0 74 226 150", (YELLOW_MARIGOLD,), 0.3, 14)
    buds = "".join(
        pearls(f"M{x} 140V{end}", 4) + place(lotus(), x, end + 16, 0.55, 180) for x, end in ((140, 186), (180, 236))
    )
    knot = place(posy((ORANGE_MARIGOLD, YELLOW_MARIGOLD)), POST, 232, 0.7)
    return both_sides(fronds + stem + pot + buds + knot) + toran + weave + edges + place(kalash(), 0, 82, 0.92)


def dove():
    """Flies to the left, about 110 long."""
    paint, edge = linear(WHITE, "#e4e6f8"), "#8f96c4"
    wing = "M-12-4C-22-30 2-52 40-62Q42-52 32-46Q40-40 28-33Q34-25 21-21Q24-10 10-2Z"
    body = "M-42-12C-38-28-20-26-15-12C0-2 24 4 56-2Q62 4 54 8Q62 14 52 18Q56 26 44 26L24 17C-10 32-36 18-37-5Z"
    face = path("M-41-15L-52-9L-39-7Z", SAFFRON, GOLD_LINE, 1) + circle(-32, -14, 2.2, "#3a2040")
    far_wing = place(path(wing, "#dfe2f6", edge, 1.8), -8, -4, 0.85, -32)
    return far_wing + path(body, paint, edge, 1.8) + place(path(wing, paint, edge, 1.8), 2, 8) + face


def heart_gate():
    heart = "M0 150C20 60 140 30 220 92C318 170 282 330 206 430C182 464 160 494 148 524"
    stand = shaft(380, 14, GOLD_TUBE, GOLD_LINE) + plinth(width=60)
    frame = line(heart, GOLD_LINE, 66) + line(heart, GOLD, 63) + line(heart, IVORY, 54) + line(heart, "#8a0f36", 44)
    frame += strewn(heart, (rose(CRIMSON), rose("#e8244f")), 0.46, 9, 12, 5)
    frame += strewn(heart, (jasmine(),), 0.2, 24, 17, 6)
    charm = solid("M0 16C-30-4-14-24 0-10C14-24 30-4 0 16Z", ROSE, ball, 1.5)
    charms = "".join(
        pearls(f"M{x} 90V{end}", 2.6) + place(charm, x, end + 10, 0.85)
        for x, end in ((112, 136), (152, 162), (192, 204))
    )
    bow = solid("M0 0C-10 30-22 44-20 78L-6 68L4 80C0 50 8 30 0 0Z", PINK, width=1.6)
    bow = both_sides(place(bow, turn=18) + solid("M0 0C-20-34-56-30-52-2C-50 22-20 16 0 0Z", PINK, width=1.6))
    knot = place(bow + place(rosette(), scale=0.45), 274, 250, 0.9)
    half = clipped(frame, "M0 0H400V600H0Z")
    jewel = place(charm, 0, 122, 1.9) + place(sparkle(8), -12, 106)
    return both_sides(stand + charms + half + knot + place(dove(), 54, 62, 0.92)) + jewel


def lantern(colour):
    """Hangs from the origin, 66 long."""
    glow = circle(0, 34, 42, radial((0, "#fff3a8", 0.85), (1, "#fff3a8", 0)))
    glass = path("M-11 16L-19 34L-10 52H10L19 34L11 16Z", radial("#fffbd8", colour), GOLD_LINE, 1.6)
    bars = line("M-4 16L-7 34L-4 52M4 16L7 34L4 52M-19 34H19", GOLD_LINE, 1.1)
    caps = path("M-13 17Q-10 5 0 0Q10 5 13 17ZM-11 52H11Q6 60 0 67Q-6 60-11 52Z", GOLD_PAINT, GOLD_LINE, 1.3)
    return motif(glow + glass + bars + caps)


def lantern_gate():
    colour = darker(VIOLET, 0.15)
    ogee = f"M{POST} 350C{POST + 56} 250 270 124 140 94C76 80 28 76 0 48"
    band = line(ogee, GOLD_LINE, 58) + line(ogee, GOLD, 54) + line(ogee, colour, 44)
    band += along(ogee, place(paisley(ROSE), scale=0.5, turn=90), 40)
    star = circle(0, 0, 12, radial((0, "#fffbd8", 0.9), (1, "#fff3a8", 0))) + circle(0, 0, 4, "#fffbd8", GOLD_TRIM, 1)
    lights = along(f"M{POST + 26} 356C{POST + 86} 240 290 96 146 65C86 53 44 52 22 32", star, 20)
    lanterns = "".join(
        line(f"M{x} {top}V{end}", GOLD_LINE, 2) + place(lantern(glass), x, end, 0.95)
        for x, top, end, glass in ((0, 70, 104, SAFFRON), (168, 110, 146, AQUA), (210, 140, 214, ROSE))
    )
    post = shaft(350, 56, tube(colour), outline(colour)) + shaft(350, 56, jali(GOLD, 0.9, 0.44))
    post += beaded_border(f"M{POST - 34} 352H{POST + 34}", 20) + plinth()
    veil = faded(curtain("#d9c2ff", 144, 190, 400), 0.85)
    return both_sides(veil + lanterns + band + lights + post) + place(rosette(VIOLET), 0, 52, 1.35)


DESIGNS = (palace_arch, rose_arbour, peacock_gate, marigold_mandap, banana_gate, heart_gate, lantern_gate)


def standing(gate):
    footing = blurred(both_sides(ellipse(POST, GATE_FOOT - 2, 52, 7, "#6a4020", opacity=0.4)), 3)
    return footing + shadowed(gate, 3, 3, 0.28)

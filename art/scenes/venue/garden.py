"""The palace garden at sunset, with its terrace and the couple's seat."""

import math
import random

from kit.colours import CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, IVORY, PINK, WHITE, darker, lighter, volume
from kit.curves import along, stations
from kit.ornaments import buti, inner_shade, pearls, rosette, solid
from kit.svg import blurred, both_sides, circle, clipped, ellipse, faded, line, linear, motif, path, place, radial, rect

from .blooms import ORANGE_MARIGOLD, YELLOW_MARIGOLD, greenery, jasmine, posy, rose, strewn
from .ground import STAIR, STEPS_FOOT, Floor, in_perspective, on_aisle

STONE, STONE_LINE = "#f7e3cb", "#cfa888"
LAWN = "#7cc276"


def sky():
    wash = rect(-400, 0, 800, 480, linear("#6fc3dd", (0.22, "#b9e2e6"), (0.42, "#ffedd2"), (0.7, "#ffd2ae"), "#ffb49e"))
    sun = circle(0, 330, 300, radial((0, "#fffbe0", 0.9), (1, "#fffbe0", 0)))
    cloud = path("M-70 12C-78-6-54-14-42-8C-38-32 0-36 10-14C26-26 52-16 50-2C72-6 80 8 72 12Z", WHITE)
    clouds = "".join(place(cloud, *spot) for spot in ((-250, 70, 1.2), (270, 110, 1), (-95, 215, 0.7), (120, 180, 0.6)))
    return wash + sun + blurred(faded(clouds, 0.75), 1.5)


def dome(fill, edge):
    """An onion dome, 100 wide, that stands on the origin."""
    bulb = path("M-40 0C-66-34-34-62-12-76Q-2-83 0-92Q2-83 12-76C34-62 66-34 40 0Z", fill, edge, 2)
    ribs = line("M-20 0C-36-36-14-62-2-84M20 0C36-36 14-62 2-84M0 0V-84", edge, 1.4, opacity=0.5)
    finial = line("M0-90V-114", GOLD_TRIM, 3) + circle(0, -98, 5, GOLD_TRIM)
    return motif(finial + bulb + ribs + rect(-46, -3, 92, 9, fill, edge, 2, r=4))


def pointed_arch(half, height):
    """The outline of a doorway that stands on the origin."""
    spring = -height + 1.3 * half
    side = f"{spring - 0.8 * half} "
    return (
        f"M{-half} 0V{spring}C{-half} {side}{-0.3 * half} {spring - 0.9 * half} 0 {-height}"
        f"C{0.3 * half} {spring - 0.9 * half} {half} {side}{half} {spring}V0Z"
    )


def palace():
    """Far off and pale, so that faces stand out against it."""
    wall, edge, dark = linear("#ffeedd", "#f8cdb8", end=(0.6, 1)), "#e6b09e", "#e5ac9f"
    opening = path(pointed_arch(5, 19), dark)
    kiosk = rect(-14, -20, 28, 20, wall, edge, 1) + both_sides(place(opening, 6, 0, 0.85))
    kiosk += place(dome(wall, edge), 0, -22, (0.36, 0.22))
    balcony = rect(-11, -24, 22, 24, wall, edge, 1) + place(opening, 0, -3) + path("M-13 0H13L0 10Z", wall, edge, 1)
    balcony += path("M-14-22Q0-42 14-22Q0-28-14-22Z", "#fbd9a8", edge, 1)
    drawing = ""
    for half, top in ((42, -148), (98, -108), (170, -68)):
        drawing += both_sides(place(kiosk, half - 15, top)) + rect(-half, top, 2 * half, -top, wall, edge, 1.2)
        drawing += along(f"M{16 - half} {top + 36}H{half - 16}", balcony, 27)
        drawing += rect(-half - 4, top - 2, 2 * half + 8, 4, "#fff6ea", edge, 1, r=2)
    pennant = line("M0-176V-204", edge, 1.5) + path("M0-204Q12-204 22-197Q10-197 0-191Z", "#f7a8bc")
    hills = path("M-400 0V-70Q-300-150-190-96Q-90-60 0-80Q130-140 240-84Q330-120 400-90V0Z", "#d9c8dc", opacity=0.6)
    return place(hills + pennant + place(kiosk, 0, -148, (0.95, 1)) + drawing, 0, 446)


def bush(rx, ry, colour, blossom=None, seed=0):
    """A mass of leaves around the origin, lit from the upper left."""
    chance = random.Random(seed)
    body = ellipse(0, 0, rx, ry, darker(colour, 0.22))
    shades = [darker(colour, 0.2), darker(colour, 0.08), colour, lighter(colour, 0.14), lighter(colour, 0.28)]
    sprig = "M0 6C-14 4-16-6-14-8Q-7-8-4-4Q-5-12 0-15Q5-12 4-4Q7-8 14-8C16-6 14 4 0 6Z"
    sprigs = [motif(path(sprig, shade, darker(shade, 0.1), 0.8)) for shade in shades]
    count = round(rx * ry / 26)
    flowers = ""
    for i in range(count, 0, -1):
        reach, angle = math.sqrt(i / count), 2.4 * i
        x, y = reach * math.cos(angle), reach * math.sin(angle)
        light = min(4, max(0, round(2 - 0.9 * x - 1.6 * y + chance.uniform(-0.7, 0.7))))
        body += place(sprigs[light], x * rx, y * ry, chance.uniform(0.8, 1.15), math.degrees(angle) + 90)
        if blossom and i % 6 == 0:
            flowers += place(blossom, x * rx, y * ry, chance.uniform(0.15, 0.24), i * 31)
    return motif(body + flowers)


def trees():
    d = (
        "M326 470C344 430 346 400 338 366C330 340 312 322 290 296L300 288C314 306 326 316 334 326L332 280H342"
        "C344 310 346 330 352 346C356 320 366 296 382 274L392 284C372 316 364 350 366 390C366 420 368 446 380 470Z"
    )
    bark = line("M344 450Q354 410 347 372M358 444Q354 420 358 392M338 346Q328 328 314 314M358 356Q362 326 372 306",
                "#7d583e", 1.4, opacity=0.55)
    leaf_shade = clipped(rect(280, 270, 120, 80, linear((0.4, "#3f4a30", 0.55), (1, "#3f4a30", 0))), d)
    trunk = solid(d, "#b8906e", width=1.5) + inner_shade(d, "#6f4a34", 5) + bark + leaf_shade
    behind, crown = bush(66, 44, "#6bb592", seed=1), bush(58, 36, "#83c898", jasmine("#ffc2d6", PINK), 7)
    crowns = "".join(place(behind, x, y) for x, y in ((380, 200), (312, 250), (392, 268)))
    crowns += "".join(place(crown, *spot) for spot in ((366, 168), (318, 216), (384, 238), (288, 282, 0.85)))
    far = bush(60, 44, "#b2d9b4", seed=2)
    return "".join(place(far, x, y) for x, y in ((225, 420), (305, 405), (385, 412))) + trunk + crowns


def balustrade():
    post = path("M-4 0C-11-10-7-18-3-24V-32H3V-24C7-18 11-10 4 0Z", volume(STONE), STONE_LINE, 1.2)
    rails = "".join(rect(-400, y, 800, 9, volume("#fff4e4"), STONE_LINE, 1.2) for y in (452, 490))
    return along("M-396 492H396", post, 18) + rails


def terrace():
    face, tread = linear("#c99a78", "#e4bf9f"), linear("#f3dcc2", "#fffaf0")
    flower = place(jasmine(IVORY, GOLD_TRIM), scale=0.13)
    drawing = blurred(rect(-326, STEPS_FOOT - 8, 652, 14, "#4a3a2a", opacity=0.4), 4)
    drawing += path("M-262 500H262L306 575H-306Z", linear("#e2c2a4", "#fff7ea"), STONE_LINE, 1.5)
    joints = "".join(f"M{44 * i} 500L{51 * i} 575" for i in range(-5, 6)) + "M-273 520H273M-288 545H288"
    drawing += line(joints, STONE_LINE, 1, opacity=0.6) + path("M-306 587H306L322 595H-322Z", tread, STONE_LINE, 1.5)
    for half, (foot, top, _) in zip((322, 306), STAIR[::2]):
        drawing += rect(-half, top, 2 * half, foot - top, face, STONE_LINE, 1.5)
        drawing += along(f"M{14 - half} {top + 7}H{half - 14}", flower, 22)
        drawing += line(f"M{-half} {top}H{half}", IVORY, 2.5)
    return drawing


def lawn():
    floor, chance = Floor(in_perspective), random.Random(4)
    grass = rect(-400, 470, 800, 560, linear("#a4d68a", LAWN, "#58ab68"))
    grass += "".join(floor.strip(-900, 900, WHITE, v, v + 70, opacity=0.08) for v in range(0, 1300, 140))
    tuft = motif(line("M-6 0Q-7-6-11-9M0 0V-12M5 0Q6-6 10-9", "#3f9458", 1.6, opacity=0.6))
    for _ in range(150):
        x, y = chance.uniform(-390, 390), chance.uniform(520, 1024)
        grass += place(tuft if chance.random() < 0.75 else place(jasmine(), scale=(0.17, 0.13)), x, y, y / 850)
    return grass


def paving():
    """Wide enough for both pairs of pillars to stand on."""
    floor = Floor(in_perspective)
    drawing = floor.strip(-262, 262, "#ecc9a8", stroke=STONE_LINE, width=2)
    for row, v in enumerate(range(-20, 670, 46)):
        for column, u in enumerate(range(-250, 250, 50)):
            tone = STONE if (row + column) % 2 else "#f3d3bb"
            drawing += floor.strip(u, u + 50, tone, v, v + 46, stroke="#e2bd9e", width=1.2)
            if (row + column) % 2:
                drawing += floor.stamp(faded(jasmine("#f0c0ac", "#f0c0ac"), 0.45), u + 25, v + 23, 0.36)
    return drawing


def oil_lamp():
    glow = circle(0, -20, 30, radial((0, "#fff3a8", 0.9), (1, "#fff3a8", 0)))
    flame = path("M0-36C9-24 8-13 0-11C-8-13-9-24 0-36Z", linear("#ff9a1f", "#fff3a8"), "#f07d12", 1)
    bowl = solid("M-21-12Q0-6 21-12C19 6-19 6-21-12Z", "#d9703a", width=1.5) + line("M-14-5Q0 1 14-5", GOLD, 2)
    return motif(ellipse(2, 1, 19, 4, "#6a4020", opacity=0.25) + glow + flame + bowl)


def aisle_lamps():
    return "".join(
        place(oil_lamp(), x, y, y / 1000) for x, y in (in_perspective(166, v) for v in (500, 380, 280, 195))
    )


def flower_beds():
    far = bush(46, 24, "#8cc994", seed=5)
    return place(far, 352, 516) + place(bush(70, 44, "#3f9c66", rose("#ff7fa6"), 6), 392, 1012, 1.25)


def fairy_lights():
    wire = "M400 20Q300 110 150-6"
    bulb = circle(0, 6, 13, radial((0, "#fff8c0", 0.9), (1, "#fff8c0", 0))) + circle(0, 6, 4.5, "#fff3a8", GOLD_TRIM, 1)
    return line(wire, "#8a7a6a", 1.3) + along(wire, bulb, 26, follow=False)


def garden():
    hedge = "".join(place(bush(54, 26, "#6fb98a", seed=3), x, y) for x, y, _ in stations("M-380 455H380", 76))
    return on_aisle(
        sky() + palace() + lawn() + both_sides(trees()) + hedge + balustrade() + paving() + terrace()
        + both_sides(flower_beds() + aisle_lamps() + fairy_lights())
    )


def love_seat():
    """Stands on the terrace, between the far pillars."""
    back = "M-92 520C-112 470-88 440-56 448C-44 424-16 426 0 414C16 426 44 424 56 448C88 440 112 470 92 520Z"
    buttons = "".join(
        circle(x, y, 2.4, GOLD) for y, xs in ((452, (-16, 16)), (470, (-64, -32, 0, 32, 64)), (488, (-48, -16, 16, 48)))
        for x in xs
    )
    velvet = path(back, volume("#e0356a")) + inner_shade(back, "#7a0c30", 10) + buttons
    frame = line(back, GOLD_LINE, 12) + line(back, GOLD, 9) + pearls(back, 2.2) + place(rosette(), 0, 412, 0.5)
    leg = path("M78 538C92 546 80 554 92 562H102C98 552 108 546 104 536Z", GOLD_PAINT, GOLD_LINE, 1.5)
    arm = path("M84 536V504C82 482 114 480 114 500C114 510 104 512 106 536Z", GOLD_PAINT, GOLD_LINE, 1.5)
    arm += place(rosette(), 99, 498, 0.33)
    pillow = "M-19-17Q0-22 19-17Q23 0 19 17Q0 22-19 17Q-23 0-19-17Z"
    pillow = place(solid(pillow, IVORY, width=1.2) + path(pillow, buti(CRIMSON, 0.4)), 62, 499, 0.95, 14)
    seat = rect(-90, 512, 180, 22, volume("#ee4d7c"), darker(CRIMSON), 1.5, r=10)
    seat += rect(-104, 531, 208, 11, GOLD_PAINT, GOLD_LINE, 1.5, r=5)
    swag = strewn("M0 538Q42 566 86 538", (ORANGE_MARIGOLD, YELLOW_MARIGOLD), 0.22, 10)
    sprays = greenery("M22 420Q56 426 84 446", 0.36, 10)
    sprays += strewn("M26 420Q56 426 84 446", (rose(PINK), jasmine()), 0.32, 15)
    shadow = blurred(path("M-92 538H96L112 565H-106Z", "#3a0a1c", opacity=0.55), 3)
    knot = place(posy((rose(PINK), jasmine())), 0, 538, 0.32)
    return on_aisle(
        shadow + velvet + frame + both_sides(leg + sprays) + seat + both_sides(pillow + arm + swag) + knot
    )

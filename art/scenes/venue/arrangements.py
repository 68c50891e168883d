"""The urn and what goes into it: a tall fan behind, a mound of blooms, and trails that spill over the rim.

Any three go together. They are drawn at the popup's size; the venue shows them at 0.3 and less.
"""

import math

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_TUBE, IVORY, PINK, ROSE, SAFFRON, VIOLET, WHITE,
    ball, darker, lighter, outline,
)
from kit.curves import along, stations
from kit.ornaments import gem, gleam, pearls, solid
from kit.svg import both_sides, circle, ellipse, line, linear, motif, path, place, shadowed

from .blooms import (
    FOLIAGE, ORANGE_MARIGOLD, YELLOW_MARIGOLD, greenery, hibiscus, jasmine, leaf, lily, lotus, orchid, peacock_eye,
    rose, strewn, sunflower, wisteria,
)
from .gates import bell

RIM = 90


def urn():
    foot = path("M-26 160C-24 182-50 186-74 192V202H74V192C50 186 24 182 26 160Z", GOLD_TUBE, GOLD_LINE, 4)
    bowl = path("M-132 92C-126 150-60 172 0 172C60 172 126 150 132 92Z", GOLD_TUBE, GOLD_LINE, 4)
    flutes = both_sides(line("M20 128Q18 152 12 170M58 126Q50 152 34 167M96 120Q82 148 58 162", GOLD_LINE, 2.5))
    band = line("M-122 110Q0 134 122 110", CRIMSON, 17) + along("M-110 112Q0 133 110 112", gem(6, IVORY), 22)
    lip = path("M-142 84Q0 104 142 84Q148 94 138 100Q0 122-138 100Q-148 94-142 84Z", GOLD_TUBE, GOLD_LINE, 4)
    leaves = "".join(
        place(leaf(shade), turn * 1.1, RIM + 8, size, turn)
        for shade, size, turns in (
            (darker(FOLIAGE, 0.15), 2.3, (-68, 68, -46, 46, -23, 23, 0)),
            (lighter(FOLIAGE, 0.1), 1.6, (-80, 80, -56, 56, -34, 34, -11, 11)),
        )
        for turn in turns
    )
    buds = strewn("M-112 62Q0-4 112 62", (jasmine(),), 0.55, 48, 6)
    return leaves + buds + foot + bowl + flutes + band + lip + gleam("M-104 132Q-88 152-62 158", 5)


def fan(stem, turns=(-54, 54, -36, 36, -18, 18, 0)):
    """Stems, 320 long, spread out of the urn; the outer ones are shorter."""
    one = motif(stem)
    return "".join(place(one, turn * 0.5, RIM + 14, 1 - abs(turn) / 270, turn) for turn in turns)


def stalk(length, colour=FOLIAGE):
    return line(f"M0 0V{-length}", darker(colour, 0.15), 5)


def tulips():
    def tulip(colour, length):
        side = solid("M0 4C-34 2-38-40-27-66C-6-54 12-26 0 4Z", colour, width=2)
        cup = solid("M0 0C-26-20-20-56 0-72C20-56 26-20 0 0Z", darker(colour, 0.12), width=2) + both_sides(side)
        blades = both_sides(place(leaf(), 0, -30, (1.1, length / 66), 7))
        return stalk(length) + blades + place(cup + gleam("M-22-42Q-22-22-13-12", 4), 0, -length)

    return fan(tulip("#ff5c8a", 252)) + fan(tulip("#ffd23c", 190), (-48, 48, -29, 29, -10, 10))


def peacock_feathers():
    barbs = "".join(both_sides(line(f"M0 {-y}Q14 {-y - 10} 24 {-y - 36}", "#1fa37f", 3.5)) for y in range(70, 240, 10))
    return fan(barbs + stalk(250, GOLD) + place(peacock_eye(), 0, -262, 1.36))


def spike(flower, sizes, step):
    """A stem of flowers that dwindle to its tip."""
    blades = both_sides(place(leaf(), 0, -40, (0.8, 2.6), 9))
    florets, y = "", -308
    for i, size in enumerate(sizes):
        florets += place(flower, (-1) ** i * 13 * size, y, size, 40 * i)
        y += step * size
    return stalk(310) + blades + florets


def gladioli():
    return fan(spike(hibiscus("#ff6a4d"), (0.3, 0.42, 0.55, 0.68, 0.8, 0.9, 0.95), 40))


def delphiniums():
    floret = jasmine("#7f8cf5", WHITE)
    cluster = place(floret, -17, 6, 0.7) + place(floret, 17, 6, 0.7) + place(floret, 0, -10, 0.75)
    return fan(spike(motif(cluster), (0.36, 0.48, 0.6, 0.7, 0.8, 0.88, 0.94, 1), 33))


def golden_plumes():
    wisp = motif(solid("M0 0C-12-16-8-38 4-56C6-36 12-18 0 0Z", "#ffd98a", width=1.2))
    plume = "".join(
        both_sides(place(wisp, 0, -y, 0.55 + 0.5 * math.sin((y - 90) / 62), 38)) + place(wisp, 0, -y, 0.8)
        for y in range(276, 110, -14)
    )
    return fan(stalk(200, GOLD) + plume)


def blossom_branches():
    wood = "M0 0C10-90-14-170 4-300M0-130Q-30-160-40-214M-2-190Q26-214 34-262"
    spots = ((4, -298), (-12, -262), (34, -262), (-40, -216), (16, -222), (-6, -186), (-30, -164), (16, -140))
    flowers = "".join(
        place(jasmine("#ff9cc0", CRIMSON), x, y, 0.6 + 0.1 * (i % 3), 25 * i) for i, (x, y) in enumerate(spots)
    )
    return fan(line(wood, "#7a4a34", 6) + flowers, (-52, 52, -26, 26, 0))


def mound(flowers, size=1.5, turning=25):
    """Ten blooms in a dome over the rim, the front ones last."""
    spots = ((-62, -40), (62, -40), (0, -62), (-128, 10), (128, 10), (-104, 62), (104, 62))
    spots += ((-46, 18), (46, 18), (0, 66))
    leaves = "".join(place(leaf(), turn * 0.9, 36 - 0.6 * (90 - abs(turn)), 2.2, turn) for turn in range(-112, 113, 32))
    blooms = "".join(
        place(flowers[i % len(flowers)], x, y, size * (0.9 if i < 7 else 1.04), turning * x / 100)
        for i, (x, y) in enumerate(spots)
    )
    return leaves + ellipse(0, 24, 130, 72, darker(FOLIAGE, 0.4)) + blooms


def roses():
    return mound((rose("#e01f4a"), rose("#e01f4a"), rose(PINK)), 1.55)


def marigolds():
    return mound((ORANGE_MARIGOLD, YELLOW_MARIGOLD, YELLOW_MARIGOLD, ORANGE_MARIGOLD), 1.55)


def lotuses():
    pad = solid("M0 0L14-30C70-26 70 30 0 30C-70 30-70-26-14-30Z", "#3fae66", width=2)
    pad += line("M0 0L-44-6M0 0L-30 20M0 0V24M0 0L30 20M0 0L44-6", "#a8e6a0", 2)
    pads = ((66, -26, 1.2, -35), (124, 66, 1.1, 20), (44, 84, 1.1, 0))
    white, pink = lotus("#ffd0e0"), lotus("#ff5c9a")
    sides = "".join(place(pad, *spot) for spot in pads) + place(white, 98, 6, 1.9, 24)
    depths = ellipse(0, 26, 120, 66, darker(FOLIAGE))
    return depths + place(pink, 0, -52, 2) + both_sides(sides) + place(pink, 0, 50, 2.3)


def lilies():
    return mound((lily(), lily("#ffe3ec", ROSE), lily(IVORY, SAFFRON)), 1.6, 70)


def sunflowers():
    return mound((sunflower(),), 1.5)


def hibiscuses():
    return mound((hibiscus("#b25cf0"), hibiscus("#ff4f9a"), hibiscus("#b25cf0")), 1.5, 60)


def jasmine_loops():
    loops = strewn("M0 104Q70 196 146 88", (jasmine(),), 0.5, 22)
    tails = "".join(
        strewn(f"M{x} {end}V84", (jasmine(),), 0.5, 22) + place(rose(CRIMSON), x, end + 18, 0.62)
        for x, end in ((150, 190), (186, 150))
    )
    return both_sides(loops + tails + place(rose(CRIMSON), 164, 80, 0.95)) + place(rose(CRIMSON), 0, 108, 0.8)


def wisteria_falls():
    falls = "".join(
        place(wisteria(VIOLET, length), x, y, 1.75) for x, y, length in ((190, 76, 66), (142, 96, 72), (84, 112, 44))
    )
    return both_sides(falls + greenery("M60 108Q140 98 196 62", 0.85, 26))


def ivy_trails():
    ivy = "M0 0C-10 8-26 0-24-14L-14-20C-14-30-6-36 0-44C6-36 14-30 14-20L24-14C26 0 10 8 0 0Z"
    ivy = motif(solid(ivy, "#6fcf5a", width=2) + line("M0-2V-32M0-4L-16-12M0-4L16-12", "#e6fbc8", 1.8))
    drawing = ""
    for vine in ("M110 84C190 60 214 120 196 190", "M50 106C120 100 140 150 126 196"):
        drawing += line(vine, "#2a7a34", 4)
        for i, (x, y, heading) in enumerate(stations(vine, 27)):
            drawing += place(ivy, x, y, 1.05 - 0.06 * i, heading + 90 + 55 * (-1) ** i)
        drawing += along(vine, circle(0, 0, 9, ball(CRIMSON), outline(CRIMSON), 1.5), 62, follow=False)
    return both_sides(drawing)


def orchid_sprays():
    spray = "M40 112C130 70 196 100 190 196"
    shades = (orchid("#d633b0"), orchid("#ffe0f4"))
    flowers = "".join(
        place(shades[i % 2], x, y, 1.35 - 0.13 * i, 14 * i) for i, (x, y, _) in enumerate(stations(spray, 66))
    )
    return both_sides(greenery(spray, 0.9, 60) + line(spray, FOLIAGE, 5) + flowers)


def bells_and_bow():
    chains = "".join(
        pearls(f"M{x} 84V{end}", 7) + place(bell(), x, end, 1.8) for x, end in ((132, 160), (186, 120))
    )
    ribbon = solid("M0 0C14 30 30 50 28 92L44 78L60 86C52 44 26 20 0 0Z", AQUA, width=2.5)
    ribbon += solid("M0 0C24-44 84-42 80-6C76 30 26 20 0 0Z", AQUA, width=2.5) + gleam("M28-18Q48-32 64-22", 5)
    swag = pearls("M0 104Q100 130 186 80", 8)
    return both_sides(chains + swag + place(ribbon, 0, 112)) + place(gem(17, ROSE), 0, 112)


def butterfly(colour):
    paint = linear(lighter(colour, 0.55), colour, end=(1, 0))
    wings = path("M2 2C22-2 40 14 30 30C18 42 4 24 2 2Z", paint, outline(colour), 2.5)
    wings += path("M2 0C8-30 40-46 48-28C52-8 28 4 2 0Z", paint, outline(colour), 2.5)
    wings += circle(34, -22, 6, WHITE) + circle(22, -11, 3.5, WHITE) + circle(21, 20, 4.5, WHITE)
    return motif(both_sides(wings + line("M1-16Q4-30 11-34", "#3a2040", 2)) + ellipse(0, 2, 4.5, 20, "#3a2040"))


def butterflies():
    daisies = "M-176 92Q0 140 176 92"
    chain = greenery(daisies, 0.75, 34) + strewn(daisies, (jasmine("#9fd8ff"), jasmine()), 0.68, 36, 5)
    flight = ((BLUE, -168, -34, 1.1, -28), (SAFFRON, 160, -62, 1, 24))
    flight += ((ROSE, 160, 160, 0.95, 30), (GOLD, -150, 168, 0.85, -20))
    return chain + "".join(place(butterfly(colour), *spot) for colour, *spot in flight)


CATEGORIES = (
    (tulips, peacock_feathers, gladioli, delphiniums, golden_plumes, blossom_branches),
    (roses, marigolds, lotuses, lilies, sunflowers, hibiscuses),
    (jasmine_loops, wisteria_falls, orchid_sprays, ivy_trails, bells_and_bow, butterflies),
)


def layer(design):
    """Its shadow parts it from the layers behind."""
    return shadowed(design(), 3, 3, 0.3)

"""What he wears on his head, in portrait space."""

from kit.colours import GOLD, HAIR, HAIR_LINE, IVORY, WHITE, darker, lighter, outline, volume
from kit.curves import along, smooth
from kit.ornaments import buti, pearl, pearls
from kit.svg import both_sides, clipped, line, linear, mirrored, path, place
from scenes.bride.blooms import jasmine, rose
from scenes.bride.gems import DROP, EMERALD, RUBY, SAPPHIRE, beads, cluster, dangle, feather, plate, stone
from scenes.bride.locks import between, sampled
from scenes.bride.tailoring import braid_trim

from .shading import cast_shadow, feathered

BROW_LINE = "M-206 420C-176 340-90 306 0 284C90 306 176 340 206 420"


def wrap(near, far, colours, paint=""):
    """Turns of cloth between two paths, one for each colour, each lapping over the one before."""
    a, b = sampled(near, 14), sampled(far, 14)

    def row(share):
        return [between(p, q, share / len(colours)) for p, q in zip(a, b)]

    def strip(first, last):
        low, high = row(first), row(last)
        return smooth([low[0], *low, low[-1], high[-1], *high[::-1], high[0]], closed=True)

    whole = strip(0, len(colours))
    turns = "".join(path(strip(k, k + 1), colour, outline(colour), 3.5) for k, colour in enumerate(colours))
    light = "".join(
        feathered(smooth(row(k + 0.62)[2:-2]), lighter(colour, 0.5), 12, 0.6)
        + feathered(smooth(row(k + 0.1)), darker(colour, 0.4), 13, 0.5)
        for k, colour in enumerate(colours)
    )
    return cast_shadow(whole, 9) + turns + clipped(light, whole) + path(whole, paint or "none")


def dome(d, colour, paint=""):
    shade = clipped(place(feathered(d, darker(colour, 0.5), 30, 0.5), -5, -5), d)
    return cast_shadow(d, 9) + path(d, volume(colour)) + path(d, paint or "none") + shade + line(d, outline(colour), 4)


def plume(colour=WHITE):
    """A curling feather, 200 tall."""
    d = "M0 0C-44-60-44-150 14-188C50-208 92-190 96-154C74-172 52-160 42-130C30-90 30-40 0 0Z"
    spine = "M0 0C-6-70-4-150 50-182"
    barbs = along(spine, line("M18-30L0 0L18 30", darker(colour, 0.2), 2.5), 15)
    return (
        path(d, linear(colour, darker(colour, 0.08)), darker(colour, 0.35), 3) + clipped(barbs, d)
        + line(spine, GOLD, 4)
    )


def kalgi(jewel, crest=""):
    """The jewel that holds a crest to the front of a turban."""
    spire = plate("M0 0C-40-40-22-84 10-112C4-76 40-44 0 0Z") + place(stone(14, jewel, DROP), 0, -62)
    return place(crest, 0, -20) + spire + place(stone(13, jewel, DROP), 0, 56) + cluster(48, jewel)


def _crossed(colours, paint):
    """The two wings of a safa, which cross above his brow."""
    crown = dome("M-220 260C-230 130-120 70 0 70S230 130 220 260L0 280Z", colours[0], paint)
    right = wrap("M204 440C180 350 70 300-50 270", "M226 420C310 250 190 96-40 110", colours, paint)
    left = wrap("M-204 440C-170 330 20 300 190 150", "M-226 420C-310 250-190 70 90 80", colours, paint)
    return crown + right + left


def safa(colour, stripe, jewel):
    swags = both_sides(pearls("M10 220C70 320 180 330 246 280", 9) + pearls("M10 210C80 270 170 270 244 226", 9))
    return (
        _crossed([colour, colour, stripe, colour, colour], buti(scale=1.1)) + swags
        + place(kalgi(jewel, place(plume(), scale=0.95)), 0, 200)
    )


def fanned_safa(colours, jewel):
    """Striped, with its end starched into a fan."""
    blade = "M0 0L-26-196Q0-222 26-196Z"
    lace = line("M-23-190Q0-212 23-190", GOLD, 10)
    fan = "".join(
        place(path(blade, volume(colour), outline(colour), 3) + lace, turn=14 * k - 62)
        for k, colour in enumerate([*colours, *colours][:7])
    )
    return place(fan, -90, 160) + _crossed(colours, "") + place(cluster(42, jewel), -20, 220)


def flowered_safa(colour, flower):
    posy = "".join(
        place(rose(flower), x, y, size) for x, y, size in ((196, 270, 1.2), (110, 170, 1.2), (160, 210, 1.7))
    )
    drops = "".join(place(dangle(length, pearl(11)), x, 280) for x, length in ((200, 90), (226, 130), (248, 70)))
    return _crossed([colour, lighter(colour, 0.5)] * 3, "") + place(plume("#ffe3ea"), 130, 180, 0.9, 6) + drops + posy


def pagri(colour, sash, jewel):
    """Low and twisted like rope, with a jewelled sash across it."""
    crown = dome("M-190 220C-170 60 150 30 200 220Z", colour, buti(scale=1.2))
    twist = path("M-30 62C-64 10-10-62 36-66C70-20 20 56-30 62Z", volume(colour), outline(colour), 3.5)
    base = wrap(BROW_LINE, "M-240 380C-250 240-120 190 0 180C120 190 250 240 240 380", [sash] * 2)
    rope = along("M-190 300C-140 196 140 196 190 290", twist + line("M-26 54C-50 10-8-50 30-58", GOLD, 6), 52)
    return crown + base + rope + pearls(BROW_LINE, 9) + place(kalgi(jewel, plume("#ffd9a0")), 0, 190)


def peta(colour, border):
    """A stiff silk turban crossed with gold lace."""
    d = (
        "M-204 420C-236 330-268 220-236 160C-160 80 160 80 236 160C268 220 236 330 204 420C176 340 90 310 0 300"
        "C-90 310-176 340-204 420Z"
    )
    lace = "".join(
        line(course, border, 62) + braid_trim(course, 40, border)
        for course in ("M250 380C170 260 0 200-230 130", "M-250 380C-170 260 0 200 230 130")
    )
    drops = along("M-150 338Q0 266 150 338", place(dangle(12, pearl(8))), 30, follow=False)
    return dome(d, colour) + clipped(lace, d) + line(d, outline(colour), 4) + drops + place(kalgi(RUBY), 0, 200, 1.15)


def sehra(colour, flower):
    """A turban with a veil of flower strings, parted to show his face."""
    strings = ""
    for k in range(4):
        d = f"M{130 + 30 * k} 300C{196 + 22 * k} 400 {186 + 30 * k} 600 {190 + 32 * k} {820 - 36 * k}"
        strings += (along(d, place(jasmine(), scale=0.85), 27) if k % 2 else pearls(d, 10))
        strings += place(rose(flower), 190 + 32 * k, 836 - 36 * k, 0.8)
    fringe = along("M-130 296Q0 262 130 296", dangle(28, pearl(9)), 26, follow=False)
    peaks = along(
        "M-200 274Q0 176 200 274",
        plate("M-30 10C-36-30-10-40 0-66C10-40 36-30 30 10Z") + place(stone(11, flower), 0, -20), 58
    )
    band = braid_trim("M-226 320Q0 200 226 320", 46, flower)
    return (
        _crossed([colour] * 5, "") + both_sides(strings) + fringe + peaks + band
        + place(kalgi(EMERALD, plume()), 0, 176, 0.9)
    )


def peaked(colour, lining):
    """Tall and peaked, in crisp even folds."""
    under = path("M-70 320L0 230L70 320Q0 296-70 320Z", lining, outline(lining), 3)
    near, far = "M204 470C190 370 90 310-30 240", "M222 450C300 270 170 70-30 40"
    over = mirrored(wrap("M204 470C186 350 20 290-120 110", "M222 450C300 270 170 60-20 30", [colour] * 6))
    return under + wrap(near, far, [colour] * 6) + over + place(kalgi(SAPPHIRE), 0, 170, 0.9)


def peacock_safa(colours):
    fan = "".join(place(place(feather(), 0, 30), 0, 0, 1.9, 180 + turn) for turn in (-60, 60, -30, 30, 0))
    chains = both_sides(beads("M10 220C70 320 180 330 246 280", 8))
    return _crossed(colours, "") + chains + place(kalgi(SAPPHIRE, fan), 0, 190)


def crown_turban(colour, jewel):
    crown = dome("M-214 400C-330 240-220 70 0 70S330 240 214 400L0 280Z", colour)
    gores = both_sides(pearls("M60 250C90 180 70 110 20 74", 8) + pearls("M160 290C230 210 170 110 70 80", 8))
    leaf = plate("M-40 16C-56-40-14-56 0-104C14-56 56-40 40 16Z") + place(stone(16, jewel, DROP), 0, -36)
    circlet = "M-208 392C-150 270 150 270 208 392"
    points = along("M-190 340C-120 250 120 250 190 340", leaf + place(pearl(11), 0, -108), 72)
    rim = braid_trim(circlet, 50, GOLD) + along(circlet, stone(14, jewel), 48)
    return crown + gores + place(plume(IVORY), 0, 150, 0.9) + points + rim + place(cluster(52, jewel), 0, 270)


def quiff():
    """His own hair, swept up and to one side."""
    d = (
        "M-170 450L-200 430C-226 360-230 270-186 216C-180 170-130 130-70 124C-20 92 80 84 150 110L132 124"
        "C190 134 226 180 216 230C236 290 222 370 200 430L170 450C172 390 164 340 140 300"
        "C70 322-40 310-116 278C-156 320-172 380-170 450Z"
    )
    locks = "".join(
        f"M{-126 + 30 * k} {268 + 5 * k}C{-130 + 36 * k} {170 + 13 * k} {-20 + 26 * k} {120 + 22 * k} "
        f"{110 + 14 * k} {122 + 22 * k}"
        for k in range(6)
    )
    sides = "M-140 270Q-190 290-200 370M-146 250Q-190 250-206 310M160 290Q196 320 198 380"
    sheen = feathered("M-110 200Q0 150 140 190", "#8a5460", 50, 0.6)
    strands = line(locks + sides, HAIR_LINE, 6) + place(line(locks, "#8a5460", 3.5, opacity=0.7), 12, 6)
    return path(d, linear("#4a2430", HAIR), HAIR_LINE, 4) + clipped(sheen + strands, d)

"""The pieces that his outfits are cut from, in figure space."""

from kit.colours import WHITE, darker, lighter, mix, outline
from kit.curves import along, smooth
from kit.ornaments import buti, pearls
from kit.svg import blurred, both_sides, circle, clipped, ellipse, line, linear, mirrored, path, place, rect, shadowed
from scenes.bride.dresses import lifted
from scenes.bride.gems import GILT, cluster, stone
from scenes.bride.tailoring import braid_trim, silk

from .body import hanging_hand, resting_hand

_UPPER_ARM = "C70 320 74 290 84 273Z"
HANGING_SLEEVE = (
    "M84 273C100 278 106 300 108 330C111 370 117 405 117 435C118 475 116 520 114 556Q98 563 83 557"
    "C82 520 80 475 79 440C77 410 72 380 71 350" + _UPPER_ARM
)
BENT_SLEEVE = (
    "M84 273C100 278 107 300 110 330C114 365 124 410 122 438C121 458 106 467 88 466C70 465 50 458 32 452"
    "Q30 436 39 421C54 421 70 422 82 420C78 395 72 375 71 350" + _UPPER_ARM
)
COLLAR = "M-27 233Q-14 244-2 245L0 250L2 245Q14 244 27 233L31 251Q16 265 0 265T-31 251Z"


def all_over(paint):
    return rect(-220, 220, 440, 780, paint)


def _paleness(colour):
    """0 for a full colour and 1 for white. Pale silk needs a warm shade, or it looks grey."""
    return max(0, min(bytes.fromhex(colour[1:])) - 128) / 127


def cloth(d, colour, work="", creases="", depth=16):
    """A piece of silk with its embroidery, rounded off towards its seams."""
    deep = mix(darker(colour, 0.42), "#b0501c", 0.5 * _paleness(colour))
    shade = place(line(d, deep, depth, opacity=0.42), -2, -1)
    if creases:
        shade += line(creases, deep, 4, opacity=0.55) + place(line(creases, WHITE, 3, opacity=0.2), -3, -4)
    paint = linear(colour, (0.3, lighter(colour, 0.18)), (0.6, colour), mix(colour, deep, 0.45), end=(1, 0))
    return path(d, paint) + clipped(work + blurred(shade, 2.6), d) + line(d, outline(colour), 1.3)


def coat_shape(hem, half):
    """From the shoulders to a hem that is `half` wide on either side."""
    return (
        f"M-28 248C-42 260-70 263-86 274C-90 296-78 330-74 350C-70 400-62 430-63 465C-65 505-72 530{-half} {hem}"
        f"Q0 {hem + 20} {half} {hem}C72 530 65 505 63 465C62 430 70 400 74 350C78 330 90 296 86 274"
        "C70 263 42 260 28 248Q0 266-28 248Z"
    )


def coat(colour, hem, half, work=""):
    creases = "M-64 440Q-48 452-34 452M-64 470Q-50 474-40 484M64 480Q50 484 42 494"
    if hem > 640:
        creases += f"M-40 560L-52 {hem}M44 570L56 {hem}"
    return lifted(cloth(coat_shape(hem, half), colour, work, creases, 20))


def across(y, half=110):
    """A line that follows a hem."""
    return f"M{-half} {y - 3}Q0 {y + 23} {half} {y - 3}"


def band(d, width, colour, ornament, spacing, metal=GILT):
    """An embroidered border between two metal cords."""
    ground = line(d, metal.edge, width + 6) + line(d, metal.flat, width + 4.5) + line(d, colour, width)
    return ground + along(d, ornament, spacing, follow=False)


def buttons(d, colour, spacing=26, metal=GILT):
    return along(d, stone(3.6, colour, metal=metal), spacing, follow=False)


def vent(top, hem, colour):
    """Where the fronts of a long coat part."""
    d = f"M-15 {hem + 10}Q-4 {top + 80} 0 {top}Q4 {top + 80} 15 {hem + 10}"
    return path(d, mix(colour, "#5a2010", 0.4)) + braid_trim(d, 5, colour)


def collar(colour, metal=GILT):
    studs = both_sides(along("M6 255Q17 253 26 245", circle(0, 0, 2, metal.flat), 6.5))
    return lifted(path(COLLAR, silk(colour), metal.edge, 3.6) + line(COLLAR, metal.flat, 2.2) + studs)


def arms(colour, cuff, work="", metal=GILT):
    """Both sleeves with their hands: one hangs, and one rests on his front."""
    stud = place(cluster(20, cuff, WHITE, metal, 6), scale=0.26)
    hanging = cloth(HANGING_SLEEVE, colour, work + band("M76 546Q98 552 122 545", 17, cuff, stud, 11.5, metal),
                    "M80 428Q92 436 106 432M80 446Q92 450 102 458M82 505Q96 512 108 508", 11)
    bent = cloth(BENT_SLEEVE, colour, work + band("M52 414Q41 436 42 462", 17, cuff, stud, 12, metal),
                 "M82 420Q96 424 106 438M82 408Q94 406 106 412M78 424Q82 438 78 450", 11)
    return lifted(hanging_hand() + mirrored(hanging) + resting_hand() + bent)


def _legs(outer, inner, colour, creases, work=""):
    d = smooth([(0, 520), (0, 520), *outer, outer[-1], inner[0], *inner], closed=True)
    return both_sides(cloth(d, colour, work, creases, 11))


def churidar(colour):
    """Close-fitting, and gathered in rings above the ankle."""
    rings = "".join(f"M24 {y}Q42 {y + 9 - k % 2 * 5} 64 {y - 3 + k % 2 * 6}" for k, y in enumerate(range(850, 925, 12)))
    outer = ((56, 520), (69, 630), (68, 745), (70, 810), (62, 880), (59, 934))
    inner = ((28, 934), (24, 880), (16, 810), (14, 745), (4, 620))
    return _legs(outer, inner, colour, rings + "M24 764Q40 774 58 766")


def breeches(colour):
    """Wide at the thigh and buttoned down the calf."""
    outer = ((56, 520), (72, 590), (87, 645), (84, 690), (66, 755), (66, 812), (59, 880), (57, 928))
    inner = ((29, 928), (26, 880), (19, 810), (17, 745), (4, 620))
    fastening = buttons("M56 800L50 910", darker(colour, 0.5), 22)
    return _legs(outer, inner, colour, "M78 690Q60 730 40 744M20 640Q34 690 30 730M22 766Q40 776 60 768", fastening)


def salwar(colour):
    """Loose, in deep swags."""
    swags = "".join(
        f"M{88 - k * 3} {y}Q{66 - k * 2} {y + 86} {12 + k * 3} {y + 96}" for k, y in enumerate(range(630, 830, 38))
    )
    outer = ((56, 520), (76, 650), (90, 770), (82, 860), (60, 910), (58, 928))
    inner = ((28, 928), (25, 908), (10, 850), (4, 760), (2, 620))
    return _legs(outer, inner, colour, swags, braid_trim("M22 921Q42 927 64 921", 9, colour))


def dhoti(colour, border):
    """Wrapped round each leg, with a fan of pleats in front."""
    swags = "".join(f"M6 {600 + k * 24}Q{30 + k * 2} {y + 10} 96 {y}" for k, y in enumerate(range(690, 900, 40)))
    outer = ((56, 520), (78, 650), (92, 770), (84, 860), (64, 922))
    inner = ((24, 926), (10, 860), (4, 760), (2, 620))
    legs = _legs(
        outer, inner, colour, swags,
        band("M4 800Q16 900 40 914Q60 918 80 896", 9, border, circle(0, 0, 2, GILT.flat), 8)
    )
    pleats = ""
    for k in (-3, 3, -2, 2, -1, 1, 0):
        x, low = 11 * k, 892 - 13 * abs(k)
        d = f"M{k * 3 - 4} 600L{x - 8} {low}L{x} {low + 9}L{x + 8} {low}L{k * 3 + 4} 600Z"
        edge = rect(x - 10, low - 24, 20, 40, GILT.flat) + rect(x - 10, low - 18, 20, 14, border)
        pleats += path(d, silk(colour)) + clipped(edge, d) + line(d, outline(colour), 1)
    return legs + lifted(pleats)


def mojari(colour, jewel, curled=True, metal=GILT):
    """A pair of embroidered slippers, toes turned out."""
    ankle = path("M31 912H55L57 940L66 956L32 954Z", "#e5a87b", "#a8633f", 1.1)
    curl = "C92 958 102 958 103 948Q98 946 99 942C114 942 112 972 90 977"
    blunt = "C92 958 102 964 100 972Q98 977 90 977"
    vamp = "M29 938C34 950 46 952 52 946Q55 938 60 938C68 948 76 953 84 956"
    heel = "C66 980 50 972 34 968C24 964 25 950 29 938Z"
    d = vamp + (curl if curled else blunt) + heel
    sole = line("M29 964C48 972 66 982 92 977", "#5d3018", 4.5)
    work = all_over(buti(metal.flat, 0.24)) + ellipse(62, 950, 14, 4, lighter(colour), opacity=0.5)
    trim = braid_trim("M29 939C34 951 46 953 52 947Q55 939 60 939", 3.6, colour, metal)
    return both_sides(
        ankle + sole + cloth(d, colour, work, depth=6) + trim + place(cluster(8, jewel, metal=metal), 68, 961)
    )


def strands(count, jewel):
    """Ropes of pearls, one inside the other, with a pendant."""
    ropes = "".join(
        pearls(f"M{-30 - 2 * k} 256C{-42 - 4 * k} {316 + 19 * k} {42 + 4 * k} {316 + 19 * k} {30 + 2 * k} 256", 2.7)
        for k in range(count)
    )
    return shadowed(ropes + place(cluster(12, jewel), 0, 296 + 14.3 * count), 1, 1.5, 0.5)

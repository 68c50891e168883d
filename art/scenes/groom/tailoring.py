"""The pieces that his outfits are cut from, in figure space."""

from kit.colours import WHITE, darker, lighter, mix, outline
from kit.curves import along, polygon, smooth
from kit.ornaments import buti, pearls
from kit.svg import both_sides, circle, clipped, ellipse, group, line, linear, mirrored, path, place, rect
from scenes.bride.gems import GILT, bead, cluster, dangle, stone
from scenes.bride.locks import between, sampled
from scenes.bride.tailoring import braid_trim, silk

from .shading import cast_shadow, feathered

COLLAR = "M-27 233Q-14 244-2 245L0 250L2 245Q14 244 27 233L31 251Q16 265 0 265T-31 251Z"


def all_over(paint):
    return rect(-220, 220, 440, 780, paint)


def _paleness(colour):
    """0 for a full colour and 1 for white. Pale silk needs a warm shade, or it looks grey."""
    return max(0, min(bytes.fromhex(colour[1:])) - 128) / 127


def cloth(d, colour, work="", creases="", depth=16):
    """A piece of silk with its embroidery, rounded off towards its seams."""
    deep = mix(darker(colour, 0.42), "#d9731c", 0.9 * _paleness(colour))
    shade = place(feathered(d, deep, depth, 0.42), -2, -1)
    if creases:
        shade += feathered(creases, deep, 4, 0.3, 3) + place(feathered(creases, WHITE, 3, 0.14, 1), -3, -4)
    paint = linear(colour, (0.3, lighter(colour, 0.18)), (0.6, colour), mix(colour, deep, 0.45), end=(1, 0))
    return cast_shadow(d) + path(d, paint) + clipped(work + shade, d) + line(d, outline(colour), 1.3)


def scarf(near, far, colour, paint="none", trim=5, tassels=""):
    """A length of silk that falls in folds between two paths."""
    ribs = [(p[:2], q[:2]) for p, q in zip(sampled(near), sampled(far))]
    d = polygon([p for p, _ in ribs] + [q for _, q in reversed(ribs)])
    folds = "".join(smooth([between(p, q, share) for p, q in ribs[::2]]) for share in (0.3, 0.55, 0.8))
    end = polygon(ribs[-1])[:-1]
    fringe = along(end, dangle(11, bead(2.8, tassels)), 8, follow=False) if tassels else ""
    borders = "".join(braid_trim(edge, trim, darker(colour)) for edge in (end, near, far))
    return cloth(d, colour, path(d, paint), folds, 5) + fringe + borders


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
    return cloth(coat_shape(hem, half), colour, work, creases, 20)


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
    return cast_shadow(COLLAR) + path(COLLAR, silk(colour), metal.edge, 3.6) + line(COLLAR, metal.flat, 2.2) + studs


def arms(pose, colour, cuff, work="", metal=GILT):
    """Both sleeves with their hands. The pose is a pair of arms, from left to right."""
    stud = place(cluster(20, cuff, WHITE, metal, 6), scale=0.26)

    def sleeved(arm):
        trim = clipped(band(arm.cuff(), 15, cuff, stud, 12, metal), arm.sleeve()) if arm.hand else ""
        return arm.hand + cloth(arm.sleeve(), colour, work, arm.creases, 11) + trim

    left, right = pose
    return mirrored(sleeved(left)) + sleeved(right)


def _leg(outer, inner, colour, creases, work=""):
    hem = (outer[-1], (43, outer[-1][1] + 6), inner[0])
    d = smooth([(-4, 520), (-4, 520), *outer, *hem, *inner], closed=True)
    return cloth(d, colour, work, creases, 12)


def churidar(colour):
    """Close-fitting, and gathered in rings above the ankle."""
    rings = "".join(f"M20 {y}Q42 {y + 9 - k % 2 * 5} 68 {y - 3 + k % 2 * 6}" for k, y in enumerate(range(862, 925, 12)))
    outer = ((56, 520), (72, 630), (72, 745), (76, 810), (67, 880), (61, 937))
    inner = ((26, 937), (19, 880), (8, 810), (7, 745), (-2, 620))
    return _leg(outer, inner, colour, rings + "M20 764Q40 776 60 766")


def breeches(colour):
    """Wide at the thigh and buttoned down the calf."""
    outer = ((56, 520), (72, 590), (85, 645), (85, 690), (72, 755), (74, 812), (66, 880), (61, 935))
    inner = ((26, 935), (20, 880), (10, 810), (9, 745), (-2, 620))
    fastening = buttons("M62 800L54 910", darker(colour, 0.5), 22)
    return _leg(outer, inner, colour, "M78 690Q62 730 42 744M16 640Q30 690 26 730M18 766Q40 778 62 768", fastening)


def salwar(colour):
    """Loose, in deep swags."""
    swags = "".join(
        f"M{88 - k * 3} {y}Q{66 - k * 2} {y + 86} {12 + k * 3} {y + 96}" for k, y in enumerate(range(630, 830, 38))
    )
    outer = ((56, 520), (74, 650), (88, 770), (84, 860), (65, 910), (62, 930))
    inner = ((24, 930), (21, 908), (6, 850), (0, 760), (-2, 620))
    return _leg(outer, inner, colour, swags, braid_trim("M18 925Q42 936 68 925", 9, colour))


def dhoti(colour, border):
    """Wrapped round the leg."""
    swags = "".join(f"M6 {600 + k * 24}Q{30 + k * 2} {y + 10} 96 {y}" for k, y in enumerate(range(690, 900, 40)))
    outer = ((56, 520), (76, 650), (90, 770), (84, 860), (66, 924))
    inner = ((22, 928), (6, 860), (0, 760), (-2, 620))
    edge = band("M0 800Q14 902 40 916Q62 920 82 896", 9, border, circle(0, 0, 2, GILT.flat), 8)
    return _leg(outer, inner, colour, swags, edge)


def pleats(colour, border):
    """The fan that hangs in front of a dhoti."""
    fan = cast_shadow("M-12 600L-41 853L0 901L41 853L12 600")
    for k in (-3, 3, -2, 2, -1, 1, 0):
        x, low = 11 * k, 892 - 13 * abs(k)
        d = f"M{k * 3 - 4} 600L{x - 8} {low}L{x} {low + 9}L{x + 8} {low}L{k * 3 + 4} 600Z"
        edge = rect(x - 10, low - 24, 20, 40, GILT.flat) + rect(x - 10, low - 18, 20, 14, border)
        fan += path(d, silk(colour)) + clipped(edge, d) + line(d, outline(colour), 1)
    return place(group(fan, transform="skewX(3)"), -31)


def mojari(colour, jewel, curled=True, metal=GILT):
    """An embroidered slipper, its toe turned out."""
    ankle = path("M29 912H58L59 940L66 956L29 954Z", "#e5a87b", "#a8633f", 1.1)
    curl = "C92 958 102 958 103 948Q98 946 99 942C114 942 112 972 90 977"
    blunt = "C92 958 102 964 100 972Q98 977 90 977"
    vamp = "M29 938C34 950 46 952 52 946Q55 938 60 938C68 948 76 953 84 956"
    heel = "C66 980 50 972 34 968C24 964 25 950 29 938Z"
    d = vamp + (curl if curled else blunt) + heel
    sole = line("M29 964C48 972 66 982 92 977", "#5d3018", 4.5)
    work = all_over(buti(metal.flat, 0.24)) + ellipse(62, 950, 14, 4, lighter(colour), opacity=0.5)
    trim = braid_trim("M29 939C34 951 46 953 52 947Q55 939 60 939", 3.6, colour, metal)
    return ankle + sole + cloth(d, colour, work, depth=6) + trim + place(cluster(8, jewel, metal=metal), 68, 961)


def strands(count, jewel):
    """Ropes of pearls, one inside the other, with a pendant."""
    ropes = [
        f"M{-30 - 2 * k} 256C{-42 - 4 * k} {316 + 19 * k} {42 + 4 * k} {316 + 19 * k} {30 + 2 * k} 256"
        for k in range(count)
    ]
    pendant = place(cluster(12, jewel), 0, 296 + 14.3 * count)
    return cast_shadow("".join(ropes)) + "".join(pearls(rope, 2.7) for rope in ropes) + pendant

"""The garden's animals. Each stands on the origin and faces right."""

from kit.colours import (
    AQUA, BLUE, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, HAIR, IVORY, JADE, PINK, SAFFRON, TEAL, WHITE,
    darker, lighter,
)
from kit.curves import along, tapered
from kit.ornaments import beaded_border, buti, gem, gleam, inner_shade, pearls, rosette, solid
from kit.svg import circle, ellipse, line, linear, mirrored, motif, path, place

from .buildings import chhatri
from .plants import blossom, ground_shadow

HIDE = "#a9a6cc"


def feather():
    """Points up, 140 long."""
    vane = path("M0 0C-8-50-24-96-18-120Q0-158 18-120C24-96 8-50 0 0Z", linear("#5fd68a", JADE, TEAL), "#0b6a58", 1.5)
    eye = ellipse(0, -115, 12, 15, GOLD) + ellipse(0, -113, 8.5, 10.5, AQUA) + ellipse(0, -111, 5, 6, "#24308f")
    return motif(vane + line("M0-10V-98", "#d6f29a", 1.2) + eye)


def peacock():
    rows = ((1, range(-96, 97, 16)), (0.72, range(-88, 89, 22)))
    tail = "".join(place(feather(), 0, -52, size, turn) for size, turns in rows for turn in turns)
    legs = line("M-7-26V0M-14 2L-7 0L0 3M9-26V0M2 3L9 0L17 2", "#c9822b", 3.5)
    d = "M0-18C-36-18-34-62-14-78C-2-90-14-104-10-120C-6-138 18-136 19-120C19-110 10-108 12-96C40-66 34-18 0-18Z"
    body = solid(d, BLUE, width=2) + line("M-6-62q5 7 10 0q5 7 10 0M-2-48q5 7 10 0q5 7 10 0", AQUA, 2)
    wing = solid("M-18-70C-36-56-36-32-28-18C-14-28-10-56-18-70Z", AQUA, width=1.5)
    wings = wing + mirrored(wing, 1)
    plume = line("M0 0V-15", TEAL, 1.5) + circle(0, -17, 3.6, GOLD)
    crest = "".join(place(plume, 3, -132, 1, turn) for turn in (-32, -6, 20))
    face = solid("M17-125L31-118L17-115Z", GOLD, width=1) + ellipse(8, -122, 6, 4.5, WHITE) + circle(9, -122, 2.8, HAIR)
    return motif(tail + legs + crest + body + wings + face)


def swan():
    plume = linear(WHITE, "#dfe6f7")
    body = "M-38-30C-24-20 2-24 14-22C22-32 4-44 10-60C16-74 36-68 34-54L22-54C22-42 40-32 34-12C28 6-34 8-38-30Z"
    wing = path("M14-12C4-36-14-30-30-44C-30-14-10 0 14-12Z", plume, "#93a3c9", 1.5)
    face = solid("M32-60L44-50L28-52Z", SAFFRON, width=1) + circle(25, -60, 2, HAIR)
    return motif(ellipse(0, -2, 46, 8, "none", WHITE, 2, opacity=0.6) + path(body, plume, "#93a3c9", 1.5) + wing + face)


def _elephant_leg(x, colour):
    leg = solid("M-21-80L-17-14Q-24 0-14 0H16Q24 0 18-14L22-80Z", colour, width=2.5)
    toes = path("M-8 0q5-12 10 0M5 0q5-12 10 0", IVORY)
    return place(leg + toes + beaded_border("M-14-22H15", 8), x, 0)


def _elephant_head():
    trunk = tapered(((74, -132, 26), (102, -112, 18), (126, -122, 13), (132, -154, 10), (124, -182, 9)))
    skull = "M20-130C18-196 100-198 102-134C104-100 80-84 56-88C34-90 20-106 20-130Z"
    skin = linear(lighter(HIDE), HIDE, darker(HIDE, 0.1), start=(0, -190), end=(0, -80), absolute=True)
    shape = line(trunk + skull, darker(HIDE, 0.42), 5) + path(trunk, skin) + path(skull, skin)
    ear = "M44-158C14-186-14-160-6-124C0-96 22-84 34-102C46-116 50-140 44-158Z"
    ears = solid(ear, HIDE, width=2.5) + place(path(ear, PINK, opacity=0.7), 7, -44, 0.66)
    tusk = solid("M78-104Q92-84 114-90Q94-72 70-96Z", IVORY, width=1.5)
    eye = ellipse(73, -136, 7, 8.5, WHITE) + circle(75, -135, 5.4, HAIR) + circle(73, -138, 2, WHITE)
    cheek = ellipse(64, -116, 10, 6, PINK, opacity=0.7) + line("M66-138Q72-150 80-139M66-140L61-142", HAIR, 1.6)
    cap = path("M40-174Q80-194 102-142Q74-148 40-174Z", CRIMSON, GOLD_TRIM, 4) + place(gem(5, JADE), 78, -166)
    paint = along("M104-114Q130-116 131-158", place(blossom(), scale=0.7), 17)
    return shape + ears + tusk + cheek + eye + cap + paint + place(rosette(), 124, -196, 0.5)


def elephant():
    """About 260 by 280, with its howdah."""
    body = "M-104-104C-106-176 10-184 48-140C72-100 52-48 10-46H-56C-88-50-104-72-104-104Z"
    tail = line("M-102-116Q-120-96-114-66", darker(HIDE), 5) + ellipse(-114, -60, 5, 10, HAIR)
    far_legs = _elephant_leg(-44, darker(HIDE, 0.14)) + _elephant_leg(40, darker(HIDE, 0.14))
    legs = _elephant_leg(-72, HIDE) + _elephant_leg(14, HIDE)
    cloth = "M-78-156Q-34-176 10-162V-80Q-34-58-78-80Z"
    tassels = along("M-78-74Q-34-52 10-74", path("M0-4L5 10H-5Z", GOLD_PAINT, GOLD_LINE, 1), 14, follow=False)
    saddle = tassels + solid(cloth, CRIMSON) + path(cloth, buti(scale=0.5)) + beaded_border(cloth, 9)
    trunk = solid(body, HIDE, width=2.5) + inner_shade(body, darker(HIDE), 9) + gleam("M-96-116Q-94-136-84-144", 4)
    howdah = place(chhatri(PINK), -36, -160, 0.6)
    trappings = saddle + place(rosette(JADE), -34, -112, 0.75) + pearls("M18-100Q34-70 58-88", 4)
    return ground_shadow(120, 18) + tail + far_legs + legs + trunk + howdah + trappings + _elephant_head()

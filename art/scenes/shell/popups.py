"""The questions that the game asks, and the buttons that answer them."""

import math

from kit.colours import (
    AQUA, CREAM, CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GREEN, IVORY, PINK, ROSE, SAFFRON, TEAL, VIOLET,
    WHITE, WINE, darker, lighter, outline, volume,
)
from kit.controls import CROSS, PLAY, TICK, lettering, plaque
from kit.curves import along, oval, polygon
from kit.ornaments import beaded_border, buti, garland, inner_shade, jali, marigold, rosette, solid, sparkle
from kit.picture import HEIGHT, WIDTH, backdrop, prop
from kit.svg import both_sides, circle, faded, line, linear, path, place, radial, rect, shadowed
from scenes.controls.buttons import padlock
from scenes.controls.panels import NIGHT

from .animals import elephant, peacock
from .buildings import palace, swag
from .buttons import GAMEPAD, video_button
from .festive import HEART, diya, glow, mandala
from .landmarks import gift
from .plants import lotus, posy

STRETCH = 1.25  # the rate prompt is shown at 0.8 of its height
LATER = circle(0, 0, 20, "none", WHITE, 7) + line("M0-10V1L8 6", WHITE, 5)


def _arched(half, top, bottom):
    return (
        f"M{-half} {bottom - 30}V{top + 110}Q{-half} {top + 66} {44 - half} {top + 66}"
        f"C{70 - half} {top + 14} -60 {top + 46} 0 {top}C60 {top + 46} {half - 70} {top + 14} {half - 44} {top + 66}"
        f"Q{half} {top + 66} {half} {top + 110}V{bottom - 30}Q{half} {bottom} {half - 30} {bottom}"
        f"H{30 - half}Q{-half} {bottom} {-half} {bottom - 30}Z"
    )


def card(half, top, bottom, colour):
    """A wedding card. Its flowers reach 34 beyond the edges."""
    outer, inner = _arched(half, top, bottom), _arched(half - 28, top + 32, bottom - 28)
    cloth = shadowed(path(outer, volume(colour), GOLD_LINE, 13)) + path(outer, buti(scale=0.6), opacity=0.6)
    edge = line(outer, GOLD_TRIM, 9) + along(outer, circle(0, 0, 2.4, IVORY), 12)
    paper = path(inner, radial(WHITE, CREAM, r=0.7)) + path(inner, jali(GOLD_TRIM, 0.14, 0.7))
    paper += inner_shade(inner, GOLD_TRIM, 8, 0.4) + line(inner, GOLD_TRIM, 4)
    flowers = place(garland(120, 0.46), half, top + 110) + place(posy(marigold()), half - 22, top + 80, 0.85, 45)
    return cloth + edge + paper + both_sides(flowers) + place(rosette(), 0, top + 8, 1.1)


def words(text, y, size, colour=WINE):
    return place(lettering(text, size, colour), 0, y)


def words_from(x, y, text, size, colour=WINE, **attributes):
    """Set from the left, because librsvg puts centred text askew once it is stretched."""
    return place(lettering(text, size, colour, style="text-anchor:start", **attributes), x, y)


def pill(icon, text, colour, width=204):
    """Fits `width` + 12 by 104."""
    half = width / 2
    rim = shadowed(rect(-half, -44, width, 88, GOLD_PAINT, GOLD_LINE, 3, r=44), 2, 3)
    face = rect(9 - half, -35, width - 18, 70, linear(lighter(colour, 0.25), darker(colour, 0.15)), r=35)
    gloss = rect(26 - half, -31, width - 52, 24, WHITE, r=12, opacity=0.25)
    label = (18 - 8.6 * len(text), 15, text, 46)
    edge = words_from(*label, stroke=outline(colour), stroke_width=6)
    return rim + face + gloss + place(icon, 48 - half, 0, 0.8) + edge + words_from(*label, WHITE)


def star():
    corners = [((36, 18)[k % 2], k * math.pi / 5) for k in range(10)]
    d = polygon([(r * math.sin(a), -r * math.cos(a)) for r, a in corners])
    return line(d, GOLD_LINE, 9) + path(d, GOLD_PAINT, GOLD, 4) + place(sparkle(8), -7, -8)


def quit_card():
    lamps = both_sides(place(diya(), 96, -78, 0.8) + place(sparkle(9, GOLD_TRIM), 150, -96))
    return card(280, -226, 186, TEAL) + place(lotus(ROSE), 0, -66, 1.3) + lamps + words("Quit the game?", 4, 62)


def first_visit_card():
    scene = place(glow(190, PINK, 0.6), 0, -50) + place(palace(), 0, 36, 0.56)
    scene += both_sides(place(elephant(), -186, 56, 0.42))
    return card(296, -280, 236, CRIMSON) + scene + words("Ready for the wedding?", 136, 50)


def rate_card():
    row = "".join(place(star(), 84 * k, -4 + 5 * k * k, 1.05 - 0.07 * abs(k), 8 * k) for k in range(-2, 3))
    bird = place(peacock(), 0, -62, 0.58) + both_sides(place(solid(HEART, ROSE, width=2), 132, -104, 0.8, 14))
    return card(280, -250, 172, VIOLET) + bird + row + words_from(-208, 98, "Do you love Velmaris?", 48)


def watch_card():
    screen = place(video_button(), scale=0.58)
    onward = line("M-16 0H16M4-13L17 0L4 13", GOLD_TRIM, 8)
    prize = glow(80, GOLD) + place(gift(ROSE), 0, 44, 1.3) + place(padlock(), 44, 26, 0.9, 14)
    story = place(screen, -116, -56) + place(onward, 0, -56) + place(prize, 104, -56)
    return card(256, -212, 160, VIOLET) + story + words("Watch a video to unlock!", 62, 41)


def leaving_notice():
    flowers = both_sides(place(posy(marigold()), 284, -64, 0.7, 35))
    message = words("Leave this level?", 0, 52) + words("All changes will be lost.", 40, 34, TEAL)
    return plaque(600, 170) + flowers + message


def leaving_veil():
    """The offer of a video is shown on it too, so its medallion is small enough to hide behind that card."""
    rim = oval(0, 0, 190, 190)
    plate = path(rim, radial(CREAM, AQUA, r=0.62)) + path(rim, jali(WHITE, 0.3, 0.6)) + beaded_border(rim, 20)
    medallion = place(plate + place(elephant(), -10, 128, 0.95), 0, -10, 0.82)
    picture = place(faded(mandala(GOLD), 0.25), 0, -10, 0.92) + medallion
    veil = rect(0, 0, WIDTH, HEIGHT, NIGHT, opacity=0.88) + place(picture, WIDTH / 2, HEIGHT / 2)
    return veil + "".join(place(swag(192, 40, 0.45), x, 0) for x in range(0, WIDTH, 192))


def pictures():
    yield prop("QuitPopup", quit_card(), (640, 520))
    yield prop("LevelPopup", first_visit_card(), (672, 630))
    yield prop("Watch_Pop_panel", watch_card(), (592, 490))
    yield prop("RatePopup", place(rate_card(), scale=(1, STRETCH)), (640, 710))
    yield prop("all-changes-will-be-lost.", leaving_notice(), (680, 240))
    yield backdrop("exit_popup_tranperent_bg", leaving_veil())
    for name in ("QuitPopupBtn_1", "Level_Yes", "exit_yes"):
        yield prop(name, pill(TICK, "Yes", GREEN), (216, 104))
    for name in ("QuitPopupBtn_2", "LevelNo", "exit_no"):
        yield prop(name, pill(CROSS, "No", ROSE), (216, 104))
    yield prop("exit_moregames", pill(GAMEPAD, "More", VIOLET, 224), (236, 104))
    yield prop("Watch_Ad_button", pill(PLAY, "Watch", GREEN, 260), (272, 104))
    for name, icon, text, colour in (("", path(HEART, WHITE), "Rate", GREEN), ("1", LATER, "Later", SAFFRON)):
        yield prop("RatePopupBtn" + name, place(pill(icon, text, colour, 212), scale=(1, STRETCH)), (224, 130))

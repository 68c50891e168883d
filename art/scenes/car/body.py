"""The vintage saloon, seen from its front left corner, in screen coordinates."""

from dataclasses import dataclass

from kit.colours import (
    CRIMSON, GOLD, GOLD_LINE, GOLD_PAINT, IVORY, SAFFRON, WHITE,
    ball, darker, lighter, mix, outline, volume,
)
from kit.controls import lettering
from kit.curves import along
from kit.ornaments import gem, gleam, inner_shade, solid
from kit.picture import cut
from kit.svg import blurred, circle, clipped, ellipse, line, linear, path, place, rect

from .parts import CHROME, RUBBER, RUBBER_LINE, SHADOW, STEEL, STEEL_LINE, headlamp, rod, tyre_outline, wheel

CABIN = "M296 456L326 358C400 330 600 320 686 350C700 376 708 410 712 440C732 456 738 490 736 566L580 646L380 600Z"
FLANK = "M546 366L686 350C700 376 708 410 712 440C732 456 738 490 736 566L580 646L540 610L538 468Z"
ROOF = ("M316 364C318 332 370 312 440 307C520 301 612 304 657 320C676 327 686 342 691 358"
        "C650 351 590 355 550 370C490 353 390 350 316 364Z")
WINDSCREEN = "M339 374C400 364 480 367 534 380L527 456C460 441 380 436 317 445Z"
WINDOWS = ("M557 383C575 375 600 371 620 370L626 445L551 459Z",
           "M635 369C650 368 667 369 677 373C686 391 692 412 695 432L641 443Z")
BONNET = "M200 530C208 492 255 462 302 450C380 438 470 446 536 466C544 510 544 560 540 610L330 664L210 640Z"
BONNET_SIDE = "M322 536C372 500 450 482 538 482L542 610L330 664Z"
GRILLE = "M262 502C300 502 328 518 330 548C332 600 320 650 300 678L226 670C204 636 194 586 196 542" \
    "C198 516 226 502 262 502Z"
GRILLE_MOUTH = "M258 524C290 520 313 530 314 554C315 598 306 640 291 668L234 662C217 630 208 588 209 550" \
    "C210 528 232 520 258 524Z"
FAR_WING = "M88 640C70 572 94 498 164 490C212 486 258 504 290 530L262 668C200 668 130 658 88 640Z"
NEAR_WING = ("M312 690C316 610 378 538 468 531C540 526 580 574 604 616C612 630 622 632 640 624L640 646"
             "C615 658 596 666 582 664C572 612 550 584 519 586C480 588 458 630 456 698Z")
REAR_WING = "M648 614C646 545 670 494 706 492C738 490 754 540 756 590L742 596C738 560 726 542 712 544" \
    "C692 546 682 580 682 618Z"
WING_EDGES = ("M443 684C446 622 474 574 518 573C556 572 582 604 595 650", "M670 606C671 566 686 531 711 530"
              "C728 530 741 548 747 576")
BUMPER = "M80 632C96 664 170 684 250 694C330 704 410 708 452 694"
SHADE_TINT = "#7a3fa0"  # keeps the shadows of pale paint from going muddy


@dataclass(frozen=True)
class Paint:
    body: str
    wings: str
    motif: str = "none"  # a paint laid over the body
    edging: str = ""  # a drawing repeated round the wheel arches
    emblem: str = ""  # a drawing on the door


WORKSHOP_PAINT = Paint("#8fdcd8", "#1f9fae")


def glossy(d, colour, decoration=""):
    """A pressed steel panel."""
    shade = inner_shade(d, darker(mix(colour, SHADE_TINT, 0.2), 0.35), 13, 0.55)
    enamel = linear(lighter(colour, 0.35), colour, darker(colour, 0.14), end=(0.7, 1))
    return path(d, enamel) + decoration + shade + line(d, outline(colour), 3)


def _turned_wheel(x, y, size, colour, flat=False):
    squeeze = (0.64 * size, size)
    tread = "".join(place(path(tyre_outline(flat), RUBBER if step < 4 else RUBBER_LINE), x - 9 * step * size, y,
                          squeeze) for step in range(4, 0, -1))
    return tread + place(wheel(colour, flat), x, y, squeeze)


def _glass(d, view):
    glare = line("M392 350L346 470M600 350L560 470M676 350L650 460", WHITE, 20, opacity=0.3)
    glare += line("M420 350L374 470M616 350L576 470", WHITE, 6, opacity=0.35)
    pane = path(d, linear("#4d86a8", "#a9dff0")) + clipped(view + path(d, "#c8f0ff", opacity=0.22) + glare, d)
    return pane + line(d, STEEL_LINE, 8) + line(d, "#eef4f9", 4.5)


def _interior():
    seat = rect(0, 0, 84, 70, volume(CRIMSON), outline(CRIMSON), 2, r=22)
    seat += line("M22 8V60M42 6V60M62 8V60", outline(CRIMSON), 1.5, opacity=0.6)
    seats = "".join(place(seat, x, y) for x, y in ((366, 402), (456, 408), (572, 414), (650, 404)))
    steering = ellipse(392, 440, 34, 27, "none", "#5b3320", 7) + line("M362 434L392 444L422 434", GOLD, 4)
    return seats + steering


def _cabin(paint):
    seam = outline(paint.body)
    flank = path(FLANK, darker(paint.wings, 0.3), opacity=0.12)
    doors = line("M546 474C550 520 552 560 552 600M634 456C638 510 638 560 634 616M704 442L708 492", seam, 2.2)
    waist = rod("M540 476L712 444", GOLD, 4)
    handles = rod("M608 478L626 474", STEEL, 4) + rod("M646 470L662 467", STEEL, 4)
    windows = "".join(_glass(d, _interior()) for d in (WINDSCREEN, *WINDOWS))
    roof = glossy(ROOF, paint.wings) + gleam("M350 338C390 320 470 314 540 316", 7, 0.6)
    mirror = rod("M540 462L560 446", STEEL, 3) + ellipse(564, 438, 10, 13, CHROME, STEEL_LINE, 2)
    return (
        glossy(CABIN, paint.body, path(CABIN, paint.motif) + flank) + doors + waist + handles
        + place(paint.emblem, 596, 534, (0.78, 1), -6) + windows + rod("M432 367L422 440", STEEL, 2) + roof + mirror
    )


def _bonnet(paint):
    side = blurred(path(BONNET_SIDE, darker(paint.wings, 0.3), opacity=0.22), 5)
    shine = blurred(gleam("M318 514C366 482 440 466 508 468", 12, 0.75), 3)
    louvres = along("M452 510L524 500", line("M0-12V26", outline(paint.body), 3.5)
                    + line("M3-12V26", lighter(paint.body, 0.6), 1.5), 14, follow=False)
    finish = path(BONNET, paint.motif) + clipped(side + shine, BONNET)
    return (
        glossy(BONNET, paint.body, finish) + louvres + rod("M326 532C376 498 450 480 538 478", GOLD, 4)
        + rod("M262 504C300 474 360 452 420 444", STEEL, 3) + gleam("M226 498C242 480 268 466 296 459", 5)
    )


def _grille():
    bars = "".join(line(f"M{x} 516Q{x + (x - 262) * 0.12} 600 {262 + (x - 262) * 0.62} 672", "#e4edf5", 3.5)
                   for x in range(212, 318, 10))
    mouth = path(GRILLE_MOUTH, "#2b3045") + clipped(bars, GRILLE_MOUTH) + inner_shade(GRILLE_MOUTH, "#1a1d30", 9, 0.6)
    shell = path(GRILLE, linear("#fff2b0", GOLD, "#fff2b0", "#c07f17", end=(1, 0.4)), GOLD_LINE, 3)
    return shell + mouth + line(GRILLE_MOUTH, GOLD_LINE, 2) + rod("M258 524L262 664", GOLD, 4) + place(gem(8), 258, 518)


def mascot():
    """The golden swan on the radiator."""
    swan = path("M-14 0C-24-10-16-20-14-26C-13-30-18-30-23-27C-22-40-5-40-6-27C-7-20-10-16-6-14C0-28 14-34 28-34"
                "C24-28 22-26 16-24L24-23C20-17 16-16 12-15L18-13C12-2 0 2-14 0Z", GOLD_PAINT, GOLD_LINE, 1.8)
    return place(swan, 262, 504)


def _wing(d, paint, shine):
    return glossy(d, paint.wings, blurred(gleam(shine, 16, 0.45), 5)) + gleam(shine, 4, 0.8)


def _lamp(x, y, size):
    bowl = path("M0-48C40-50 70-30 78-14C66 16 40 44 0 48Z", CHROME, STEEL_LINE, 3)
    shade = blurred(ellipse(14, 22, 50, 46, SHADOW, opacity=0.35), 6)
    return place(shade + bowl + headlamp(), x, y, size)


def _bumper():
    guard = rect(-9, -27, 18, 52, CHROME, STEEL_LINE, 2.5, r=9)
    plate = rect(-50, -17, 100, 34, IVORY, GOLD_LINE, 3, r=8) + place(lettering("Shaadi", 27), 0, 9)
    bar = line(BUMPER, STEEL_LINE, 27) + line(BUMPER, "#9aa9bd", 22) + place(line(BUMPER, "#eef4f9", 10), 0, -4)
    return bar + place(guard, 146, 670) + place(guard, 372, 701) + place(plate, 254, 697, turn=7)


def car(paint, flat=False):
    shadow = blurred(path("M80 690L230 630L740 600L752 660L560 756L300 748Z", SHADOW, opacity=0.5), 9)
    underside = path("M130 640L480 560L740 530L738 604L590 684L450 704L200 684Z", "#221c2e")
    board = solid("M594 636L660 598L692 616L612 666Z", "#6a6680") + rod("M604 668L690 619", STEEL, 6)
    indicator = circle(0, 0, 15, CHROME, STEEL_LINE, 2) + circle(0, 0, 10, ball(SAFFRON))
    front_wheel = _turned_wheel(522, 680 if flat else 668, 0.8, paint.wings, flat)
    return (
        shadow + _turned_wheel(178, 648, 0.7, paint.wings) + underside
        + _wing(FAR_WING, paint, "M96 566C102 530 126 506 164 502") + _cabin(paint)
        + path("M676 618C676 520 748 510 746 596Z", "#221c2e") + _turned_wheel(715, 606, 0.58, paint.wings) + board
        + _wing(REAR_WING, paint, "M664 554C670 524 684 506 704 503") + _bonnet(paint)
        + path("M450 700C440 540 590 540 590 668Z", "#221c2e") + front_wheel
        + _wing(NEAR_WING, paint, "M452 547C500 538 540 552 566 582")
        + "".join(along(edge, paint.edging, 19) if paint.edging else rod(edge, GOLD, 1.5) for edge in WING_EDGES)
        + _grille() + _lamp(150, 560, 0.76) + _lamp(404, 570, 0.86)
        + place(indicator, 128, 622, 0.85) + place(indicator, 398, 648) + _bumper()
    )


def car_picture(name, drawing):
    return cut(name, drawing, (411, 477), (714, 620))

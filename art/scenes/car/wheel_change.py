"""The close-up of the front wheel, with the jack and the screwdriver."""

from kit.colours import GOLD, GOLD_LINE, SAFFRON, WHITE, ball, lighter, outline, tube
from kit.curves import along
from kit.ornaments import gem, gleam, jali, marigold, solid
from kit.picture import cut, prop
from kit.svg import around, blurred, circle, clipped, ellipse, faded, line, linear, path, place, rect, shadowed

from ..shell.festive import rangoli
from .body import WORKSHOP_PAINT, glossy
from .parts import CHROME, RED, RUBBER, SHADOW, STEEL, STEEL_LINE, barrel, frame, headlamp, nut, rivet, rod, wheel
from .tools import screwdriver

CENTRE = (384, 607)
HUB = (432, 412)  # on the screen


def _floor():
    wall = rect(40, 180, 688, 290, linear("#e7ae8e", "#f6d2b0")) + rect(40, 180, 688, 290, jali(WHITE, 0.3))
    joints = "M40 456H728M40 506H728M40 570H728"
    joints += "".join(f"M{384 + 90 * i} 420L{384 + 140 * i} 654" for i in range(-3, 4))
    slabs = rect(40, 420, 688, 234, linear("#b7a6b4", "#e6d8d2")) + line(joints, "#8f7b92", 2, opacity=0.4)
    shade = blurred(ellipse(450, 520, 330, 22, SHADOW, opacity=0.4), 9)
    chalk = faded(place(rangoli(), 432, 590, (1.5, 0.44)), 0.4)
    petals = "".join(place(marigold(), x, y, (0.4, 0.3)) for x, y in ((236, 616), (262, 632), (640, 560), (668, 612)))
    return clipped(wall + slabs + chalk + petals + shade, "M40 180H728V654H40Z")


def _bonnet():
    body = WORKSHOP_PAINT.body
    shape = "M150 440V262C150 228 190 218 250 214L632 200L646 160H760V440Z"
    louvre = line("M0-18V26", outline(body), 5) + line("M4-18V26", lighter(body, 0.6), 2)
    door = line("M640 204C652 280 654 360 650 440", outline(body), 3) + rod("M672 276H704", STEEL, 7)
    return (
        glossy(shape, body) + gleam("M200 232L610 216", 7) + along("M562 274H628", louvre, 17) + door
        + rod("M156 252L740 240", GOLD, 5)
    )


def _grille():
    shell = "M172 216C124 216 100 244 100 290C100 350 108 410 120 444H172Z"
    mouth = "M152 240C124 242 112 262 112 294C112 346 118 398 128 432H152Z"
    bars = line("M126 240Q114 330 134 434M137 238Q128 330 142 434M148 238Q142 330 150 434", "#e4edf5", 4.5)
    return (
        path(shell, linear("#fff2b0", GOLD, "#c07f17", end=(1, 0.3)), GOLD_LINE, 3)
        + path(mouth, "#2b3045", GOLD_LINE, 2) + clipped(bars, mouth) + place(gem(8), 132, 230)
    )


def _wheel_well():
    well = path("M270 462C270 220 600 220 600 462Z", "#221c2e") + rod("M432 300V400", STEEL, 8)
    well += line("M410 304L454 312L410 322L454 330L410 340L454 348", RED, 6)
    brake = circle(0, 0, 62, CHROME, STEEL_LINE, 3) + around(circle(0, -50, 3, STEEL_LINE), 16)
    brake += circle(0, 0, 38, ball(STEEL), STEEL_LINE, 2) + around(circle(0, -26, 6, "#221c2e"), 4, 25)
    return well + place(brake, *HUB)


def _wing():
    shape = ("M150 452C140 370 190 310 270 282C320 256 370 246 426 246C560 246 604 380 680 420Q710 434 760 434V462"
             "H574C574 350 520 280 432 280C344 280 290 350 290 456Z")
    wing = glossy(shape, WORKSHOP_PAINT.wings) + gleam("M290 290C320 272 356 262 396 259", 7)
    wing += rod("M279 446C282 340 340 269 432 269S582 340 586 450", GOLD, 2)
    bowl = path("M186 276C230 274 264 296 272 314C264 334 230 358 186 356Z", CHROME, STEEL_LINE, 3)
    lamp = bowl + place(headlamp(), 184, 316, (0.48, 0.86))
    indicator = ellipse(186, 394, 12, 15, CHROME, STEEL_LINE, 2) + ellipse(184, 394, 8, 10, ball(SAFFRON))
    return wing + shadowed(lamp) + indicator


def _nose():
    bumper = rect(78, 426, 190, 32, CHROME, STEEL_LINE, 3, r=16) + rect(96, 408, 22, 64, CHROME, STEEL_LINE, 3, r=11)
    board = rod("M600 462H760", STEEL, 9)
    return clipped(_bonnet() + _grille() + _wheel_well() + _wing() + bumper + board, "M40 180H728V654H40Z")


def _jack_base():
    foot = solid("M-62 40L-52 22H66L78 40Z", "#6a6680", width=2.5)
    stripes = along("M-42 31H58", path("M-6 6L0-6H7L1 6Z", GOLD), 16)
    pump = rect(-46, -22, 20, 46, tube(STEEL), STEEL_LINE, 2.5, r=4)
    pump += circle(-36, -29, 12, ball(RED), outline(RED), 2.5)
    bottle = solid("M-12 24V-22Q-12-42 4-42H40Q56-42 56-22V24Z", RED, tube)
    up = path("M22-30L38-10H28V12H16V-10H6Z", WHITE)
    return foot + stripes + pump + place(rivet(5), -36, -29) + bottle + up


def _jack_handle():
    """Turns about (-70, 33)."""
    return place(barrel(0, 130, 6, STEEL) + barrel(112, 62, 13, SAFFRON, 12), -70, 33, turn=-24)


def _jack_ram():
    ram = rect(-12, -46, 24, 100, tube(STEEL), STEEL_LINE, 2.5)
    return ram + solid("M-30-60H-20V-55H20V-60H30V-46Q0-36-30-46Z", RUBBER, width=2)


def pictures():
    def tyre(flat):
        return place(wheel(WORKSHOP_PAINT.wings, flat), 0, 3, 1.22)

    screw = nut(15) + circle(0, 0, 9.5, ball(STEEL), STEEL_LINE, 1) + line("M-6 0H6M0-6V6", "#2b3045", 3)
    yield cut("cv_tp_popupBg", _floor(), CENTRE, (688, 474))
    yield prop("cv_tp_popupBorder", frame(724, 510), (744, 562))
    yield cut("cv_tp_car_part", _nose(), (334, 695), (790, 300))
    yield prop("cv_tp_puncher_tyre", tyre(flat=True), (290, 256))
    yield prop("cv_tp_tyre", tyre(flat=False), (256, 256))
    yield prop("cv_tp_screw_1", screw, (34, 34))
    yield prop("cv_tp_screwDriver_tool", shadowed(place(screwdriver(), turn=39.5), blur=2, drop=3), (190, 168))
    yield prop("cv_tyre_tool_1", _jack_ram(), (68, 126))
    yield prop("cv_tyre_tool_2", _jack_handle(), (200, 110))
    yield prop("cv_tyre_tool_3", _jack_base(), (200, 90))

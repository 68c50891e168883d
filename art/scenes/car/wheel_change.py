"""The close-up of the front wheel, with the jack and the screwdriver."""

from kit.colours import GOLD, GOLD_LINE, GOLD_PAINT, SAFFRON, WHITE, ball, outline, tube
from kit.curves import along
from kit.ornaments import gleam, jali, solid
from kit.picture import cut, prop
from kit.svg import around, blurred, circle, clipped, ellipse, line, linear, path, place, rect, shadowed

from .body import WORKSHOP_PAINT, glossy
from .parts import CHROME, LAMPLIGHT, RED, RUBBER, SHADOW, STEEL, STEEL_LINE, barrel, frame, nut, rivet, rod, wheel
from .tools import screwdriver

CENTRE = (384, 607)
HUB = (432, 412)  # on the screen


def _floor():
    wall = rect(40, 180, 688, 290, linear("#e7ae8e", "#f6d2b0")) + rect(40, 180, 688, 290, jali(WHITE, 0.3))
    joints = "M40 456H728M40 506H728M40 570H728"
    joints += "".join(f"M{384 + 90 * i} 420L{384 + 140 * i} 654" for i in range(-3, 4))
    slabs = rect(40, 420, 688, 234, linear("#b7a6b4", "#e6d8d2")) + line(joints, "#8f7b92", 2, opacity=0.4)
    shade = blurred(ellipse(450, 520, 330, 22, SHADOW, opacity=0.4), 9)
    return clipped(wall + slabs + shade, "M40 180H728V654H40Z")


def _nose():
    body, wings = WORKSHOP_PAINT.body, WORKSHOP_PAINT.wings
    bonnet = glossy("M150 440V262C150 226 190 214 250 210L760 196V440Z", body) + gleam("M200 230L700 214", 7)
    louvres = along("M590 280H700", line("M0-22V40", "#3f9498", 5), 20) + rod("M156 250L740 236", GOLD, 5)
    grille = path("M164 218C130 222 118 250 118 290L126 440H164Z", GOLD_PAINT, GOLD_LINE, 3)
    grille += along("M138 262V420", line("M0-10V10", GOLD_LINE, 3), 13)
    well = path("M270 462C270 220 600 220 600 462Z", "#221c2e") + rod("M432 300V400", STEEL, 8)
    well += line("M410 304L454 312L410 322L454 330L410 340L454 348", RED, 6)
    brake = circle(0, 0, 62, CHROME, STEEL_LINE, 3) + around(circle(0, -50, 3, STEEL_LINE), 16)
    brake += circle(0, 0, 38, ball(STEEL), STEEL_LINE, 2) + around(circle(0, -26, 6, "#221c2e"), 4, 25)
    wing = glossy("M196 446C200 330 300 246 426 246C560 246 604 380 680 420Q710 434 760 434V462H574"
                  "C574 350 520 280 432 280C344 280 290 350 290 456Z", wings)
    wing += gleam("M244 352C276 298 330 266 396 259", 7)
    wing += rod("M279 446C282 340 340 269 432 269S582 340 586 450", GOLD, 2)
    lamp = rod("M226 300V350", STEEL, 7) + ellipse(190, 292, 16, 34, ball(LAMPLIGHT), GOLD_LINE, 2)
    lamp += path("M192 254C236 254 268 276 274 292C268 308 236 330 192 330Z", CHROME, STEEL_LINE, 3)
    bumper = rod("M120 448H280", RUBBER, 16) + rect(84, 424, 130, 34, CHROME, STEEL_LINE, 3, r=17)
    board = rod("M600 462H760", STEEL, 9)
    car = bonnet + louvres + grille + well + place(brake, *HUB) + wing + shadowed(lamp) + bumper + board
    return clipped(car, "M40 180H728V654H40Z")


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

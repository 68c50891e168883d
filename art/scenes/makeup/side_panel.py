"""The upright tray that holds a column of item cards. The cards stand 10 to the right of its middle."""

from kit.colours import GOLD_LINE, GOLD_PAINT, GOLD_TRIM, GOLD_TUBE, WHITE
from kit.curves import along, rounded_box
from kit.ornaments import buti, inner_shade, jali, pearl, rosette
from kit.picture import prop
from kit.svg import circle, line, linear, path, place


def picture():
    frame = rounded_box(-70, -338, 149, 676, 26)
    field = rounded_box(-53, -330, 126, 660, 18)
    scallops = along("M-69-306V306", circle(0, 0, 9.5, GOLD_PAINT, GOLD_LINE, 1.5), 18)
    lining = (
        path(field, linear("#1d97a0", "#0f6f80", end=(1, 0))) + path(field, jali(WHITE, 0.14, 0.5))
        + path(field, buti(scale=0.6), opacity=0.18) + inner_shade(field, "#063540", 8) + line(field, GOLD_LINE, 1.5)
    )
    band = line("M-62-308V308", "#8a0f36", 11) + along("M-62-306V306", pearl(3.6), 12, follow=False)
    studs = "".join(place(rosette(), -64, y, 0.44) for y in (-306, -153, 0, 153, 306))
    rim = path(frame, GOLD_TUBE, GOLD_LINE, 2) + line(rounded_box(-56, -334, 132, 668, 22), GOLD_TRIM, 2)
    return prop("makeup_sidepanel", scallops + rim + lining + band + studs, (160, 680))

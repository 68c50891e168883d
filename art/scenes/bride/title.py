"""The bride on the title screen, in all her finery, with her palms joined in greeting."""

from kit.colours import SKIN_LINE, SKIN_SHADE
from kit.curves import tapered
from kit.ornaments import inner_shade
from kit.picture import cut
from kit.svg import circle, clipped, line, path, place, shadowed

from .body import ARMS, HENNA_STAIN, TORSO, flesh, from_portrait, henna_cuff, mandala, on_head, tilted
from .bracelets import chooda, kaleere
from .closeup import resting
from .cosmetics import LASHES, blush, eyeshadow, lashes
from .crowns import matha_patti
from .dresses import DRESSES
from .earrings import pair, ruby_jhumka
from .face import BODY_SKIN, eye_whites, irises, lips
from .figure import face, short_veil
from .hair import long_waves, worn
from .necklaces import ruby_choker
from .posies import RED_ROSE, hair_sprig
from .shades import BLUSHES, EYESHADOWS, LIPSTICKS

HAND = "M0 300C3 297 5.4 301 6 308C7.5 320 12 328 14 338C16 348 17 353 22 357L15 372C6 371 0 366 0 358Z"


def joined_hand():
    fingers = line(
        "M2.6 306C3 318 5 326 6.5 334M0 313C2 312 3 316 3 322M5.6 311C6.5 320 9 327 10.5 333", SKIN_LINE, 0.55
    )
    henna = (
        circle(0, 296, 9, HENNA_STAIN) + circle(0, 296, 12, stroke=HENNA_STAIN, width=0.8)
        + place(mandala(8), 9.5, 349)
    )
    return (
        path(HAND, BODY_SKIN) + inner_shade(HAND, SKIN_SHADE, 2.5) + clipped(henna, HAND) + fingers
        + line(HAND, SKIN_LINE, 0.8)
    )


def raised_forearm(arm):
    x, y, half = arm.spine[3]
    d = tapered(((x - 1, y + 3, half), (x - 19, y - 1, 11.8), (36, 367, 9.2), (20, 357, 7.4)))

    def at_wrist(drawing):
        return place(drawing, 18, 356, turn=121)

    limb = flesh(path(d, None), at_wrist(place(henna_cuff(), 0, -25, (1.3, 0.75))))
    return arm.sided(
        place(kaleere(), 30, 364, 0.25) + limb + place(joined_hand(), 0, -52, 1.12)
        + at_wrist(place(chooda(), scale=(0.26, 0.21)))
    )


def picture():
    trunk = path(TORSO, None) + "".join(arm.sided(path(tapered(arm.spine[:4]), None)) for arm in ARMS)
    make_up = eyeshadow(EYESHADOWS[1]) + lips(LIPSTICKS[1]) + lashes(LASHES[3]) + blush(BLUSHES[0])
    jewels = resting(pair(ruby_jhumka) + matha_patti() + hair_sprig(RED_ROSE))
    her = (
        short_veil(DRESSES[0].veil) + flesh(trunk) + on_head(eye_whites() + irises()) + face()
        + on_head(make_up) + DRESSES[0].draw() + from_portrait(resting(ruby_choker()) + worn(long_waves, tilted))
        + on_head(jewels) + shadowed("".join(map(raised_forearm, ARMS)), 2, 2.5, 0.3)
    )
    return cut("mainscreen_char", place(her, 206, 110, 1.7), (185, 380), (620, 940))

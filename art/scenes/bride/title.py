"""The bride on the title screen, in all her finery, with her palms joined in greeting."""

from kit.colours import GOLD_TRIM, SKIN_LINE, SKIN_SHADE, WHITE
from kit.curves import tapered
from kit.ornaments import pearls
from kit.picture import cut
from kit.svg import blurred, both_sides, circle, clipped, line, linear, masked, path, place, rect, shadowed

from .body import ARMS, HENNA_STAIN, TORSO, flesh, from_portrait, henna_cuff, mandala, on_head, tilted
from .bracelets import chooda, kaleere
from .closeup import resting
from .cosmetics import LASHES, blush, eyeshadow, lashes
from .crowns import matha_patti
from .dresses import DRESSES
from .earrings import pair, ruby_jhumka
from .face import BODY_SKIN, eye_whites, irises, lips
from .figure import face, veil
from .gems import RUBY, bead, wire
from .hair import long_waves, worn
from .necklaces import ruby_choker
from .posies import RED_ROSE, hair_sprig
from .shades import BLUSHES, EYESHADOWS, LIPSTICKS
from .tailoring import BODICE

# One of the joined hands, seen from the side of its little finger, with its wrist at the origin.
PALM = "M-13.6-26H0C1-18 2-11 7-5L-1 7C-8 6-13.6 2-13.6-6Z"
FINGERS = (
    "M0-25C-1-34-4-44-7-52Q-9-54.5-10.5-51L-12-25Z",
    "M-3.6-25C-4.4-36-7-48-9.8-56Q-12.6-60-13.6-55V-25Z",
    "M-6.8-25C-7.4-34-8.6-44-10.2-50Q-12.6-53.6-13.6-49V-25Z",
    "M-9.6-25Q-9.6-34-10.6-40Q-12.6-43.4-13.6-39.6V-25Z",
)
WRIST = (13.6, 341)
FOREARM = ((76, 392, 10.4), (59, 381, 10.6), (35, 360, 7.8), (*WRIST, 6.4))
UPPER_ARM = (*ARMS[1].spine[:2], (65, 340, 12.2), FOREARM[0])


def joined_hand():
    tips = circle(-13, -62, 12, HENNA_STAIN, opacity=0.8)
    fingers = "".join(path(d, BODY_SKIN) + clipped(tips, d) + line(d, SKIN_LINE, 0.5) for d in FINGERS)
    ring = line("M-7.2-31H-9.8M-4.2-31.6H-6.8", GOLD_TRIM, 1.5)
    edges = line("M0-26C1-18 2-11 7-5M-13.6-26V-6C-13.6 2-8 6-1 7", SKIN_LINE, 0.7)
    shade = blurred(line("M-13.6-18V-6C-13.6 2-8 6-1 7", SKIN_SHADE, 4, opacity=0.7), 1.4)
    back = path(PALM, BODY_SKIN) + clipped(shade, PALM) + edges + place(mandala(7), -5, -12)
    return place(fingers + ring + back, *WRIST)


def at_wrist(drawing):
    return place(drawing, *WRIST, turn=131)


def raised_forearm():
    """It fades out towards the elbow, which is drawn with the rest of her so that it has no seam."""
    limb = flesh(path(tapered(FOREARM), None), at_wrist(place(henna_cuff(), 0, -22, (1.2, 0.7))))
    fade = rect(0, 300, 72, 120, linear((0.86, WHITE), (1, WHITE, 0), end=(1, 0)))
    bangles = at_wrist(place(chooda(), 0, -2, (0.225, 0.18)))
    return masked(limb, fade) + joined_hand() + place(kaleere(), 25, 356, 0.2) + bangles


def nose_ring():
    """In portrait space."""
    hoop = "M23 536C44 518 66 544 52 561C40 573 22 564 19 550"
    return wire(hoop, 2.6) + pearls("M59 546Q56 568 35 569", 3.8) + place(bead(5, RUBY), 51, 564)


def picture():
    arms = both_sides(path(tapered(UPPER_ARM), None) + path(tapered(FOREARM), None))
    make_up = eyeshadow(EYESHADOWS[1]) + lips(LIPSTICKS[1]) + lashes(LASHES[3]) + blush(BLUSHES[0])
    jewels = resting(pair(ruby_jhumka) + matha_patti() + nose_ring() + hair_sprig(RED_ROSE))
    hands = both_sides(raised_forearm())
    contact = clipped(shadowed(hands, 2.2, 2, 0.45), BODICE)
    her = (
        veil(DRESSES[0].veil) + flesh(path(TORSO, None) + arms) + on_head(eye_whites() + irises()) + face()
        + on_head(make_up) + DRESSES[0].draw() + from_portrait(resting(ruby_choker()) + worn(long_waves, tilted))
        + on_head(jewels) + contact + hands
    )
    return cut("mainscreen_char", place(her, 206, 110, 1.7), (185, 380), (620, 940))

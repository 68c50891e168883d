"""The level map: a garden path that climbs past ten sights to the palace. Positions are the map's, y up."""

import math
import random

from kit.colours import AQUA, GOLD, GOLD_TRIM, IVORY, PINK, ROSE, SAFFRON, WHITE
from kit.curves import along, polygon, smooth, stations
from kit.ornaments import PETAL, marigold
from kit.picture import HEIGHT, WIDTH, cut, on_screen, prop
from kit.svg import blurred, both_sides, ellipse, line, linear, motif, path, pattern, place, radial, rect

from . import landmarks
from .animals import elephant, swan
from .buildings import MARBLE, STONE_LINE, dome, palace
from .festive import cloud, diya, firework, glow
from .plants import FOLIAGE, banana_plant, blossom, bush, clump, cypress, lily_pad, lotus, mango, meadow, tree

LAWN = "#9ed67a"
RIVER_Y = 1964
PALACE_DOOR = (390, 3930)
# Where each level's button stands, and the sight across the path from it.
STOPS = (
    ((260, 206), landmarks.lotus_pond, (550, 150)),
    ((551, 595), landmarks.peacock_lawn, (222, 510)),
    ((240, 975), landmarks.fountain, (556, 880)),
    ((551, 1356), landmarks.swing, (220, 1256)),
    ((272, 1734), landmarks.pavilion, (556, 1610)),
    ((515, 2192), landmarks.band, (214, 2120)),
    ((285, 2569), landmarks.palanquin, (556, 2480)),
    ((544, 2948), landmarks.feast, (216, 2850)),
    ((255, 3333), landmarks.mandap, (546, 3220)),
    ((524, 3722), landmarks.lamp_circle, (226, 3630)),
)
PERIOD = 2 * HEIGHT  # the two lawn tiles alternate
BLEED = 96  # a drag can leave the map this far past its lower end
ROAD_HEIGHT = 4096


def _border_plants():
    """Both hedgerows of one period as (x, y down, drawing), with a gap for the river."""
    chance = random.Random(4)
    tall = (tree(FOLIAGE, mango()), cypress(), tree("#f59ab8", blossom()), banana_plant(),
            tree("#2f9c78", blossom(SAFFRON)))
    low = (bush(blossom(PINK)), bush(place(marigold(), scale=0.3)), bush(blossom()))
    for side, (edge, inward) in enumerate(((0, 1), (WIDTH, -1))):
        yield edge + inward * 16, 250, low[side]
        for row in range(10):
            y = 470 + row * 170 + 20 * side
            yield edge + inward * chance.uniform(-16, 6), y, tall[(row + 2 * side) % len(tall)]
            yield edge + inward * chance.uniform(10, 30), y + 50, place(chance.choice(low), scale=0.8)


def lawn():
    """One period, from y = 0 down. What crosses an end comes back in at the other."""
    chance = random.Random(2)
    patches = "".join(
        ellipse(chance.uniform(0, WIDTH), k * PERIOD / 22, 230, 110, radial((0, shade, 0.7), (1, shade, 0)))
        for k, shade in enumerate(("#c4ea8e", "#7cc56c") * 11)
    )
    layers = (patches, meadow(WIDTH, PERIOD, 420, 1), "".join(place(plant, x, y) for x, y, plant in _border_plants()))
    shade = linear((0, "#2f8a58", 0.6), (0.2, "#2f8a58", 0), (0.8, "#2f8a58", 0), (1, "#2f8a58", 0.6), end=(1, 0))
    grass = "".join(rect(0, 0, WIDTH, PERIOD + BLEED, paint) for paint in (LAWN, shade))
    return grass + "".join(place(motif(layer), 0, y) for layer in layers for y in (-PERIOD, 0, PERIOD))


def _route():
    points = [on_screen(*stop) for stop, _, _ in STOPS]
    d = "M{} {}".format(*points[0])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d += f"C{x0} {y0 - 250} {x1} {y1 + 250} {x1} {y1}"
    (x0, y0), (x1, y1) = points[-1], on_screen(*PALACE_DOOR)
    return d + f"C{x0 - 90} {y0 - 20} {x1} {y1 + 150} {x1} {y1 + 40}"


def paving():
    d = _route()
    slabs = pattern(rect(0, 0, 26, 26, "#fbe6c4", "#e6c398", 2), 26, 26, 45)
    stone = line(d, "#3f8f52", 108, opacity=0.3) + line(d, "#b9805a", 98) + line(d, IVORY, 94) + line(d, slabs, 80)
    runner = line(d, GOLD_TRIM, 48) + line(d, "#d63a5e", 40) + along(d, blossom(GOLD), 30)
    chance = random.Random(3)
    petals = ""
    for x, y, heading in stations(d, 17):
        petal = path(PETAL, chance.choice((ROSE, SAFFRON, PINK)))
        petals += place(place(petal, 0, chance.choice((-33, 33)), 0.26, chance.uniform(0, 360)), x, y, turn=heading)
    return stone + runner + petals


def river():
    course = "M-20 6C120-24 240 20 384 0S640-22 790 4"
    water = line(course, "#6db562", 122) + line(course, "#3aa6cf", 106) + line(course, "#6fd2e8", 84)
    ripples = place(line(course, WHITE, 2.5, stroke_dasharray="26 70", opacity=0.7), 0, -14)
    banks = "".join(place(along(course, landmarks.PEBBLE, 25), 0, y) for y in (-54, 54))
    flowers = "".join(place(lily_pad() + place(lotus(), scale=0.55), x, y) for x, y in ((50, 16), (210, 26), (712, 14)))
    swans = place(swan(), 130, 16, 0.8) + place(swan(), 620, 14, (-0.8, 0.8))
    return water + ripples + place(ripples, 44, 34) + banks + flowers + swans


def _bridge_edge(side, river_y):
    """Points along one kerb of the path, from bank to bank."""
    kerb = (
        (x - side * 52 * math.sin(math.radians(heading)), y + side * 52 * math.cos(math.radians(heading)))
        for x, y, heading in stations(_route(), 14)
    )
    return [(x, y) for x, y in kerb if -60 < y - river_y < 76]


def _balustrade(edge):
    last = len(edge) - 1
    top = [(x, y - 24 - 12 * math.sin(math.pi * i / last)) for i, (x, y) in enumerate(edge)]
    balusters = "".join(f"M{x:.1f} {y:.1f}V{up:.1f}" for (x, y), (_, up) in zip(edge, top))
    rails = smooth(edge) + smooth(top)
    post = rect(-8, -38, 16, 44, MARBLE, STONE_LINE, 1.5, r=3) + place(dome(AQUA), 0, -38, 0.22)
    return (
        line(balusters, STONE_LINE, 7) + line(balusters, IVORY, 4.5)
        + line(rails, STONE_LINE, 11) + line(rails, IVORY, 8)
        + along(smooth(top), place(marigold(), scale=0.2), 10) + place(post, *edge[-1]) + place(post, *edge[0])
    )


def _bridge_wall(edge):
    """The side of the bridge that faces the player, with its shadow on the water."""
    last = len(edge) - 1
    foot = [(x, y + 8 + 16 * math.sin(math.pi * i / last)) for i, (x, y) in enumerate(edge)]
    wall = polygon(edge + foot[::-1])
    shadow = blurred(place(line(smooth(edge[7:-1]), "#14607f", 30, opacity=0.5), 6, 26), 5)
    return shadow + path(wall, linear("#f3d3b0", "#dcae88"), STONE_LINE, 2)


def bridge(river_y):
    far, near = _bridge_edge(-1, river_y), _bridge_edge(1, river_y)
    return _balustrade(far) + _bridge_wall(near) + _balustrade(near)


def road():
    _, river_y = on_screen(0, RIVER_Y)
    drawing = place(river(), 0, river_y) + paving() + bridge(river_y)
    return drawing + "".join(place(sight(), *on_screen(*spot)) for _, sight, spot in STOPS)


def palace_grounds():
    """Brings its own sky, since the lawn runs on behind it."""
    sky = rect(-400, -320, 800, 410, linear("#6d5fd0", (0.45, "#f08fc0"), (0.85, "#ffd9a0")))
    clouds = place(cloud(), -270, -90) + place(cloud(), 290, -50, 0.8) + place(glow(300), 0, 0)
    sparks = place(firework(GOLD), -150, -176, 0.9) + place(firework(WHITE), 170, -186, 0.8)
    woods = along("M-400 66H400", clump("#4aa878"), 62) + along("M-400 104H400", clump(FOLIAGE), 70)
    court = path("M-400 112H400V186Q0 236-400 186Z", linear("#f3d3b0", "#fdeed6"), "#b9805a", 2)
    carpet = path("M-34 140H34L25 214H-21Z", "#d63a5e", GOLD_TRIM, 4)
    hedge = along("M84 236Q240 232 400 212", place(bush(blossom(PINK)), scale=0.52), 52, follow=False)
    lamps = both_sides(hedge + along("M52 156L44 204", place(diya(), scale=0.42), 24, follow=False))
    return sky + clouds + sparks + woods + court + place(palace(), 0, 126, 0.9) + carpet + lamps


def pictures():
    grass = lawn()
    yield cut("LevelBgNumber2", grass, (WIDTH / 2, HEIGHT / 2), (WIDTH, HEIGHT))
    yield cut("LevelBgNumber1", grass, (WIDTH / 2, -HEIGHT / 2), (WIDTH, HEIGHT + 2 * BLEED))
    yield cut("level_bg_line", road(), (WIDTH / 2, 2150), (WIDTH, ROAD_HEIGHT))
    yield prop("LevelItem_1", palace_grounds(), (796, 640))
    yield prop("LevelItem_2", place(elephant(), -20, 168, 0.8), (270, 380))

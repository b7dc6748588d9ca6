#!/usr/bin/env python3
"""Star Isle room 8 pictures: the cave, dark until the firefly lantern lights it, and its five
close-ups (the monument, the prison, its lock, the mural behind it, the frog statue).

Writes assets/Images/Room_Texture5/Room8_*, DetailMonument_*, DetailPrison_*,
DetailPrisonQuest_*, DetailMural_* and DetailStatueFrogQuest_*.svg (one SVG unit a reference
pixel) and the templates under assets/templates/Prefabs/Room8 from the object lists at the end:
positions live there only. The lantern on the floor, the child frog and the wound medicine are
the bag's own drawings from items.py.

    python3 tools/art/room8.py                  # rewrite the SVGs and the templates
    python3 tools/art/room8.py --preview DIR    # also PNG previews (rsvg-convert)

Clues drawn here (CLUES.md):
- the monument's crystals, lit by the lantern: a green triangle with 8 (upper left), a red
  circle with 6 (upper right), a yellow square with 2 (lower right), laid out as the clock's
  four clocks are, with an empty diamond where the blue crystal (item 28, the "5") belongs;
- the mural: the giant mussel with four arrows on its shell, each beside 1 to 4 bumps giving
  its place in the order: left, right, left, left.
Inputs drawn here: the prison lock's wheels 0-9; the frog statue's keys (Panel0 half note,
Panel1 quarter note on the wooden board, Panel2 eighth, Panel3 beamed eighths, Panel4 whole,
Panel5 dotted half, Panel6 sixteenth) and its eyes Eye1-Eye4 red, blue, yellow, green, each
pupil carrying its colour's shape (circle, diamond, square, triangle).
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery and buttons
from kit import (  # noqa: E402
    BLUE,
    CAVE,
    FIREFLY_GLOW,
    FOLIAGE,
    GLOW,
    GRASS,
    GREEN,
    LINE,
    OUTLINE,
    RED,
    ROCK,
    STEEL,
    WHITE,
    WOOD,
    YELLOW,
    Pic,
    highlight,
    lighten,
    shade,
    shadow,
    sparkle,
)

W, H = 720, 1000  # the room area

STONE = "#a5a58d"  # carved stone: the monument, the statue, the keys
MOSS = "#6b705c"
IRON = "#495057"
FROG_STONE = "#94a187"
MURAL_PAINT = "#7f5539"
LIT_WALL = "#e9d8a6"
DARK = shade(CAVE, 0.55)

# Where the room's things stand (room coordinates: origin at the centre, y up); the dark
# picture draws their outlines at the same places.
CAGE_AT = (-200, -330)
MONUMENT_AT = (-240, 0)
PRISON_AT = (50, 40)
STATUE_AT = (230, -200)

# The monument's crystal panel, in the close-up's coordinates (origin at its centre, y up):
# four places in two rows, as the clock puzzle's four clocks stand.
PANEL_CENTRE = (0, 60)
CRYSTAL_DX, CRYSTAL_DY = 100, 100
CLOCK = kit.answer("ClockQuest")  # upper left, upper right, lower left (blue), lower right
CRYSTALS = (  # node, colour, shape, digit, place (column, row) from the upper left
    ("PanelGreen2", GREEN, "triangle", CLOCK[0], (-1, 1)),
    ("PanelRed2", RED, "circle", CLOCK[1], (1, 1)),
    ("PanelYellow2", YELLOW, "square", CLOCK[3], (1, -1)),
)
BLUE_PLACE = (-1, -1)  # the blue diamond's place, empty: the crystal is in the bag
# Held to its place, the lit blue crystal shows its digit there too.
BLUE_CRYSTAL = ("PanelBlue2", BLUE, "diamond", CLOCK[2], BLUE_PLACE)

# The frog statue's keys: the half-note key (and the board's quarter note in its place) at
# the upper left, then the others in reading order.
KEY_SIZE = 132
KEY_PLACES = {0: (-200, -150), 1: (-200, -150), 2: (0, -150), 3: (200, -150),
              4: (-200, -285), 5: (0, -285), 6: (200, -285)}
NOTE_KINDS = dict(enumerate(kit.NOTE_KINDS))
NOTE_X = (-195, -65, 65, 195)  # the four entered notes on the statue's band
NOTE_Y = -10
EYE_COLOURS = (RED, BLUE, YELLOW, GREEN)  # Eye1..Eye4

# The prison lock's four wheels.
WHEEL_X = (-195, -65, 65, 195)
WHEEL_Y = 40
WHEEL_SIZE = (112, 168)

# The mural: arrows by their place in the order (bumps), where each stands on the shell
# (x, y in the mural picture) and which way it points (-1 left, +1 right). The places are
# mixed so that only the bumps give the order; the ways are the mussel's answer (1 left).
MURAL_ARROWS = tuple((place, xy, -1 if kit.answer("MusselQuest")[place - 1] == 1 else 1)
                     for place, xy in ((3, (-140, -70)), (1, (130, -120)), (4, (-120, 150)),
                                       (2, (140, 125))))


# --- shared pieces ------------------------------------------------------------------------


def rock_wall(c, w, h, base, seed=0, cracks=True):
    """A rock face: the base colour, a few darker blocks and cracks."""
    c.rect(0, 0, w, h, base, line=0)
    rnd = _rand(seed)
    for _ in range(int(w * h / 26000)):
        x, y = rnd() * w, rnd() * h
        rx, ry = 30 + rnd() * 70, 20 + rnd() * 40
        c.ellipse(x, y, rx, ry, shade(base, 0.9), line=0, opacity=0.7)
    if cracks:
        for _ in range(int(w * h / 60000)):
            x, y = rnd() * w, rnd() * h
            c.path(f"M {x:.0f} {y:.0f} l {rnd() * 30 - 15:.0f} {20 + rnd() * 20:.0f} "
                   f"l {rnd() * 30 - 15:.0f} {15 + rnd() * 20:.0f}", stroke=shade(base, 0.7),
                   line=3)


def _rand(seed):
    """A small fixed pseudo-random sequence, so the pictures come out the same every run."""
    state = [seed * 7919 + 12345]

    def rnd():
        state[0] = (state[0] * 1103515245 + 12345) % (1 << 31)
        return state[0] / (1 << 31)
    return rnd


def note(c, kind, cx, cy, s, head=OUTLINE, stroke=OUTLINE):
    """A musical note centred near (cx, cy), `s` its height: half, quarter, eighth, beamed
    (a pair of eighths), whole, dotted (half) or sixteenth."""
    hw, hh = s * 0.2, s * 0.14
    lw = max(2.5, s * 0.06)

    def one(x, filled, stem=True):
        hx, hy = x - hw * 0.3, cy + s * 0.32
        c.ellipse(hx, hy, hw, hh, head if filled else WHITE, line=lw, stroke=stroke,
                  transform=f"rotate(-22 {_n(hx)} {_n(hy)})")
        if not filled:
            c.ellipse(hx, hy, hw * 0.45, hh * 0.55, WHITE, line=0,
                      transform=f"rotate(-22 {_n(hx)} {_n(hy)})")
        if stem:
            c.line(hx + hw * 0.9, hy - hh * 0.3, hx + hw * 0.9, cy - s * 0.45, line=lw,
                   stroke=stroke)
        return hx + hw * 0.9

    if kind == "whole":
        wy = cy + s * 0.1
        c.ellipse(cx, wy, hw * 1.45, hh * 1.2, head, line=lw, stroke=stroke)
        c.ellipse(cx, wy, hw * 0.42, hh * 1.0, WHITE, line=0,
                  transform=f"rotate(40 {_n(cx)} {_n(wy)})")
    elif kind == "beamed":
        x1 = one(cx - s * 0.22, True)
        x2 = one(cx + s * 0.22, True)
        c.polygon([(x1 - lw / 2, cy - s * 0.45), (x2 + lw / 2, cy - s * 0.45),
                   (x2 + lw / 2, cy - s * 0.33), (x1 - lw / 2, cy - s * 0.33)], stroke, line=0)
    else:
        x = one(cx, kind in ("quarter", "eighth", "sixteenth"))
        flags = {"eighth": 1, "sixteenth": 2}.get(kind, 0)
        for i in range(flags):
            y = cy - s * 0.45 + i * s * 0.28
            c.path(f"M {_n(x)} {_n(y)} q {_n(s * 0.2)} {_n(s * 0.1)} {_n(s * 0.18)} "
                   f"{_n(s * 0.3)}", stroke=stroke, line=lw)
        if kind == "dotted":
            c.circle(cx + hw * 1.3, cy + s * 0.3, lw * 0.9, stroke, line=0)


def _n(v):
    return items._num(float(v))


# --- room 8 --------------------------------------------------------------------------------


def cave_light():
    """The cave lit by the fireflies: rock walls, a tunnel deeper in at the top, the floor."""
    c = Pic(W, H)
    rock_wall(c, W, H, ROCK, seed=1)
    c.circle(360, 560, 460, c.glow(GLOW, 0.75), line=0)
    # The tunnel on into the cave (room 9), high in the back wall.
    c.path("M 250 150 C 250 60 470 60 470 150 L 470 200 L 250 200 Z", shade(CAVE, 0.7))
    c.path("M 280 200 C 280 120 440 120 440 200 Z", shade(CAVE, 0.45), line=0)
    # Stalactites from the roof.
    for x, ln in ((60, 110), (140, 70), (560, 90), (640, 130), (200, 50), (520, 46)):
        c.path(f"M {x - 24} 0 L {x} {ln} L {x + 24} 0 Z", c.two_tone(shade(ROCK, 0.9), 0.6),
               line=3)
    # The floor: packed earth, lighter where the light falls.
    floor = "M 0 620 C 160 580 560 580 720 620 L 720 1000 L 0 1000 Z"
    c.path(floor, c.two_tone("#b08968", 0.7))
    c.ellipse(360, 760, 300, 90, lighten("#b08968", 0.2), line=0, opacity=0.6)
    for x, y, rx, ry in ((60, 700, 24, 12), (660, 720, 30, 14), (620, 940, 20, 10),
                         (90, 960, 26, 12), (420, 920, 16, 8)):
        kit.pebble(c, x, y, rx, ry, ROCK)
    # The way back out (room 6): daylight at the bottom.
    c.path("M 250 1000 C 270 950 450 950 470 1000 Z", lighten(GLOW, 0.4), line=3)
    return c


def cave_shadow():
    """The darkness: nearly black, only the daylight of the way in on the floor near it."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, DARK, line=0)
    c.ellipse(200, 880, 260, 150, c.glow("#7b8cb8", 0.55), line=0)
    c.ellipse(360, 1010, 180, 90, c.glow(lighten(GLOW, 0.2), 0.9), line=0)
    return c


def cave_shadow_shapes():
    """What one can make out in the dark: the dim outlines of the cave's things."""
    c = Pic(W, H)
    dim, edge = lighten(DARK, 0.14), lighten(DARK, 0.3)

    def at(pos, w, h):  # a template position and size to this picture's box
        return pos[0] + W / 2 - w / 2, H / 2 - pos[1] - h / 2, w, h

    x, y, w, h = at(MONUMENT_AT, 160, 250)
    c.path(f"M {x} {y + h} L {x} {y + 50} Q {x} {y} {x + w / 2} {y} Q {x + w} {y} {x + w} "
           f"{y + 50} L {x + w} {y + h} Z", dim, line=3, stroke=edge)
    x, y, w, h = at(PRISON_AT, 272, 244)
    c.rect(x, y, w, h, dim, rx=16, line=3, stroke=edge)
    for bx in range(int(x) + 38, int(x + w) - 20, 30):
        c.line(bx, y + 24, bx, y + h - 24, line=6, stroke=edge)
    x, y, w, h = at(STATUE_AT, 190, 130)
    c.ellipse(x + w / 2, y + h / 2 + 20, w / 2, h / 2, dim, line=3, stroke=edge)
    for ex in (x + w * 0.3, x + w * 0.7):
        c.circle(ex, y + 20, 22, dim, line=3, stroke=edge)
    # A shimmer of the lantern's glass on the floor.
    sparkle(c, CAGE_AT[0] + W / 2 - 40, H / 2 - CAGE_AT[1] - 40, 10, lighten(GLOW, 0.3), 0.7)
    return c


def monument(w, h, ivy):
    """The stone monument (stele) as the room shows it; with or without its ivy."""
    c = Pic(w, h)
    k = w / 200
    with c.group(f"scale({_n(k)})"):
        stele(c, 100, 150, 1.0)
        if ivy:
            ivy_cover(c, 100, 120, 70, 1.0)
    return c


def stele(c, cx, cy, k):
    """A rounded stone slab with a carved frame and the four crystal places, unlit."""
    w, h = 160 * k, 280 * k
    x0, y0 = cx - w / 2, cy - h / 2
    shadow(c, cx, y0 + h + 4 * k, w * 0.6, 10 * k)
    c.path(f"M {x0} {y0 + h} L {x0} {y0 + 50 * k} Q {x0} {y0} {cx} {y0} Q {x0 + w} {y0} "
           f"{x0 + w} {y0 + 50 * k} L {x0 + w} {y0 + h} Z", c.two_tone(STONE, 0.8),
           line=LINE * max(1, k * 0.6))
    c.path(f"M {x0 + 16 * k} {y0 + h - 20 * k} L {x0 + 16 * k} {y0 + 56 * k} "
           f"Q {x0 + 16 * k} {y0 + 18 * k} {cx} {y0 + 18 * k} Q {x0 + w - 16 * k} {y0 + 18 * k} "
           f"{x0 + w - 16 * k} {y0 + 56 * k} L {x0 + w - 16 * k} {y0 + h - 20 * k} Z",
           stroke=shade(STONE, 0.7), line=3 * k)
    # The crystal places: dull, colourless stones in the shapes of the clock's hands.
    px, py, d = cx, cy - 30 * k, 30 * k
    for _, _, shape, _, (col, row) in CRYSTALS:
        kit.clue_shape(c, shape, px + col * d, py - row * d, 18 * k, shade(STONE, 0.62), line=2.5 * k)
    bx, by = BLUE_PLACE
    kit.clue_shape(c, "diamond", px + bx * d, py - by * d, 16 * k, shade(STONE, 0.4), line=2.5 * k)
    # Carved lines of old writing below.
    for i in range(3):
        y = cy + 60 * k + i * 18 * k
        c.line(x0 + 34 * k, y, x0 + w - 34 * k, y, line=3 * k, stroke=shade(STONE, 0.7),
               stroke_dasharray=f"{_n(10 * k)} {_n(6 * k)}")


def ivy_cover(c, cx, cy, r, k):
    """Ivy grown thick over the monument's face."""
    rnd = _rand(int(r))
    for i in range(int(26 * k + 10)):
        a = rnd() * math.tau
        d = r * math.sqrt(rnd())
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 1.2
        leaf(c, x, y, (12 + rnd() * 8) * max(0.6, r / 90), rnd() * 360,
             GRASS if i % 3 else FOLIAGE)
    for i in range(3):
        x = cx - r + i * r
        c.path(f"M {_n(x)} {_n(cy - r * 1.3)} C {_n(x + 30)} {_n(cy - r * 0.4)} "
               f"{_n(x - 30)} {_n(cy + r * 0.4)} {_n(x + 10)} {_n(cy + r * 1.3)}",
               stroke=shade(FOLIAGE, 0.8), line=3 * max(k, 0.6))


def leaf(c, x, y, s, turn, colour):
    with c.group(f"translate({_n(x)} {_n(y)}) rotate({_n(turn)})"):
        c.path(f"M 0 {_n(-s)} Q {_n(s * 0.9)} {_n(-s * 0.3)} 0 {_n(s)} "
               f"Q {_n(-s * 0.9)} {_n(-s * 0.3)} 0 {_n(-s)} Z", c.two_tone(colour, 0.55),
               line=2.5)
        c.line(0, -s * 0.8, 0, s * 0.8, line=1.5, stroke=shade(colour, 0.6))


def prison(stage):
    """The prison cut into the rock: 1 locked with the child inside, 2 open with the child,
    3 open and empty."""
    c = Pic(300, 280)
    c.rect(14, 20, 272, 244, c.two_tone(shade(ROCK, 0.85), 0.8), rx=20)
    c.rect(38, 44, 224, 200, shade(CAVE, 0.6), rx=10, line=3)
    if stage < 3:
        c.item(items.draw_child_frog, 150, 190, 96)
    if stage == 1:
        for x in range(52, 262, 30):
            c.line(x, 44, x, 244, line=8, stroke=OUTLINE)
            c.line(x, 44, x, 244, line=4, stroke=IRON)
        c.rect(38, 40, 224, 14, IRON, rx=4, line=3)
        c.rect(206, 96, 44, 40, c.two_tone(kit.BRASS, 0.6), rx=6, line=3)
        c.path("M 214 96 C 214 76 242 76 242 96", stroke=OUTLINE, line=5)
    else:
        # The fence swung open to the right.
        c.polygon([(262, 44), (292, 30), (292, 258), (262, 244)], shade(CAVE, 0.8), line=3)
        for x in (270, 282):
            c.line(x, 42, x, 250, line=5, stroke=IRON)
    return c


def frog_statue(w, h, mouth_open=False):
    """The frog statue: a squatting stone frog with a closed mouth and blank eyes;
    `mouth_open`: its tune played, the mouth stands open (the medicine was inside)."""
    c = Pic(w, h)
    k = w / 220
    with c.group(f"scale({_n(k)})"):
        shadow(c, 110, 206, 96, 10)
        c.ellipse(110, 150, 92, 58, c.two_tone(FROG_STONE, 0.7))
        for x in (60, 160):
            c.ellipse(x, 196, 30, 12, c.two_tone(shade(FROG_STONE, 0.9), 0.5))
        c.ellipse(110, 96, 78, 52, c.two_tone(FROG_STONE, 0.75))
        for x in (70, 150):
            c.circle(x, 56, 24, c.two_tone(FROG_STONE, 0.7))
            c.circle(x, 56, 12, shade(FROG_STONE, 0.6), line=3)
        if mouth_open:
            c.path("M 50 108 Q 110 96 170 108 Q 160 150 110 152 Q 60 150 50 108 Z", "#6d3b47",
                   line=4)
            c.path("M 72 134 Q 110 156 148 134 Q 136 148 110 150 Q 84 148 72 134 Z", "#e5989b",
                   line=2.5)
        else:
            c.path("M 54 112 Q 110 140 166 112", line=4)
        for x, y in ((90, 160), (140, 170), (120, 140)):
            c.circle(x, y, 6, shade(FROG_STONE, 0.85), line=0)
        # Notes carved on its belly: it wants a tune.
        note(c, "quarter", 110, 168, 30, head=shade(FROG_STONE, 0.5),
             stroke=shade(FROG_STONE, 0.5))
    return c


def lantern_on_floor():
    c = Pic(120, 120)
    shadow(c, 60, 108, 44, 8)
    c.item(items.draw_lantern, 60, 58, 112, turn=-12)
    return c


# --- close-up "Monument" -----------------------------------------------------------------


def monument_background():
    c = Pic(W, H)
    rock_wall(c, W, H, shade(ROCK, 0.8), seed=2)
    c.path("M 0 860 C 200 830 520 830 720 860 L 720 1000 L 0 1000 Z", c.two_tone("#b08968", 0.5))
    return c


def monument_stele():
    """The monument up close, 520 x 860 (its crystal places at PANEL_CENTRE ± the steps)."""
    c = Pic(520, 860)
    # Close-up coordinates of the panel centre relative to this picture's centre (0, 0).
    cx, cy = 260, 430 - PANEL_CENTRE[1]
    x0, y0, w, h = 20, 20, 480, 820
    shadow(c, 260, 846, 240, 12)
    c.path(f"M {x0} {y0 + h} L {x0} {y0 + 120} Q {x0} {y0} 260 {y0} Q {x0 + w} {y0} "
           f"{x0 + w} {y0 + 120} L {x0 + w} {y0 + h} Z", c.two_tone(STONE, 0.82))
    c.path(f"M {x0 + 34} {y0 + h - 40} L {x0 + 34} {y0 + 130} Q {x0 + 34} {y0 + 40} 260 "
           f"{y0 + 40} Q {x0 + w - 34} {y0 + 40} {x0 + w - 34} {y0 + 130} L {x0 + w - 34} "
           f"{y0 + h - 40} Z", stroke=shade(STONE, 0.68), line=5)
    # The panel: a sunken square with the four crystal places, dull until lit.
    c.rect(cx - 200, cy - 200, 400, 400, shade(STONE, 0.8), rx=24, line=LINE)
    for _, _, shape, _, (col, row) in CRYSTALS:
        x, y = cx + col * CRYSTAL_DX, cy - row * CRYSTAL_DY
        c.circle(x, y, 78, shade(STONE, 0.7), line=3)
        kit.clue_shape(c, shape, x, y, 52, c.two_tone("#ced4da", 0.6), line=LINE)
    bx, by = cx + BLUE_PLACE[0] * CRYSTAL_DX, cy - BLUE_PLACE[1] * CRYSTAL_DY
    c.circle(bx, by, 78, shade(STONE, 0.7), line=3)
    kit.clue_shape(c, "diamond", bx, by, 46, shade(STONE, 0.45), line=LINE)  # its crystal is gone
    # Old writing carved below the panel.
    for i in range(4):
        y = cy + 250 + i * 44
        c.line(x0 + 80, y, x0 + w - 80, y, line=8, stroke=shade(STONE, 0.68),
               stroke_dasharray="26 14")
    return c


def lit_crystal(colour, shape, digit):
    """One crystal alight: its colour, its shape, its digit."""
    c = Pic(180, 180)
    c.circle(90, 90, 90, c.glow(lighten(colour, 0.4), 0.9), line=0)
    kit.clue_shape(c, shape, 90, 98 if shape == "triangle" else 94, 66 if shape == "triangle" else 56,
                   c.two_tone(colour, 0.6), line=LINE)
    highlight(c, 72, 66, 14, 7, -30, 0.7)
    c.text(90, 118 if shape == "triangle" else 112, str(digit), 60,
           fill=OUTLINE if colour == YELLOW else WHITE)
    sparkle(c, 150, 34, 12)
    return c


def monument_ivy():
    c = Pic(470, 470)
    ivy_cover(c, 235, 235, 190, 3.0)
    return c


# --- close-up "Prison" ---------------------------------------------------------------------


def prison_background():
    c = Pic(W, H)
    rock_wall(c, W, H, shade(ROCK, 0.78), seed=3)
    # The cell cut into the rock: its frame, its floor.
    c.rect(60, 60, 600, 820, shade(CAVE, 0.75), rx=30, line=LINE)
    c.path("M 60 700 L 660 700 L 660 880 L 60 880 Z", c.two_tone(shade("#b08968", 0.7), 0.6))
    c.path("M 0 880 L 720 880 L 720 1000 L 0 1000 Z", c.two_tone("#b08968", 0.5))
    return c


def prison_wall(lit):
    """The cell's back wall, 560 x 380: dark, or lit with the mural on it."""
    c = Pic(560, 380)
    if lit:
        c.rect(0, 0, 560, 380, LIT_WALL, rx=20, line=0)
        c.ellipse(280, 190, 300, 220, c.glow(FIREFLY_GLOW, 0.6), line=0)
        with c.group("translate(280 190) scale(0.5)"):
            mural(c)
        sparkle(c, 40, 40, 10)
        sparkle(c, 520, 330, 8)
    else:
        c.rect(0, 0, 560, 380, shade(CAVE, 0.5), rx=20, line=0)
        for x, y in ((120, 110), (420, 250), (300, 80)):
            c.ellipse(x, y, 60, 30, shade(CAVE, 0.42), line=0)
    c.rect(2, 2, 556, 376, rx=20, line=LINE)
    return c


def prison_fence():
    """The cell's barred fence with its four-wheel lock, 600 x 420."""
    c = Pic(600, 420)
    for x in range(40, 580, 52):
        c.line(x, 20, x, 410, line=16, stroke=OUTLINE)
        c.line(x, 20, x, 410, line=10, stroke=IRON)
        c.line(x - 2, 24, x - 2, 406, line=3, stroke=lighten(IRON, 0.3))
    for y in (30, 390):
        c.rect(10, y - 14, 580, 28, c.two_tone(IRON, 0.55), rx=6)
    # The lock: a brass body with four digit windows, hung at the upper right.
    c.rect(330, 64, 236, 112, c.two_tone(kit.BRASS, 0.7), rx=18)
    c.path("M 388 64 C 388 20 508 20 508 64", stroke=OUTLINE, line=20)
    c.path("M 388 64 C 388 20 508 20 508 64", stroke=STEEL, line=10)
    for i in range(4):
        c.rect(346 + i * 53, 90, 44, 60, WHITE, rx=6, line=3)
        c.text(368 + i * 53, 133, "0", 38, fill=OUTLINE)
    return c


def child_frog():
    c = Pic(200, 190)
    shadow(c, 100, 176, 74, 10)
    c.item(items.draw_child_frog, 100, 92, 180)
    return c


# --- close-up "PrisonQuest" --------------------------------------------------------------


def lock_background():
    c = Pic(W, H)
    c.rect(0, 0, W, H, shade(CAVE, 0.75), line=0)
    for x in range(20, W, 120):
        c.line(x, 0, x, H, line=42, stroke=OUTLINE)
        c.line(x, 0, x, H, line=34, stroke=IRON)
        c.line(x - 6, 0, x - 6, H, line=6, stroke=lighten(IRON, 0.3))
    return c


def lock_body():
    """The padlock up close, 640 x 600: its shackle and the window row of the wheels."""
    c = Pic(640, 600)
    c.path("M 170 200 C 170 30 470 30 470 200", stroke=OUTLINE, line=70)
    c.path("M 170 200 C 170 30 470 30 470 200", stroke=STEEL, line=54)
    c.path("M 180 190 C 186 60 300 50 320 50", stroke=WHITE, line=10, opacity=0.5)
    c.rect(20, 180, 600, 400, c.two_tone(kit.BRASS, 0.78), rx=40)
    c.rect(40, 200, 560, 20, lighten(kit.BRASS, 0.4), rx=10, line=0, opacity=0.6)
    # The window for the wheels (their centres at WHEEL_X, WHEEL_Y in the close-up).
    cy = 300 - (WHEEL_Y - 60)  # the picture stands at (0, 60)
    c.rect(50, cy - 100, 540, 200, shade(kit.BRASS, 0.55), rx=20, line=LINE)
    for x in WHEEL_X:
        c.rect(320 + x - 62, cy - 92, 124, 184, OUTLINE, rx=12, line=0, opacity=0.5)
    c.circle(320, 520, 22, OUTLINE, line=0)
    c.rect(312, 520, 16, 40, OUTLINE, line=0)
    return c


def wheel(digit):
    """One wheel of the lock showing `digit`, with its neighbours peeping above and below: the
    next digit above, as every tap rolls it down into the window."""
    w, h = WHEEL_SIZE
    c = Pic(w, h)
    c.rect(4, 4, w - 8, h - 8, c.two_tone(WHITE, 0.84), rx=12)
    c.rect(4, 4, w - 8, 26, "#dee2e6", rx=10, line=0)
    c.rect(4, h - 30, w - 8, 26, "#ced4da", rx=10, line=0)
    c.text(w / 2, 30 - 6, str((digit + 1) % 10), 22, fill=shade("#adb5bd", 0.8))
    c.text(w / 2, h - 8, str((digit + 9) % 10), 22, fill=shade("#adb5bd", 0.8))
    c.line(10, 32, w - 10, 32, line=2, stroke="#adb5bd")
    c.line(10, h - 32, w - 10, h - 32, line=2, stroke="#adb5bd")
    c.text(w / 2, h / 2 + 28, str(digit), 80, fill=OUTLINE)
    c.rect(4, 4, w - 8, h - 8, rx=12)
    return c


# --- close-up "Mural" ----------------------------------------------------------------------


def mural(c):
    """The giant mussel painted on the wall, centred at (0, 0), about 640 wide: four arrows on
    its shell, each beside 1 to 4 bumps giving its place in the order."""
    paint = MURAL_PAINT
    top = "M -300 40 C -300 -170 -120 -250 0 -250 C 120 -250 300 -170 300 40 Z"
    bottom = "M -300 40 L 300 40 C 300 170 160 240 0 240 C -160 240 -300 170 -300 40 Z"
    c.path(top, lighten(paint, 0.55), stroke=paint, line=10)
    c.path(bottom, lighten(paint, 0.45), stroke=paint, line=10)
    for i in range(-3, 4):
        c.path(f"M {i * 20} -235 Q {i * 80} -120 {i * 86} 30", stroke=paint, line=4,
               opacity=0.45)
    for x in range(-290, 290, 40):
        c.path(f"M {x} 40 L {x + 20} 26 L {x + 40} 40", stroke=paint, line=6)
    for order, (x, y), way in MURAL_ARROWS:
        pts = [(-60, 0), (-10, -40), (-10, -18), (56, -18), (56, 18), (-10, 18), (-10, 40)]
        c.polygon([(x + way * -px, y + py) for px, py in pts], WHITE, stroke=paint, line=8)
        # The bumps: a row above the arrow, one to four.
        for b in range(order):
            bx = x - (order - 1) * 17 + b * 34
            c.circle(bx, y - 66, 13, paint, stroke=shade(paint, 0.7), line=3)


def mural_background():
    c = Pic(W, H)
    c.rect(0, 0, W, H, LIT_WALL, line=0)
    rnd = _rand(4)
    for _ in range(30):
        c.ellipse(rnd() * W, rnd() * H, 30 + rnd() * 60, 16 + rnd() * 26,
                  shade(LIT_WALL, 0.93), line=0)
    c.ellipse(360, 460, 420, 440, c.glow(FIREFLY_GLOW, 0.55), line=0)
    with c.group("translate(360 460) scale(0.98)"):
        mural(c)
    for x, y in ((70, 120), (650, 860), (640, 140), (80, 880)):
        sparkle(c, x, y, 14, lighten(FIREFLY_GLOW, 0.3))
    return c


# --- close-up "StatueFrogQuest" ----------------------------------------------------------


def statue_background():
    c = Pic(W, H)
    rock_wall(c, W, H, shade(ROCK, 0.8), seed=5)
    # The band below the statue where the four notes appear (NOTE_X, NOTE_Y).
    y = 500 - NOTE_Y
    c.rect(70, y - 72, 580, 144, c.two_tone(STONE, 0.8), rx=24)
    for i in range(5):
        c.line(90, y - 48 + i * 24, 630, y - 48 + i * 24, line=2.5, stroke=shade(STONE, 0.65))
    for x in NOTE_X:
        c.circle(360 + x, y, 56, shade(STONE, 0.85), line=3, opacity=0.8)
    # The key board the seven keys sit in.
    c.rect(60, 500 + 70, 600, 290, c.two_tone(shade(STONE, 0.85), 0.85), rx=26)
    return c


def statue_head():
    """The frog statue up close, 540 x 420: stone head and front legs, mouth shut."""
    c = Pic(540, 420)
    c.ellipse(270, 300, 250, 110, c.two_tone(FROG_STONE, 0.6))
    c.ellipse(270, 210, 230, 150, c.two_tone(FROG_STONE, 0.78))
    for x in (150, 390):
        c.circle(x, 96, 82, c.two_tone(FROG_STONE, 0.72))
    c.path("M 110 250 Q 270 330 430 250", line=7)
    for x, y, r in ((100, 330, 10), (440, 340, 12), (220, 360, 8), (330, 372, 9)):
        c.circle(x, y, r, shade(FROG_STONE, 0.85), line=0)
    for x in (240, 300):
        c.circle(x, 200, 7, shade(FROG_STONE, 0.6), line=0)
    return c


def statue_eyes(colour):
    """The statue's two eyes (centres 240 apart), glowing in `colour`, the pupils its
    emblem."""
    c = Pic(400, 160)
    for x in (80, 320):
        c.circle(x, 80, 76, c.glow(lighten(colour, 0.3), 0.8), line=0)
        c.circle(x, 80, 56, c.two_tone(colour, 0.65), line=LINE)
        kit.emblem(c, colour, x, 82, 28, line=LINE)
        highlight(c, x - 22, 56, 12, 7, -30, 0.7)
    return c


def statue_mouth():
    """The mouth opened wide: a dark inside where the medicine lies."""
    c = Pic(380, 190)
    c.path("M 10 30 Q 190 -10 370 30 Q 340 180 190 186 Q 40 180 10 30 Z", "#6d3b47")
    c.path("M 60 120 Q 190 200 320 120 Q 300 170 190 176 Q 80 170 60 120 Z", "#e5989b",
           line=3)
    return c


def key(n):
    """Key n of the statue: a stone tile carved with its note (Panel1: the board laid on the
    half-note key, a quarter note painted on it)."""
    s = KEY_SIZE
    c = Pic(s, s)
    if n == 1:
        c.rect(6, 10, s - 12, s - 20, c.two_tone(WOOD, 0.7), rx=8)
        for y in (34, 66, 98):
            c.path(f"M 14 {y} Q {s / 2} {y + 6} {s - 14} {y - 2}", stroke=shade(WOOD, 0.62),
                   line=2)
        for x in (18, s - 18):
            c.circle(x, 22, 3, OUTLINE, line=0)
            c.circle(x, s - 22, 3, OUTLINE, line=0)
        c.circle(s / 2, s / 2, 42, lighten(WOOD, 0.5), line=3)
        note(c, "quarter", s / 2, s / 2, 70)
        return c
    c.rect(6, 6, s - 12, s - 12, c.two_tone(STONE, 0.78), rx=16)
    c.rect(16, 16, s - 32, s - 32, shade(STONE, 0.9), rx=10, line=2.5, stroke=shade(STONE, 0.6))
    note(c, NOTE_KINDS[n], s / 2, s / 2, 76, head=shade(STONE, 0.4), stroke=shade(STONE, 0.35))
    return c


def entered_note(n):
    """A note entered on the band: the key's note, bright on a round plate."""
    c = Pic(104, 104)
    c.circle(52, 52, 48, c.two_tone(WHITE, 0.8), line=3)
    note(c, NOTE_KINDS[n], 52, 52, 70)
    return c


def medicine():
    c = Pic(150, 150)
    c.item(items.draw_wound_medicine, 75, 75, 140)
    return c


# --- all of it -----------------------------------------------------------------------------

PICTURES = {
    # room 8
    "Room8_Light": cave_light,
    "Room8_Shadow": cave_shadow,
    "Room8_Shadow1": cave_shadow_shapes,
    "Room8_Arrow": kit.arrow_picture,
    "Room8_Monument": lambda: monument(180, 270, ivy=False),
    "Room8_Ivy": lambda: monument(180, 270, ivy=True),
    "Room8_Prison1": lambda: prison(1),
    "Room8_Prison2": lambda: prison(2),
    "Room8_Prison3": lambda: prison(3),
    "Room8_StatueFrog": lambda: frog_statue(220, 220),
    "Room8_StatueFrogOpen": lambda: frog_statue(220, 220, mouth_open=True),
    "Room8_Cage": lantern_on_floor,
    "Room8_Shine": lambda: kit.corner_shine(120, 120),
    "Room8_ShineLarge": lambda: kit.corner_shine(200, 190),
    # "Monument"
    "DetailMonument_Background": monument_background,
    "DetailMonument_Stele": monument_stele,
    "DetailMonument_Ivy": monument_ivy,
    **{f"DetailMonument_{name}": (lambda col=col, shape=shape, d=d: lit_crystal(col, shape, d))
       for name, col, shape, d, _ in (*CRYSTALS, BLUE_CRYSTAL)},
    "DetailMonument_StoneFukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_sharp_stone, 0.95),
    "DetailMonument_CrystalFukidashi":
        lambda: kit.bubble_picture(150, 140, "left", items.draw_blue_crystal_lit, 0.8),
    # "Prison"
    "DetailPrison_Background": prison_background,
    "DetailPrison_Base": lambda: prison_wall(False),
    "DetailPrison_LightBack": lambda: prison_wall(True),
    "DetailPrison_Fense": prison_fence,
    "DetailPrison_Child": child_frog,
    # "PrisonQuest"
    "DetailPrisonQuest_Background": lock_background,
    "DetailPrisonQuest_Lock": lock_body,
    **{f"DetailPrisonQuest_Panel{v}": (lambda v=v: wheel(v)) for v in range(10)},
    # "Mural"
    "DetailMural_Background": mural_background,
    # "StatueFrogQuest"
    "DetailStatueFrogQuest_Background": statue_background,
    "DetailStatueFrogQuest_Statue": statue_head,
    **{f"DetailStatueFrogQuest_Eye{i + 1}": (lambda col=col: statue_eyes(col))
       for i, col in enumerate(EYE_COLOURS)},
    "DetailStatueFrogQuest_Mouth": statue_mouth,
    "DetailStatueFrogQuest_Medicine": medicine,
    **{f"DetailStatueFrogQuest_Key{n}": (lambda n=n: key(n)) for n in range(7)},
    **{f"DetailStatueFrogQuest_MusicalNote{n}": (lambda n=n: entered_note(n)) for n in range(7)},
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE
CLEAR = (1, 1, 1, 0)  # a fade starts from here

# Drawn in order: the lit cave (hidden until the lantern), the darkness over it, and the
# lantern on the floor by the way in, which shows in both.
ROOM8 = node("Room8", components=["Room8Controller"], children=[
    node("LightMode", "Room8_Light", active=False, children=[
        node("Arrow", "Room8_Arrow", (0, 380), hit=True),
        node("Monument", "Room8_Monument", MONUMENT_AT, hit=(170, 260)),
        node("Ivy", "Room8_Ivy", MONUMENT_AT),
        node("Prison1", "Room8_Prison1", PRISON_AT),
        node("Prison2", "Room8_Prison2", PRISON_AT, active=False),
        node("Prison3", "Room8_Prison3", PRISON_AT, active=False),
        node("PrisonCollider", pos=PRISON_AT, hit=(280, 260)),
        node("StatueFrog", "Room8_StatueFrog", STATUE_AT, hit=(210, 200))]),
    node("DarkMode", children=[
        node("Shadow", "Room8_Shadow", hit=True),
        node("Shadow1", "Room8_Shadow1")]),
    node("Cage", "Room8_Cage", CAGE_AT, hit=(120, 120), children=[
        node("CageShine", "Room8_Shine", template=SHINE)])])


def crystal_at(place):
    col, row = place
    return (PANEL_CENTRE[0] + col * CRYSTAL_DX, PANEL_CENTRE[1] + row * CRYSTAL_DY)


def crystal_node(name, place):
    return node(name, f"DetailMonument_{name}", crystal_at(place), color=CLEAR)


# The stele picture (520 x 860) stands at (0, 0), so its panel lies at PANEL_CENTRE.
DETAIL_MONUMENT = kit.close_up(
    "Detail_Monument", "DetailMonumentController", "DetailMonument_Background", [
        node("Stele", "DetailMonument_Stele", (0, 0)),
        # The lantern held anywhere to the stele's face lights its crystals.
        node("PanelCollider", pos=(0, 0), hit=(520, 860)),
        *[crystal_node(name, place) for name, _, _, _, place in (*CRYSTALS, BLUE_CRYSTAL)],
        node("DiaCollider", pos=crystal_at(BLUE_PLACE), hit=(96, 96)),
        node("CrystalFukidashi", "DetailMonument_CrystalFukidashi",
             (crystal_at(BLUE_PLACE)[0] + 60, crystal_at(BLUE_PLACE)[1] + 110), active=False),
        node("Ivy", "DetailMonument_Ivy", PANEL_CENTRE, hit=(440, 440)),
        node("StoneFukidashi", "DetailMonument_StoneFukidashi", (140, 330), active=False)])

DETAIL_PRISON = kit.close_up(
    "Detail_Prison", "DetailPrisonController", "DetailPrison_Background", [
        node("Base", "DetailPrison_Base", (0, 200), hit=True),
        node("LightBack", "DetailPrison_LightBack", (0, 200), hit=True, color=CLEAR,
             active=False),
        node("Child", "DetailPrison_Child", (0, -230), hit=(180, 170), children=[
            node("ChildShine", "Room8_ShineLarge", template=SHINE, active=False)]),
        node("Fense", "DetailPrison_Fense", (0, -190), hit=True)])

DETAIL_PRISON_QUEST = kit.close_up(
    "Detail_PrisonQuest", "DetailPrisonQuestController", "DetailPrisonQuest_Background", [
        node("Lock", "DetailPrisonQuest_Lock", (0, 60)),
        *[node(f"Panel{i + 1}", "DetailPrisonQuest_Panel0", (x, WHEEL_Y), hit=True)
          for i, x in enumerate(WHEEL_X)],
        node(template=kit.OK_BUTTON, pos=(0, -380))])

DETAIL_MURAL = kit.close_up("Detail_Mural", "DetailMuralController", "DetailMural_Background",
                            [])

DETAIL_STATUE_FROG_QUEST = kit.close_up(
    "Detail_StatueFrogQuest", "DetailStatueFrogQuestController",
    "DetailStatueFrogQuest_Background", [
        node("Statue", "DetailStatueFrogQuest_Statue", (0, 270)),
        node("Eye", "DetailStatueFrogQuest_Eye1", (0, 350)),
        node("Mouth", "DetailStatueFrogQuest_Mouth", (0, 190), active=False, children=[
            node("Medicine", "DetailStatueFrogQuest_Medicine", (0, 0), hit=(140, 140), children=[
                node("MedicineShine", "Room8_ShineLarge", template=SHINE, scale=0.8)])]),
        *[node(f"MusicalNote{i + 1}", "DetailStatueFrogQuest_MusicalNote0", (x, NOTE_Y),
               active=False) for i, x in enumerate(NOTE_X)],
        *[node(f"Panel{n}", f"DetailStatueFrogQuest_Key{n}", KEY_PLACES[n],
               hit=(KEY_SIZE, KEY_SIZE), active=n != 1) for n in range(7)],
        node(template=kit.OK_BUTTON, pos=(0, -410))])

TEMPLATES = {
    "Prefabs/Room8/Room8": ROOM8,
    "Prefabs/Room8/Detail_Monument": DETAIL_MONUMENT,
    "Prefabs/Room8/Detail_Prison": DETAIL_PRISON,
    "Prefabs/Room8/Detail_PrisonQuest": DETAIL_PRISON_QUEST,
    "Prefabs/Room8/Detail_Mural": DETAIL_MURAL,
    "Prefabs/Room8/Detail_StatueFrogQuest": DETAIL_STATUE_FROG_QUEST,
}


def outputs():
    return kit.room_files("Room_Texture5", PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

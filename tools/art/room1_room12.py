#!/usr/bin/env python3
"""Star Isle pictures of the beach where the game ends (room 1), its crab close-up, and the
cat's cave (room 12).

    python3 tools/art/room1_room12.py                 # rewrite the SVGs and the templates
    python3 tools/art/room1_room12.py --preview DIR   # also PNG previews (rsvg-convert)

Every picture goes into assets/Images/Room_Texture1, named after what it shows: Room1_*,
DetailCrab_* and Room12_*. Pictures that fill the room are 720 x 1000, the room area. Where
each one stands is written here once, in ROOM1, DETAIL_CRAB and ROOM12 at the end, and this
script writes them as the templates Prefabs/Room1/Room1, Prefabs/Room1/Detail_Crab and
Prefabs/Room12/Room12 (room coordinates: origin at the centre, y up). Edit the positions here,
never in the JSON: tests/art checks that the committed files are what this script writes.

The look is the island's: outlines 4 px #3d2c29 with round joins, each fill with a darker tone
on its lower side, the island palette. nanosvg draws these, so only plain shapes, groups with
transforms and simple gradients are used (items.py has the same rules and the shared pieces).

The crab's face is the barrel puzzle's clue: two rows of three chevrons, the "<" of the barrel
turned by -180, 0, -270 (eyes ">" "<", nose "v") and -90, -90, -90 (the mouth "^ ^ ^").
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # importing items.py leaves nothing behind in the tree
sys.path.insert(0, str(Path(__file__).resolve().parent))

import items  # noqa: E402  (the item drawings)
import kit  # noqa: E402  (the canvas, palette, scenery and buttons)
from kit import GLOW, Pic, bubble, palm, twinkle_halo, wave  # noqa: E402
# The island palette.
from items import CAVE, FOLIAGE, GRASS, ROCK, SAND, SEA, SEA_DEEP, SKY, WOOD  # noqa: E402
from items import (  # noqa: E402
    LINE,
    OUTLINE,
    WHITE,
    YELLOW,
    _num,
    highlight,
    lighten,
    shade,
    sparkle,
    star_points,
)

# Beach things.
TURTLE_SKIN = "#a7c957"
SHELL_RIM = "#dda15e"
CRAB = "#f07167"
LAVENDER = "#cdb4db"
PINK = "#ffafcc"
TENTACLE = "#a2d2ff"
PALE = "#caf0f8"
SAIL = "#fff8e7"
CAT_DARK = "#4a4e69"
CAT_FUR = "#f6bd60"

W, H = 720, 1000  # the room area


# --- shared pieces ------------------------------------------------------------------------


def chevron(c, x, y, turn, arm=34, width=15, color=OUTLINE):
    """The barrel's "<" turned by `turn` degrees (screen sense: negative turns clockwise).

    SVG's y points down, so a screen rotation of `turn` is an SVG rotation of -`turn`.
    """
    pts = [(x + arm * 0.55, y - arm), (x - arm * 0.55, y), (x + arm * 0.55, y + arm)]
    with c.group(f"rotate({_num(float(-turn))} {_num(float(x))} {_num(float(y))})"):
        c.polyline(pts, line=width, stroke=color)


# The crab's face, row by row, as turns of the barrel's "<": eyes ">" "<", nose "v"; mouth.
CRAB_FACE = (kit.barrel_answer_turns()[:3], kit.barrel_answer_turns()[3:])


def crab_face(c, cx, cy, dx, dy, arm, width, patches=True):
    """Six chevrons on a grid of two rows and three columns centred on (cx, cy)."""
    cols = (cx - dx, cx, cx + dx)
    top, bottom = cy - dy / 2, cy + dy / 2
    if patches:
        for x in cols[:2]:  # the two eyes sit on white
            c.ellipse(x, top, arm * 1.32, arm * 1.48, WHITE, line=width * 0.28)
        c.circle(cols[2], top, arm * 1.45, lighten(CRAB, 0.45), line=width * 0.28)  # the nose
        c.rect(cols[0] - arm * 1.3, bottom - arm * 1.15, 2 * dx + arm * 2.6, arm * 2.3,
               c.two_tone("#ffc8dd", 0.7), rx=arm * 1.1, line=width * 0.28)  # the mouth
    for x, turn in zip(cols, CRAB_FACE[0]):
        chevron(c, x, top, turn, arm, width)
    for x, turn in zip(cols, CRAB_FACE[1]):
        chevron(c, x, bottom, turn, arm, width)


def crab(c, cx, cy, k):
    """The crab, `k` times the close-up's size, body centred on (cx, cy)."""

    def p(x, y):
        return cx + x * k, cy + y * k

    line = max(2.5, LINE * min(1, k * 1.6))
    # Legs, three a side, behind the body.
    for side in (-1, 1):
        for i, (y, reach) in enumerate(((40, 250), (80, 245), (118, 225))):
            x0, y0 = p(side * 150, y)
            x1, y1 = p(side * (reach - 20), y + 30 + i * 12)
            x2, y2 = p(side * reach, y + 95 + i * 10)
            d = f"M {_num(x0)} {_num(y0)} L {_num(x1)} {_num(y1)} L {_num(x2)} {_num(y2)}"
            c.path(d, stroke=OUTLINE, line=26 * k + 2 * line)
            c.path(d, stroke=shade(CRAB), line=26 * k)
    # Arms up to the claws.
    for side in (-1, 1):
        x0, y0 = p(side * 150, -20)
        x1, y1 = p(side * 215, -95)
        x2, y2 = p(side * 215, -150)
        d = f"M {_num(x0)} {_num(y0)} Q {_num(x1)} {_num(y1)} {_num(x2)} {_num(y2)}"
        c.path(d, stroke=OUTLINE, line=36 * k + 2 * line)
        c.path(d, stroke=shade(CRAB, 0.88), line=36 * k)
    # Claws: a fat pincer with its moving finger, opened a little.
    for side in (-1, 1):
        with c.group(f"translate({_num(p(side * 215, -190)[0])} {_num(p(0, -190)[1])}) "
                     f"scale({_num(side * k)} {_num(k)}) rotate(-14)"):
            c.path("M -48 40 C -70 0 -58 -52 -18 -70 C 0 -78 20 -74 28 -62 L 2 -30 "
                   "C 20 -24 44 -30 56 -44 C 64 -8 50 34 10 50 C -12 58 -36 56 -48 40 Z",
                   c.two_tone(CRAB, 0.65), line=line / k)
            c.path("M 2 -30 C -6 -20 -4 -6 8 0", line=line / k * 0.8)
            highlight(c, -30, -30, 12, 7, -50, 0.55)
    # Body: a wide shell, lighter on top.
    x, y = p(0, 0)
    c.ellipse(x, y + 8 * k, 205 * k, 150 * k, shade(CRAB), line=0)
    c.ellipse(x, y - 6 * k, 200 * k, 136 * k, CRAB, line=0)
    c.ellipse(x, y, 205 * k, 150 * k, line=line)
    highlight(c, x - 120 * k, y - 90 * k, 40 * k, 16 * k, -22, 0.5)
    for dx in (-150, 150):  # freckles on the shell's edge
        c.circle(x + dx * k, y + 40 * k, 7 * k, shade(CRAB, 0.85), line=0)
    crab_face(c, x, y - 4 * k, 118 * k, 118 * k, 30 * k, 14 * k)


def jellyfish(c, cx, top, s, bell, tentacles=TENTACLE, opacity=0.95):
    """A jellyfish `s` wide whose bell's top is at (cx, top), tentacles hanging below."""
    k = s / 72.0
    for x, wobble in ((-22, 6), (-10, -5), (0, 6), (10, -5), (22, 6)):
        x0, y0 = cx + x * k, top + 46 * k
        d = (f"M {_num(x0)} {_num(y0)} Q {_num(x0 + wobble * k)} {_num(y0 + 12 * k)} "
             f"{_num(x0)} {_num(y0 + 22 * k)} Q {_num(x0 - wobble * k)} {_num(y0 + 32 * k)} "
             f"{_num(x0)} {_num(y0 + 44 * k)}")
        c.path(d, stroke=OUTLINE, line=max(4, 8 * k), opacity=0.85)
        c.path(d, stroke=tentacles, line=max(1.6, 3.5 * k))
    bell_d = (f"M {_num(cx - 36 * k)} {_num(top + 48 * k)} "
              f"C {_num(cx - 38 * k)} {_num(top + 16 * k)} {_num(cx - 18 * k)} {_num(top)} "
              f"{_num(cx)} {_num(top)} C {_num(cx + 18 * k)} {_num(top)} "
              f"{_num(cx + 38 * k)} {_num(top + 16 * k)} {_num(cx + 36 * k)} {_num(top + 48 * k)}")
    for i in range(6):  # the scalloped hem, right to left
        x1 = cx + 36 * k - 12 * k * (i + 1)
        bell_d += (f" Q {_num(x1 + 6 * k)} {_num(top + 54 * k)} {_num(x1)} {_num(top + 48 * k)}")
    bell_d += " Z"
    line = max(2.5, LINE * min(1, k))
    c.path(bell_d, c.two_tone(bell, 0.72), line=line, opacity=opacity)
    c.path(f"M {_num(cx - 26 * k)} {_num(top + 38 * k)} C {_num(cx - 26 * k)} {_num(top + 18 * k)} "
           f"{_num(cx - 14 * k)} {_num(top + 10 * k)} {_num(cx)} {_num(top + 10 * k)} "
           f"C {_num(cx + 14 * k)} {_num(top + 10 * k)} {_num(cx + 26 * k)} {_num(top + 18 * k)} "
           f"{_num(cx + 26 * k)} {_num(top + 38 * k)} Z", lighten(bell, 0.4), line=0, opacity=0.6)
    c.circle(cx - 10 * k, top + 30 * k, 3.4 * k, OUTLINE, line=0)
    c.circle(cx + 10 * k, top + 30 * k, 3.4 * k, OUTLINE, line=0)
    c.path(f"M {_num(cx - 4 * k)} {_num(top + 36 * k)} Q {_num(cx)} {_num(top + 40 * k)} "
           f"{_num(cx + 4 * k)} {_num(top + 36 * k)}", line=max(1.5, 2.5 * k))
    c.ellipse(cx - 17 * k, top + 37 * k, 4 * k, 2.5 * k, "#ff7aa8", line=0, opacity=0.6)
    c.ellipse(cx + 17 * k, top + 37 * k, 4 * k, 2.5 * k, "#ff7aa8", line=0, opacity=0.6)
    highlight(c, cx - 20 * k, top + 15 * k, 8 * k, 4 * k, -35, 0.7)


# --- room 1 -------------------------------------------------------------------------------


def room1_background(c):
    """Sky and sea; the land lies over them in Room1_Land."""
    horizon = 200
    c.rect(0, 0, W, horizon + 4, SKY, line=0)
    c.rect(0, horizon - 60, W, 64, lighten(SKY, 0.35), line=0)
    c.circle(372, 86, 90, c.glow(GLOW, 0.8), line=0)
    c.circle(372, 86, 36, "#fff1b8", line=3, stroke="#f3c969")
    # The sea: far water lighter, near water darker, with a wavy border between.
    c.rect(0, horizon, W, 460, SEA, line=0)
    c.path(f"M 0 450 {wave(0, W, 450, 8, 9)} L {W} 660 L 0 660 Z", SEA_DEEP, line=0)
    c.line(0, horizon, W, horizon, line=2.5, stroke=shade(SEA, 0.7))
    # Glitter under the sun and wave marks.
    for y, half in ((214, 26), (226, 18), (240, 30), (256, 14), (274, 22)):
        c.line(372 - half, y, 372 + half, y, line=3, stroke=WHITE, opacity=0.75)
    marks = ((60, 250), (150, 300), (250, 270), (90, 380), (300, 360), (470, 300), (200, 420),
             (420, 420), (40, 480), (150, 520), (330, 500), (260, 560), (80, 580), (420, 545))
    for x, y in marks:
        tone = WHITE if y < 450 else lighten(SEA_DEEP, 0.45)
        c.path(f"M {x - 14} {y} Q {x - 7} {y - 6} {x} {y} Q {x + 7} {y - 6} {x + 14} {y}",
               stroke=tone, line=3, opacity=0.8)


def room1_land(c):
    """The beach in front, the headland at the right with its path up and its palms."""
    # Headland: a rocky cliff facing the sea, grass on top, running off to the right.
    cliff = ("M 392 560 C 430 520 452 470 470 420 C 488 366 502 312 528 262 "
             "C 552 216 584 186 626 170 L 720 150 L 720 580 Z")
    c.path(cliff, c.two_tone(ROCK, 0.6))
    for d in ("M 455 470 L 495 455", "M 480 390 L 520 400", "M 505 320 L 540 310",
              "M 430 530 L 470 520"):
        c.path(d, stroke=shade(ROCK, 0.65), line=3)
    top = ("M 528 262 C 552 216 584 186 626 170 L 720 150 L 720 330 "
           "C 690 318 660 330 630 316 C 600 302 584 310 560 298 C 546 290 536 278 528 262 Z")
    c.path(top, c.two_tone(GRASS, 0.7))
    # The path up: from the beach below the cliff, round its shoulder, into the trees.
    path = "M 540 640 C 520 560 560 520 575 470 C 590 420 560 380 575 330 C 588 290 620 262 640 230"
    c.path(path, stroke=OUTLINE, line=50)
    c.path(path, stroke=shade(SAND, 0.9), line=42)
    with c.group("translate(-4 -2)"):
        c.path(path, stroke=lighten(SAND, 0.3), line=26)
    # Bushes where the path goes in.
    for x, y, r in ((600, 232, 34), (676, 226, 40), (560, 290, 24), (705, 300, 30)):
        c.circle(x, y, r, c.two_tone(FOLIAGE, 0.62))
    palm(c, (632, 236), (586, 62), -34)
    palm(c, (700, 246), (672, 96), 26, leaves=6)
    # The sand, with wet sand at the water's edge and foam on it.
    shore = f"M 0 548 {wave(0, 390, 548, 6, 5)} C 430 552 520 566 720 574"
    c.path(shore + " L 720 1000 L 0 1000 Z", SAND, line=0)
    c.path(f"M 0 900 {wave(0, W, 900, 10, 6)} L 720 1000 L 0 1000 Z", shade(SAND, 0.88), line=0)
    with c.group("translate(0 14)"):  # wet sand just above the waterline
        c.path(shore, stroke=shade(SAND, 0.9), line=26)
    c.path(shore, stroke=WHITE, line=12, opacity=0.9)
    c.path(shore, stroke=OUTLINE, line=3, opacity=0.5)
    for x, y in ((70, 540), (190, 536), (300, 540)):
        c.path(f"M {x - 30} {y} Q {x} {y - 10} {x + 30} {y}", stroke=WHITE, line=5, opacity=0.8)
    # Rocks on the beach: one behind the crab, one at the far left.
    c.path("M 600 748 C 596 700 630 672 668 676 C 708 680 722 716 720 760 L 600 760 Z",
           c.two_tone(ROCK, 0.6))
    c.path("M 0 690 C 20 660 56 662 70 690 C 78 706 72 716 60 720 L 0 720 Z",
           c.two_tone(ROCK, 0.6))
    highlight(c, 640, 694, 12, 6, -20, 0.5)
    # Pebbles and ripples in the sand.
    for x, y, r in ((120, 640, 6), (140, 648, 4), (420, 690, 5), (330, 860, 7), (90, 940, 5),
                    (600, 880, 6), (470, 960, 4), (250, 700, 4)):
        c.ellipse(x, y, r * 1.4, r, lighten(ROCK, 0.3), line=2.5)
    for x, y in ((210, 780), (470, 820), (110, 860), (640, 960)):
        c.path(f"M {x - 24} {y} Q {x} {y - 8} {x + 24} {y}", stroke=shade(SAND, 0.8), line=3)


def room1_haze(c):
    """A wisp of haze over the sea near the horizon."""
    for cx, cy, rx, ry, o in ((200, 24, 190, 14, 0.35), (140, 20, 110, 10, 0.3),
                              (270, 28, 100, 9, 0.3)):
        c.ellipse(cx, cy, rx, ry, WHITE, line=0, opacity=o)


def cat_islet(c, lit):
    """The rock in the sea shaped like a cat's head; its eyes are windows of the cave inside,
    dark until the star lights the cave, and the cave's mouth opens at the water."""
    rock = ROCK if lit else shade(ROCK, 0.82)
    if lit:
        c.circle(120, 96, 110, c.glow(GLOW, 0.75), line=0)
    head = ("M 36 178 C 26 130 32 96 50 74 L 56 16 L 96 52 C 110 48 130 48 144 52 "
            "L 184 16 L 190 74 C 208 96 214 130 204 178 Z")
    c.path(head, c.two_tone(rock, 0.68))
    for pts in (((62, 34), (64, 64), (84, 56)), ((178, 34), (176, 64), (156, 56))):
        c.polygon(pts, shade(rock, 0.8), line=0)
    for d in ("M 44 120 L 58 126 L 62 140", "M 196 112 L 184 122 L 186 134",
              "M 70 160 L 84 152", "M 170 158 L 158 150 L 150 156"):
        c.path(d, stroke=shade(rock, 0.6), line=2.5)
    for x, y, r in ((52, 166, 5), (62, 170, 3.5), (186, 166, 4.5), (176, 171, 3)):
        c.circle(x, y, r, lighten(rock, 0.35), line=2)
    c.path("M 50 140 C 60 150 70 150 80 144", stroke=shade(rock, 0.65), line=3)
    c.path("M 190 140 C 180 150 170 150 160 144", stroke=shade(rock, 0.65), line=3)
    # Eyes (windows of the cave) and the nose.
    for x in (92, 148):
        if lit:
            c.ellipse(x, 100, 20, 16, c.glow(YELLOW, 0.9), line=0)
            c.ellipse(x, 100, 13, 11, YELLOW, line=3)
            c.ellipse(x, 100, 3.5, 9, OUTLINE, line=0)
            c.circle(x - 4, 96, 2.5, WHITE, line=0)
        else:
            c.ellipse(x, 100, 13, 10, CAVE, line=3)
    c.polygon([(114, 118), (126, 118), (120, 126)], shade(rock, 0.6), line=2.5)
    if lit:  # whiskers and a smile once it is lit
        c.path("M 112 130 Q 116 136 120 130 Q 124 136 128 130", line=2.5)
        for dy in (-4, 4):
            c.line(80, 124 + dy, 58, 120 + dy * 2, line=2, stroke=shade(rock, 0.5))
            c.line(160, 124 + dy, 182, 120 + dy * 2, line=2, stroke=shade(rock, 0.5))
    # The cave's mouth at the waterline.
    if lit:
        c.path("M 92 178 C 92 146 148 146 148 178 Z", c.glow(GLOW, 1.0), line=0)
        c.path("M 98 178 C 98 152 142 152 142 178 Z", "#ffd166", line=3)
    else:
        c.path("M 96 178 C 96 150 144 150 144 178 Z", CAVE, line=3)
    # It stands in the sea: water over its foot, foam around it.
    c.path(f"M 22 176 {wave(22, 218, 176, 5, 8)} Q 224 184 214 190 L 26 190 Q 16 184 22 176 Z",
           SEA, line=0)
    c.path(f"M 22 176 {wave(22, 218, 176, 5, 8)}", stroke=WHITE, line=4)
    if lit:  # the star's light shines above it
        c.polygon(star_points(120, 18, 14, 6), "#ffe08a", line=2.5)
        sparkle(c, 150, 10, 7)
        sparkle(c, 88, 24, 5)


def room1_turtle(c):
    """The sea turtle resting on the sand, looking up at its bubble."""
    skin = c.two_tone(TURTLE_SKIN, 0.6)
    # Flippers and tail, behind the shell.
    c.path("M 30 128 C 6 138 4 156 20 160 C 40 164 56 148 62 136 Z", skin)
    c.path("M 196 128 C 228 136 252 152 244 162 C 234 170 206 160 186 142 Z", skin)
    c.path("M 22 112 L 6 118 L 24 122 Z", skin, line=3)
    # Head and neck, raised.
    c.path("M 196 110 C 206 88 216 74 230 64 L 246 92 C 232 100 220 114 210 126 Z", skin)
    c.ellipse(240, 64, 26, 22, c.two_tone(TURTLE_SKIN, 0.62))
    c.circle(248, 58, 5.5, OUTLINE, line=0)
    c.circle(246, 56, 1.8, WHITE, line=0)
    c.path("M 246 74 Q 254 78 262 70", line=3)
    # Shell: rim, dome, plates.
    c.path("M 18 122 C 18 112 30 108 40 108 L 206 108 C 218 108 226 114 224 124 "
           "C 222 132 212 134 204 134 L 40 134 C 28 134 18 130 18 122 Z",
           c.two_tone(SHELL_RIM, 0.55))
    dome = "M 30 112 C 30 50 82 24 124 24 C 170 24 214 52 214 112 Z"
    c.path(dome, c.two_tone(GRASS, 0.72))
    plates = shade(FOLIAGE, 1.0)
    c.path("M 96 40 L 104 62 L 144 62 L 152 40", stroke=plates, line=3)
    c.path("M 104 62 L 92 94 L 124 112 L 156 94 L 144 62", stroke=plates, line=3)
    c.path("M 92 94 L 52 100 M 156 94 L 196 100 M 104 62 L 60 62 M 144 62 L 188 62",
           stroke=plates, line=3)
    c.path(dome)
    highlight(c, 80, 46, 22, 8, -24, 0.45)


def room1_ship(c):
    """The ship that takes the player away: hull, mast, sails and a star on its flag.

    Drawn 360 x 340 with ship coordinates (x right, y up) mapped as x + 180, 210 - y; the
    anchor hangs behind the bow and disappears into it when raised."""
    # Mast first, so the sails hang in front of it.
    c.rect(172, 16, 14, 240, c.two_tone(WOOD, 0.5), rx=4)
    c.rect(166, 54, 26, 8, shade(WOOD), rx=3, line=3)
    # Flag with the star.
    c.path("M 186 20 L 236 30 L 186 44 Z", c.two_tone("#48bfe3", 0.6), line=3)
    c.polygon(star_points(203, 32, 8, 3.6), "#ffe08a", line=1.8)
    # Main sail, billowing to the right, and the jib to the bow.
    main = "M 80 62 L 170 62 L 170 224 L 70 224 C 96 180 100 110 80 62 Z"
    c.path(main, c.two_tone(SAIL, 0.72))
    for y in (104, 146, 188):
        c.path(f"M {86 + (y - 62) * 0.02} {y} L 170 {y}", stroke=shade(SAIL, 0.8), line=2.5)
    c.path("M 190 66 L 318 220 L 190 220 Z", c.two_tone(SAIL, 0.72))
    c.path("M 190 140 L 256 140", stroke=shade(SAIL, 0.8), line=2.5)
    c.line(186, 24, 340, 236, line=2.5)
    # Cabin at the stern.
    c.rect(40, 206, 70, 40, c.two_tone(lighten(WOOD, 0.25), 0.7), rx=5)
    c.rect(56, 216, 18, 14, PALE, rx=3, line=3)
    c.rect(84, 216, 18, 14, PALE, rx=3, line=3)
    # Hull: raised stern, long deck, overhanging bow.
    hull = ("M 14 236 L 62 236 L 72 250 L 346 240 C 318 282 300 318 282 330 "
            "L 86 330 C 54 318 32 284 14 236 Z")
    c.path(hull, c.two_tone(WOOD, 0.62))
    c.path("M 24 262 L 334 258", stroke=SAIL, line=9)
    c.path("M 24 262 L 334 258", stroke=OUTLINE, line=2, opacity=0.6)
    for y in (284, 306):
        c.path(f"M {36 + (y - 262) * 0.6} {y} L {322 - (y - 262) * 0.7} {y - 3}",
               stroke=shade(WOOD, 0.6), line=2.5)
    for x in (120, 170, 220):
        c.circle(x, 282, 8, PALE, line=3)
    c.path(hull)


def room1_anchor(c):
    """The anchor on its chain (44 x 76): the chain's top goes into the bow."""
    for i, y in enumerate(range(2, 26, 7)):
        if i % 2:
            c.ellipse(22, y + 3, 2.5, 4.5, line=2.6, stroke="#6d6875")
        else:
            c.ellipse(22, y + 3, 4.5, 4.5, line=2.6, stroke="#6d6875")
    metal = "#6d6875"
    c.circle(22, 31, 6, line=5)
    c.circle(22, 31, 6, line=2.5, stroke="#adb5bd")
    c.rect(19, 36, 6, 32, c.two_tone(metal, 0.5), rx=2, line=2.5)
    c.rect(10, 42, 24, 5, metal, rx=2, line=2.5)
    c.path("M 5 56 C 6 68 14 73 22 73 C 30 73 38 68 39 56", stroke=OUTLINE, line=9)
    c.path("M 5 56 C 6 68 14 73 22 73 C 30 73 38 68 39 56", stroke="#adb5bd", line=4)
    c.polygon([(1, 52), (10, 56), (3, 62)], metal, line=2.5)
    c.polygon([(43, 52), (34, 56), (41, 62)], metal, line=2.5)


def room1_ship_water(c):
    """The water at the hull's foot: the ship sits in the sea, its anchor below the surface."""
    water = c.vertical("shipwater", ((0, SEA, 0.8), (0.55, SEA_DEEP, 0.7), (1, SEA_DEEP, 0.15)))
    c.path(f"M 4 18 {wave(4, 396, 18, 6, 10)} C 380 70 300 108 200 108 C 100 108 20 70 4 18 Z",
           water, line=0)
    c.path(f"M 4 18 {wave(4, 396, 18, 6, 10)}", stroke=WHITE, line=5, opacity=0.9)


def room1_shine(c):
    twinkle_halo(c, 50, 50, 48)


def draw_small_stone(c):
    """The beautiful stone where the turtle lay, half in the sand."""
    with c.group("translate(2 2) scale(0.46)"):
        items.draw_beautiful_stone(c)
    mound = "M 2 52 C 8 40 18 38 28 41 C 38 38 48 40 54 52 Z"
    c.path(mound, c.two_tone(SAND, 0.6), line=0)
    c.path("M 2 52 C 8 40 18 38 28 41 C 38 38 48 40 54 52", stroke=shade(SAND, 0.75), line=2.5)


def draw_small_crystal(c):
    """The blue crystal the jellyfish brought, washed up at the water's edge."""
    with c.group("translate(2 0) scale(0.5)"):
        items.crystal(c, lit=False)


# --- the crab close-up --------------------------------------------------------------------


def crab_background(c):
    """Close to the sand: the surf at the top, ripples and pebbles."""
    c.rect(0, 0, W, H, SAND, line=0)
    c.path(f"M 0 860 {wave(0, W, 860, 12, 6)} L 720 1000 L 0 1000 Z", shade(SAND, 0.88),
           line=0)
    c.path(f"M 0 0 L 720 0 L 720 120 {wave(W, 0, 120, -10, 6)} Z", SEA, line=0)
    c.path(f"M 0 140 {wave(0, W, 140, 10, 6)} L 720 150 L 720 126 {wave(W, 0, 126, -10, 6)} Z",
           shade(SAND, 0.9), line=0)
    c.path(f"M 0 124 {wave(0, W, 124, 10, 6)}", stroke=WHITE, line=14, opacity=0.9)
    c.path(f"M 0 124 {wave(0, W, 124, 10, 6)}", stroke=OUTLINE, line=3, opacity=0.45)
    for x, y in ((120, 240), (560, 220), (80, 520), (640, 560), (200, 900), (520, 930),
                 (360, 200), (300, 960)):
        c.path(f"M {x - 40} {y} Q {x} {y - 12} {x + 40} {y}", stroke=shade(SAND, 0.8), line=3)
    for x, y, r in ((60, 300, 8), (84, 314, 5), (660, 380, 9), (640, 400, 5), (110, 800, 7),
                    (620, 820, 8), (400, 940, 6)):
        c.ellipse(x, y, r * 1.4, r, lighten(ROCK, 0.3), line=3)


def detail_crab(c):
    crab(c, 300, 288, 1.0)


# --- room 12 ------------------------------------------------------------------------------


def cave(c, lit):
    """Inside the cat islet: its eye windows high up, a ledge, the pool below."""
    wall = ROCK if lit else CAVE
    inner = "#f2e3c6" if lit else shade(CAVE, 0.55)
    c.rect(0, 0, W, H, inner, line=0)
    if lit:
        c.circle(360, 420, 420, c.glow(GLOW, 0.95), line=0)
    # The eye windows, with the sky (dim or bright) beyond.
    for x in (220, 500):
        c.ellipse(x, 150, 78, 56, SKY if lit else shade(SKY, 0.45))
        if not lit:
            c.ellipse(x, 150, 78, 56, CAVE, line=0, opacity=0.45)
        c.path(f"M {x - 60} 176 Q {x} 150 {x + 60} 176", stroke=WHITE if lit else shade(SKY, 0.6),
               line=4, opacity=0.7)
    # Walls: arching rock left and right, the roof between the eyes.
    left = "M 0 0 L 150 0 C 110 160 90 330 120 520 C 140 640 110 720 0 760 Z"
    right = "M 720 0 L 570 0 C 610 160 630 330 600 520 C 580 640 610 720 720 760 Z"
    roof = "M 120 0 L 600 0 L 600 40 C 520 70 460 80 360 70 C 260 80 200 70 120 40 Z"
    for d in (left, right, roof):
        c.path(d, c.two_tone(wall, 0.7))
    c.path("M 330 70 L 346 150 L 362 72 Z", shade(wall, 0.8), line=3)  # a stalactite
    c.path("M 120 40 L 132 96 L 146 46 Z", shade(wall, 0.8), line=3)
    c.path("M 588 46 L 600 104 L 612 40 Z", shade(wall, 0.8), line=3)
    # Crystals in the walls glitter in the light.
    for x, y, s in ((92, 360, 1.0), (640, 300, 0.8), (118, 600, 0.7), (620, 560, 1.0)):
        pts = [(x, y - 26 * s), (x + 12 * s, y), (x, y + 18 * s), (x - 12 * s, y)]
        c.polygon(pts, lighten("#90e0ef", 0.2) if lit else shade("#90e0ef", 0.45), line=3)
        if lit:
            sparkle(c, x + 14 * s, y - 22 * s, 7 * s)
    # The ledge the cat sits on, and the pool in front.
    ledge = "M 80 640 C 150 600 260 590 360 592 C 470 590 580 602 650 640 L 660 700 L 70 700 Z"
    c.path(ledge, c.two_tone(wall if lit else lighten(CAVE, 0.12), 0.55))
    water = SEA if lit else "#173f52"
    c.path(f"M 0 700 L 720 700 L 720 1000 L 0 1000 Z", water, line=0)
    c.path(f"M 0 860 {wave(0, W, 860, 8, 6)} L 720 1000 L 0 1000 Z", shade(water, 0.8), line=0)
    c.path("M 0 700 L 720 700", stroke=OUTLINE, line=4)
    for x, y in ((140, 760), (420, 780), (600, 840), (260, 900), (520, 950)):
        c.path(f"M {x - 26} {y} Q {x} {y - 8} {x + 26} {y}",
               stroke=WHITE if lit else lighten(water, 0.3), line=3, opacity=0.7)
    if lit:  # the star's light on the water
        for y, half in ((730, 60), (756, 40), (786, 52), (816, 24)):
            c.line(360 - half, y, 360 + half, y, line=4, stroke=WHITE, opacity=0.8)


def cat(c, lit):
    """The cat of the cave (260 x 240): hunched and dim in the dark, glad in the light."""
    fur = CAT_FUR if lit else CAT_DARK
    body = c.two_tone(fur, 0.7)
    # Tail curled round at the right.
    tail = "M 196 206 C 240 206 252 164 232 140 C 224 130 212 136 220 148 C 232 166 222 190 192 190"
    c.path(tail, stroke=OUTLINE, line=26)
    c.path(tail, stroke=shade(fur, 0.85), line=18)
    # Body.
    c.path("M 64 226 C 40 200 44 140 84 118 L 176 118 C 216 140 220 200 196 226 Z", body)
    c.ellipse(130, 192, 36, 30, lighten(fur, 0.45), line=0)  # its chest
    # Head: up and bright, or low and dim.
    dy = 0 if lit else 18
    with c.group(f"translate(0 {dy})"):
        head = ("M 70 110 C 60 80 64 56 76 44 L 72 8 L 104 30 C 118 26 142 26 156 30 "
                "L 188 8 L 184 44 C 196 56 200 80 190 110 C 170 130 90 130 70 110 Z")
        if not lit:  # the ears droop
            head = ("M 70 110 C 60 80 64 56 76 44 L 50 24 L 100 30 C 118 26 142 26 160 30 "
                    "L 210 24 L 184 44 C 196 56 200 80 190 110 C 170 130 90 130 70 110 Z")
        c.path(head, c.two_tone(fur, 0.75))
        ear = shade("#ffafcc", 0.9) if lit else shade(fur, 0.75)
        if lit:
            c.polygon([(80, 20), (82, 40), (98, 34)], ear, line=0)
            c.polygon([(180, 20), (178, 40), (162, 34)], ear, line=0)
        if lit:  # happy closed eyes and a smile
            c.path("M 94 76 Q 104 64 114 76", line=5)
            c.path("M 146 76 Q 156 64 166 76", line=5)
            c.path("M 122 96 Q 126 102 130 96 Q 134 102 138 96", line=3.5)
            c.ellipse(92, 92, 9, 5, "#ff8fab", line=0, opacity=0.7)
            c.ellipse(168, 92, 9, 5, "#ff8fab", line=0, opacity=0.7)
        else:  # sad eyes looking down, a little frown
            for x in (104, 156):
                c.ellipse(x, 78, 9, 8, "#dee2e6", line=3)
                c.circle(x, 81, 4.5, OUTLINE, line=0)
            c.path("M 92 68 L 112 60", line=3.5)  # brows raised in the middle: sad
            c.path("M 168 68 L 148 60", line=3.5)
            c.path("M 122 102 Q 130 96 138 102", line=3.5)
        c.polygon([(124, 88), (136, 88), (130, 95)], "#ff8fab" if lit else shade(fur, 0.6),
                  line=2.5)
        for side in (-1, 1):
            x0 = 130 + side * 30
            for k in (-1, 1):
                c.line(x0, 94 + k * 4, x0 + side * 34, 90 + k * 10, line=2.2,
                       stroke=OUTLINE if lit else lighten(fur, 0.3))
    # Front paws.
    for x in (104, 156):
        c.ellipse(x, 226, 20, 11, c.two_tone(lighten(fur, 0.2), 0.6))


def cat_wish(c):
    """What the cat in the dark thinks of: the star that lit its cave."""
    for cx, cy, r in ((30, 150, 7), (48, 132, 11)):
        c.circle(cx, cy, r, shade(WHITE, 0.75), line=3)
    d = ("M 70 112 C 48 112 46 84 66 80 C 60 56 90 44 104 58 C 114 36 150 38 156 60 "
         "C 180 56 194 84 176 98 C 190 118 168 130 150 120 C 140 134 110 134 100 120 "
         "C 92 126 76 124 70 112 Z")
    c.path(d, c.two_tone(shade(WHITE, 0.8), 0.8))
    with c.group("translate(84 46) scale(0.62)"):
        c.polygon(star_points(56, 58, 50, 23, turn=-8), "#6c6f7d", line=5,
                  stroke=shade(YELLOW, 0.5))
    c.path("M 120 60 L 124 84 L 114 92", stroke=shade(WHITE, 0.55), line=3)


def star_light(c):
    """The fragment of star, glowing over the cat (the item's own drawing, larger)."""
    c.circle(100, 100, 100, c.glow(GLOW, 1.0), line=0)
    with c.group("translate(22 22) scale(1.4)"):
        items.draw_star_fragment(c)


def mist(c):
    for cx, cy, rx, ry, o in ((180, 24, 170, 14, 0.22), (110, 20, 90, 10, 0.2),
                              (260, 26, 90, 9, 0.2)):
        c.ellipse(cx, cy, rx, ry, WHITE, line=0, opacity=o)


# --- the files ----------------------------------------------------------------------------

def drawn(w, h, *args):
    """The picture `draw(c)` makes on a `w` x `h` canvas: drawn(w, h, draw) or, showing more
    drawing units than pixels, drawn(w, h, vw, vh, draw)."""
    *units, draw = args

    def picture():
        c = Pic(w, h, *units)
        draw(c)
        return c

    return picture


# name -> the drawing on a picture of its size (and, drawn large and shown small, its units)
PICTURES = {
    "Room1_Background": drawn(W, H, room1_background),
    "Room1_Land": drawn(W, H, room1_land),
    "Room1_Cloud": drawn(120, 54, 240, 108, lambda c: kit.sky_cloud(c)),
    "Room1_CloudSmall": drawn(84, 46, 168, 92, lambda c: kit.sky_cloud(c, small=True)),
    "Room1_Haze": drawn(400, 48, room1_haze),
    "Room1_Cat1": drawn(240, 190, lambda c: cat_islet(c, lit=False)),
    "Room1_Cat2": drawn(240, 190, lambda c: cat_islet(c, lit=True)),
    "Room1_Arrow": drawn(140, 88, kit.up_arrow),
    "Room1_Ship": drawn(360, 340, room1_ship),
    "Room1_Anchor": drawn(44, 76, room1_anchor),
    "Room1_ShipWater": drawn(400, 110, room1_ship_water),
    "Room1_Jellyfish1": drawn(120, 140, lambda c: jellyfish(c, 60, 6, 100, LAVENDER)),
    "Room1_Jellyfish2": drawn(110, 130, lambda c: jellyfish(c, 55, 6, 92, PINK)),
    "Room1_Jellyfish3": drawn(64, 76, lambda c: jellyfish(c, 32, 4, 52, PALE, opacity=0.85)),
    "Room1_Fukidashi_Jellyfish": drawn(150, 140, lambda c: kit.bubble(c, 150, 140, "right",
                                                                      items.draw_jellyfish, 0.85)),
    "Room1_Fukidashi_Turtle": drawn(150, 140, lambda c: kit.bubble(c, 150, 140, "left",
                                                                   items.draw_necklace, 0.85)),
    "Room1_Turtle": drawn(270, 170, room1_turtle),
    "Room1_Shine": drawn(100, 100, room1_shine),
    "Room1_BeautifulStone": drawn(56, 56, draw_small_stone),
    "Room1_BlueCrystal": drawn(60, 58, draw_small_crystal),
    "Room1_Crab": drawn(160, 147, 600, 550, lambda c: crab(c, 300, 288, 1.0)),
    "DetailCrab_Background": drawn(W, H, crab_background),
    "DetailCrab_Crab": drawn(600, 550, detail_crab),
    "Room12_Dark": drawn(W, H, lambda c: cave(c, lit=False)),
    "Room12_Light": drawn(W, H, lambda c: cave(c, lit=True)),
    "Room12_CatDark": drawn(260, 240, lambda c: cat(c, lit=False)),
    "Room12_CatLight": drawn(260, 240, lambda c: cat(c, lit=True)),
    "Room12_CatWish": drawn(200, 160, cat_wish),
    "Room12_Star": drawn(200, 200, star_light),
    "Room12_Mist": drawn(360, 48, mist),
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
CLOUD = "CloudAnimationController"
FLASH_SHINE = kit.SHINE


def haze(name, pos, sprite="Room1_Haze", speed=-0.25):
    return node(name, sprite, pos,
                components=[{"type": "HazeAnimationController", "moveSpeed": speed}])


ROOM1 = node("Room1", components=["Room1Controller"], children=[
    node("Background", "Room1_Background"),
    node("Clouds", scale=2, children=[
        node("Cloud1", "Room1_Cloud", (-70, 218), components=[CLOUD]),
        node("Cloud2", "Room1_CloudSmall", (120, 196), components=[CLOUD]),
        node("Cloud3", "Room1_CloudSmall", (330, 226), components=[CLOUD])]),
    node("Cat1", "Room1_Cat1", (-215, 365)),
    node("Cat2", "Room1_Cat2", (-215, 365), active=False),
    node("CatCollider", pos=(-215, 362), hit=(190, 170)),
    haze("Haze1", (-433, 292)),
    haze("Haze2", (0, 300)),
    haze("Haze3", (433, 286)),
    node("Jellyfish3", "Room1_Jellyfish3", (110, 240)),
    node("ShipHarbor", pos=(-40, 165), scale=0.9, children=[
        node("Ship", active=False, children=[
            node("AnchorPoint", pos=(105, -146), children=[
                node("Anchor", "Room1_Anchor", (0, 0))]),
            node("ShipBody", "Room1_Ship", (0, 40)),
            node("ShipWater", "Room1_ShipWater", (0, -137)),
            node("ShipCollider", pos=(0, 40), hit=(300, 230))])]),
    node("Land", "Room1_Land"),
    node("Arrow", "Room1_Arrow", (215, 190), hit=True),
    node("Jellyfish1", "Room1_Jellyfish1", (70, 70), hit=(110, 130)),
    node("Jellyfish1Fukidashi", "Room1_Fukidashi_Jellyfish", (-60, 185), active=False),
    node("Jellyfish2", "Room1_Jellyfish2", (-95, 60), active=False, children=[
        node("JellyfishShine", "Room1_Shine", (85, -80), template=FLASH_SHINE, hit=(90, 90),
             children=[node("BlueCrystal", "Room1_BlueCrystal")])]),
    node("Crab1", "Room1_Crab", (200, -225), hit=True),
    node("Turtle", "Room1_Turtle", (-170, -270), hit=(250, 160)),
    node("TurtleFukidashi", "Room1_Fukidashi_Turtle", (-10, -110)),
    node("TurtleShine", "Room1_Shine", (10, -375), template=FLASH_SHINE, hit=(90, 90),
         active=False, children=[node("BeautifulStone", "Room1_BeautifulStone", (0, -4))])])

DETAIL_CRAB = kit.close_up("Detail_Crab", "DetailCrabController", "DetailCrab_Background", [
    node("Crab", "DetailCrab_Crab", (0, -20))])

ROOM12 = node("Room12", components=["Room12Controller"], children=[
    node("DarkObject", "Room12_Dark", children=[
        node("CatWish", "Room12_CatWish", (130, 120)),
        node("CatDark", "Room12_CatDark", (0, -40), hit=(240, 220))]),
    node("LightObject", "Room12_Light", active=False, children=[
        node("Star", "Room12_Star", (0, 150)),
        node("CatLight", "Room12_CatLight", (0, -40))]),
    haze("Mist1", (-200, -230), "Room12_Mist", -0.2),
    haze("Mist2", (300, -300), "Room12_Mist", -0.2)])

TEMPLATES = {
    "Prefabs/Room1/Room1": ROOM1,
    "Prefabs/Room1/Detail_Crab": DETAIL_CRAB,
    "Prefabs/Room12/Room12": ROOM12,
}


def outputs():
    return kit.room_files("Room_Texture1", PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

#!/usr/bin/env python3
"""Star Isle room 5 pictures: the bear's clearing in the woods, the ladybug stele, the sheep.

Writes assets/Images/Room_Texture3/Room5_*.svg, DetailStatue_*.svg and DetailSheep_*.svg, each
drawn at the size it is shown (one SVG unit is one reference pixel), and the templates under
assets/templates/Prefabs/Room5 from the object lists at the end (ROOM5, DETAIL_STATUE,
DETAIL_SHEEP): positions live there only. Room 4 shares the texture set, so every file here
carries room 5's names. The acorn in the bear's bubble, the board by the sheep and the old
shovel in the stele's base are the bag's own drawings from items.py.

    python3 tools/art/room5.py                  # rewrite the SVGs and the templates
    python3 tools/art/room5.py --preview DIR    # also PNG previews (rsvg-convert)

Two clues are drawn here, as CLUES.md fixes them:
- the chameleons, room 3's stump box: four of them on a log, red, blue, yellow, green from the
  left; red and blue face left, yellow and green face right; each carries its colour's shape
  emblem on its back (circle, diamond, square, triangle);
- the stele's five dials sit where a ladybug has its spots (Dial1 upper left, Dial2 upper
  right, Dial3 centre, Dial4 lower left, Dial5 lower right) and carry one bar through the
  centre, upright at rotation 0, so two opposite orientations read the same. Room 3's ladybug
  shows the bars to set.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery and buttons
from kit import Pic, highlight, lighten, pebble, shade, shadow, vgrad  # noqa: E402
from kit import (  # noqa: E402
    BLUE,
    FOLIAGE,
    GRASS,
    GREEN,
    LINE,
    OUTLINE,
    RED,
    ROCK,
    SKY,
    WHITE,
    WOOD,
    YELLOW,
)


W, H = 720, 1000
FUR = "#9c6644"  # the bear
FUR_LIGHT = "#d4a373"
WOOL = "#fdfcf7"
SHEEP_FACE = "#5c4a42"
SQUIRREL = "#d9822b"
STONE = "#a3a9b5"  # the stele, lighter than loose rock so the relief reads
PATH = "#d9b98a"

# The chameleons from the left: colour and the way each faces (-1 left, +1 right).
CHAMELEONS = tuple((colour, -1 if button == 1 else 1)  # the stump box: 1 left, 2 right
                   for colour, button in zip((RED, BLUE, YELLOW, GREEN), kit.answer("StumpBoxQuest")))
# Feet 110 px from its top, on the log's top; tall enough below for the curled tails.
CHAMELEON_SPRITE = (560, 170)

# The stele's dials, in the close-up's coordinates (origin at its centre, y up): the places of
# a ladybug's spots. DETAIL_STATUE places Dial{n} here and the stele is drawn round them.
DIAL_POS = ((-120, 205), (120, 205), (0, 70), (-120, -65), (120, -65))
DIAL_SIZE = 136
STELE_POS = (0, 90)
STELE_SIZE = (560, 700)


# --- scenery -------------------------------------------------------------------------------


def tree(c, x, base, h, r, tone=FOLIAGE):
    """A round-crowned tree: trunk from (x, base) up `h`, crown of radius r."""
    c.path(f"M {x - 14} {base} Q {x - 8} {base - h * 0.5} {x - 10} {base - h} L {x + 10} "
           f"{base - h} Q {x + 8} {base - h * 0.5} {x + 14} {base} Z", c.two_tone(WOOD, 0.5))
    top = base - h
    for dx, dy, k in ((-r * 0.55, r * 0.1, 0.72), (r * 0.55, r * 0.05, 0.7), (0, -r * 0.35, 0.8)):
        c.circle(x + dx, top + dy, r * k, c.two_tone(tone, 0.62))
    c.circle(x - r * 0.2, top - r * 0.45, r * 0.22, lighten(tone, 0.18), line=0, opacity=0.7)


def grass_tuft(c, x, y, k=1.0, colour=GRASS):
    d = (f"M {x - 16 * k} {y} Q {x - 12 * k} {y - 22 * k} {x - 4 * k} {y - 30 * k} "
         f"Q {x - 4 * k} {y - 14 * k} {x} {y - 8 * k} Q {x + 4 * k} {y - 26 * k} {x + 12 * k} "
         f"{y - 32 * k} Q {x + 10 * k} {y - 12 * k} {x + 16 * k} {y} Z")
    c.path(d, c.two_tone(colour, 0.6), line=3)


def flower_dot(c, x, y, colour):
    for i in range(5):
        a = math.radians(i * 72)
        c.circle(x + 6 * math.sin(a), y - 6 * math.cos(a), 4.5, colour, line=2)
    c.circle(x, y, 3.5, YELLOW, line=1.5)


def room_background():
    """Sky above the woods, a path winding up to the pond (room 7), a mossy log, grass."""
    c = Pic(W, H)
    c.rect(0, 0, W, 300, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.35))], "r5sky"), line=0)
    # Far woods along the top.
    c.path("M 0 300 L 0 170 Q 40 120 90 160 Q 130 100 190 150 Q 240 110 290 160 L 290 300 Z",
           c.two_tone(shade(FOLIAGE, 0.9), 0.7), line=3)
    c.path("M 430 300 L 430 160 Q 480 100 540 150 Q 600 110 650 150 Q 690 120 720 150 "
           "L 720 300 Z", c.two_tone(shade(FOLIAGE, 0.9), 0.7), line=3)
    # The clearing: a meadow from the tree line down.
    c.rect(0, 250, W, H - 250, vgrad(c, [(0, shade(GRASS, 0.92)), (0.3, GRASS), (1, GRASS)],
                                      "r5meadow"), line=0)
    c.line(0, 250, W, 250, line=3, stroke=shade(GRASS, 0.7))
    # The path: wide at the bottom, narrowing up between the trees towards the pond.
    c.path("M 300 1000 C 330 820 520 760 470 600 C 430 470 330 430 360 250 L 400 250 "
           "C 390 420 500 470 540 600 C 600 780 420 830 470 1000 Z",
           c.two_tone(PATH, 0.93))
    for x, y, rx, ry in ((420, 930, 12, 7), (500, 650, 10, 6), (380, 380, 7, 4),
                         (455, 560, 8, 5)):
        pebble(c, x, y, rx, ry, lighten(ROCK, 0.2))
    # Trees round the clearing, the path between them.
    tree(c, 300, 262, 120, 80)
    tree(c, 470, 258, 130, 84, shade(FOLIAGE, 0.95))
    tree(c, 650, 290, 170, 100)
    tree(c, 40, 300, 170, 96, shade(FOLIAGE, 0.95))
    # The mossy log the chameleons sit on (its top at room y -150).
    log(c, 50, 650, 620, 66)
    for x, y, k in ((60, 600, 1.1), (240, 960, 1.2), (640, 960, 1.0), (690, 520, 0.9),
                    (20, 860, 1.0), (560, 780, 0.8), (150, 470, 0.8)):
        grass_tuft(c, x, y, k)
    for x, y, col in ((110, 520, WHITE), (600, 880, "#ffafcc"), (60, 760, WHITE),
                      (680, 640, "#ffafcc")):
        flower_dot(c, x, y, col)
    return c


def log(c, x, y, w, h):
    """A fallen log lying across, its cut end towards the viewer's right."""
    c.rect(x, y, w, h, c.two_tone(WOOD, 0.6), rx=h / 2)
    for k in (0.25, 0.5, 0.72):
        c.path(f"M {x + w * k} {y + 8} Q {x + w * k + 10} {y + h / 2} {x + w * k} {y + h - 8}",
               stroke=shade(WOOD, 0.6), line=2.5)
    c.ellipse(x + w - 20, y + h / 2, 22, h / 2, c.two_tone(lighten(WOOD, 0.35), 0.6))
    c.ellipse(x + w - 20, y + h / 2, 11, h / 4, "none", line=2, stroke=shade(WOOD, 0.6))
    # Moss on top.
    for mx in (x + 30, x + w * 0.55):
        c.path(f"M {mx} {y + 6} Q {mx + 40} {y - 8} {mx + 90} {y + 4} Q {mx + 130} {y - 6} "
               f"{mx + 170} {y + 5} L {mx + 170} {y + 14} Q {mx + 80} {y + 18} {mx} {y + 14} Z",
               GREEN, line=2.5)


# --- the bear ------------------------------------------------------------------------------


def bear(happy):
    """The bear standing on the path, arms spread to bar the way; `happy` hugs the acorn and
    smiles with its eyes shut."""
    c = Pic(240, 280)
    shadow(c, 120, 266, 96, 12)
    # Legs and body.
    for x in (80, 160):
        c.ellipse(x, 244, 30, 22, c.two_tone(FUR, 0.55))
    c.ellipse(120, 170, 86, 90, c.two_tone(FUR, 0.7))
    c.ellipse(120, 186, 52, 58, c.two_tone(FUR_LIGHT, 0.75), line=3)
    # Arms: spread wide to block, or folded round the acorn.
    if happy:
        for sx in (-1, 1):
            d = f"M {120 + sx * 72} 124 Q {120 + sx * 60} 196 {120 + sx * 30} 200"
            c.path(d, stroke=OUTLINE, line=34)
            c.path(d, stroke=FUR, line=26)
        c.item(items.draw_acorn, 120, 162, 84)
    else:
        for sx in (-1, 1):
            d = f"M {120 + sx * 66} 130 Q {120 + sx * 100} 110 {120 + sx * 108} 70"
            c.path(d, stroke=OUTLINE, line=34)
            c.path(d, stroke=FUR, line=26)
            c.circle(120 + sx * 108, 66, 17, c.two_tone(FUR, 0.6))
            for k in (-7, 0, 7):
                c.line(120 + sx * 108 + k, 52, 120 + sx * 108 + k, 58, line=2.5)
    # Head.
    for sx in (-1, 1):
        c.circle(120 + sx * 46, 30, 20, c.two_tone(FUR, 0.6))
        c.circle(120 + sx * 46, 30, 10, FUR_LIGHT, line=2)
    c.ellipse(120, 70, 64, 56, c.two_tone(FUR, 0.72))
    c.ellipse(120, 90, 30, 22, FUR_LIGHT, line=3)
    c.ellipse(120, 80, 11, 8, OUTLINE, line=0)
    if happy:
        for sx in (-1, 1):
            c.path(f"M {120 + sx * 34} 62 Q {120 + sx * 24} 52 {120 + sx * 14} 62",
                   stroke=OUTLINE, line=4)
            c.ellipse(120 + sx * 40, 82, 9, 5, "#ff8fab", line=0, opacity=0.7)
        c.path("M 106 96 Q 120 110 134 96", stroke=OUTLINE, line=4)
    else:
        for sx in (-1, 1):
            c.circle(120 + sx * 24, 60, 7, OUTLINE, line=0)
            c.circle(120 + sx * 24 - 2, 58, 2.2, WHITE, line=0)
            c.line(120 + sx * 36, 44, 120 + sx * 14, 50, line=4)  # frowning brows
        c.path("M 110 102 L 130 102", stroke=OUTLINE, line=4)
    return c


# --- the chameleons ------------------------------------------------------------------------


def chameleon(c, x, y, colour, facing, k=1.0):
    """A chameleon standing at (x, y) (its feet), facing left (-1) or right (+1), its tail
    curled behind it and its colour's emblem on its back."""
    f = facing

    def p(dx, dy):
        return x + f * dx * k, y + dy * k

    def pts(*ps):
        return [p(dx, dy) for dx, dy in ps]

    dark = shade(colour)
    # The tail hangs over the log behind it and curls up underneath.
    tail = (f"M {_xy(p(-26, -14))} Q {_xy(p(-42, -6))} {_xy(p(-40, 14))} "
            f"Q {_xy(p(-38, 30))} {_xy(p(-24, 28))} Q {_xy(p(-14, 24))} {_xy(p(-20, 14))} "
            f"Q {_xy(p(-26, 8))} {_xy(p(-30, 16))}")
    c.path(tail, stroke=OUTLINE, line=13 * k)
    c.path(tail, stroke=dark, line=6 * k)
    # Legs gripping the log.
    for dx in (-18, 14):
        c.polygon(pts((dx - 4, -16), (dx + 4, -16), (dx + 6, 0), (dx - 6, 0)), dark, line=3)
    # Body: a high-backed oval with a crest.
    body = pts((-32, -18), (-26, -40), (-6, -50), (16, -46), (30, -32), (32, -16), (10, -8),
               (-20, -8))
    c.polygon(body, c.two_tone(colour, 0.62), line=LINE)
    # Head with its casque, pointing the way it faces.
    head = pts((24, -44), (40, -52), (50, -36), (58, -24), (46, -16), (28, -16))
    c.polygon(head, c.two_tone(colour, 0.6), line=LINE)
    ex, ey = p(40, -32)
    c.circle(ex, ey, 8 * k, lighten(colour, 0.3), line=3)
    c.circle(ex + f * 2 * k, ey, 3.2 * k, OUTLINE, line=0)
    mx, my = p(56, -22)
    c.line(mx, my, *p(44, -21), line=2.5)
    # Stripes on the flank, and the emblem on the back.
    for dx in (-16, -2):
        c.path(f"M {p(dx, -14)[0]:.1f} {p(dx, -14)[1]:.1f} Q {p(dx + 4, -26)[0]:.1f} "
               f"{p(dx + 4, -26)[1]:.1f} {p(dx, -36)[0]:.1f} {p(dx, -36)[1]:.1f}",
               stroke=dark, line=3)
    bx, by = p(6, -32)
    kit.emblem(c, colour, bx, by, 10 * k)  # colour is never a clue's only carrier


def _xy(pt):
    return f"{pt[0]:.1f} {pt[1]:.1f}"


def chameleons():
    """The four on the log, red, blue, yellow, green from the left (the stump box's clue)."""
    c = Pic(CHAMELEON_SPRITE[0], CHAMELEON_SPRITE[1])
    for i, (colour, facing) in enumerate(CHAMELEONS):
        chameleon(c, 85 + i * 130, 110, colour, facing, 1.25)
    return c


# --- the ladybug stele -----------------------------------------------------------------------


def stele_room():
    """The stele as it stands in the clearing: a stone slab with the ladybug carved on it and
    its five dials, on a plinth."""
    c = Pic(190, 300)
    shadow(c, 95, 288, 86, 10)
    c.rect(14, 232, 162, 56, c.two_tone(shade(STONE, 0.92), 0.6), rx=8)
    c.line(30, 262, 160, 262, line=2.5, stroke=shade(STONE, 0.6))
    c.path("M 24 236 L 24 60 Q 24 14 95 10 Q 166 14 166 60 L 166 236 Z",
           c.two_tone(STONE, 0.78))
    ladybug_relief(c, 95, 128, 0.26)
    for (dx, dy) in DIAL_POS:
        dial_face(c, 95 + dx * 0.26, 128 - (dy - 70) * 0.26, DIAL_SIZE * 0.26 / 2, 0, 2,
                  bar=False)
    for x, y in ((40, 200), (150, 40), (156, 210)):
        c.path(f"M {x} {y} q 6 -10 14 -4", stroke=GREEN, line=4)
    return c


STELE_DRAWER_AT = (0, -110)  # the drawer's centre on the room's stele


def stele_drawer_small():
    """The stele's drawer pulled open, as the room shows it once the dials are right."""
    c = Pic(112, 42)
    c.rect(3, 4, 106, 32, shade(STONE, 0.35), rx=4, line=2.5)
    c.rect(9, 9, 94, 24, shade(STONE, 0.25), rx=3, line=0)
    c.rect(0, 28, 112, 12, c.two_tone(lighten(STONE, 0.1), 0.6), rx=3, line=2.5)
    return c


def stele_shovel_small():
    """The old shovel in the open drawer, as the room shows it until it is taken."""
    c = Pic(64, 30)
    c.item(items.draw_old_shovel, 32, 15, 44, turn=-60)
    return c


def ladybug_relief(c, cx, cy, k):
    """The ladybug carved in the stone, centred on the centre dial, head up."""
    relief = "#c9a09c"  # the ladybug's red, worn nearly off the stone
    c.circle(cx, cy - 228 * k, 70 * k, c.two_tone(shade(STONE, 0.7), 0.7), line=max(2, LINE * k))
    for sx in (-1, 1):
        c.path(f"M {cx + sx * 30 * k} {cy - 290 * k} Q {cx + sx * 50 * k} {cy - 340 * k} "
               f"{cx + sx * 80 * k} {cy - 346 * k}", stroke=OUTLINE, line=max(2, 6 * k))
        for j, dy in enumerate((-120, 20, 150)):
            c.path(f"M {cx + sx * 190 * k} {cy + dy * k} L {cx + sx * 250 * k} "
                   f"{cy + (dy + 20 + j * 10) * k}", stroke=OUTLINE, line=max(2, 8 * k))
    c.ellipse(cx, cy, 200 * k, 220 * k, c.two_tone(relief, 0.75), line=max(2, LINE * k))
    c.line(cx, cy - 220 * k, cx, cy - 20 * k, line=max(1.5, 4 * k), stroke=shade(STONE, 0.55))
    c.line(cx, cy + 60 * k, cx, cy + 220 * k, line=max(1.5, 4 * k), stroke=shade(STONE, 0.55))


def dial_face(c, cx, cy, r, turn, line=LINE, bar=True):
    """A round stone dial with one bar through its centre, upright at turn 0; both ends of the
    bar alike, so opposite orientations read the same."""
    # Plain fills only: the game turns this picture, and no shading may turn with it.
    c.circle(cx, cy, r, lighten(STONE, 0.3), line=line)
    c.circle(cx, cy, r * 0.82, "none", line=max(1, line * 0.6), stroke=shade(STONE, 0.7))
    if not bar:
        return
    a = math.radians(turn)
    dx, dy = math.sin(a) * r * 0.68, -math.cos(a) * r * 0.68
    c.line(cx - dx, cy - dy, cx + dx, cy + dy, line=r * 0.3 + line * 2, stroke=OUTLINE)
    c.line(cx - dx, cy - dy, cx + dx, cy + dy, line=r * 0.3, stroke=RED)
    c.circle(cx, cy, r * 0.14, OUTLINE, line=0)


def dial():
    """One dial of the close-up, upright (rotation 0): the picture the game turns."""
    c = Pic(DIAL_SIZE, DIAL_SIZE)
    r = DIAL_SIZE / 2 - 4
    dial_face(c, DIAL_SIZE / 2, DIAL_SIZE / 2, r, 0)
    # Notches round the rim, every eighth of a turn: they look the same at every step.
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x0, y0 = DIAL_SIZE / 2 + math.sin(a) * r * 0.86, DIAL_SIZE / 2 - math.cos(a) * r * 0.86
        c.circle(x0, y0, 3, shade(STONE, 0.6), line=0)
    return c


def statue_background():
    """Behind the stele: the woods' green shade and mossy ground."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, vgrad(c, [(0, shade(FOLIAGE, 0.8)), (0.7, FOLIAGE), (0.71, shade(GRASS,
                                                                                       0.85)),
                                 (1, GRASS)], "r5statuebg"), line=0)
    for x, y, r in ((80, 120, 90), (640, 80, 110), (360, 30, 70), (40, 520, 70),
                    (690, 460, 80)):
        c.circle(x, y, r, c.two_tone(lighten(FOLIAGE, 0.1), 0.6), line=3)
    for x, y, k in ((60, 900, 1.4), (660, 930, 1.3), (200, 980, 1.1), (560, 990, 1.0)):
        grass_tuft(c, x, y, k)
    return c


def stele():
    """The stele up close: the slab with the ladybug in relief round the dial holes."""
    w, h = STELE_SIZE
    c = Pic(w, h)
    c.rect(24, 30, w - 40, h - 30, OUTLINE, rx=60, line=0, opacity=0.25)
    c.path(f"M 20 {h - 4} L 20 140 Q 20 18 {w / 2} 10 Q {w - 20} 18 {w - 20} 140 L {w - 20} "
           f"{h - 4} Z", c.two_tone(STONE, 0.82))
    # Close-up coordinates (y up, origin at the close-up's centre) into this picture's.
    def at(x, y):
        return x - STELE_POS[0] + w / 2, h / 2 - (y - STELE_POS[1])

    cx, cy = at(*DIAL_POS[2])
    ladybug_relief(c, cx, cy, 1.0)
    for x, y in DIAL_POS:
        px, py = at(x, y)
        c.circle(px, py, DIAL_SIZE / 2 + 6, shade(STONE, 0.5), line=3)
        c.circle(px + 3, py + 5, DIAL_SIZE / 2 - 4, OUTLINE, line=0, opacity=0.3)
    # Moss and cracks: an old stone.
    for x, y in ((50, 600), (500, 120), (480, 640), (70, 180)):
        c.path(f"M {x} {y} q 14 -18 30 -8 q 10 -12 22 -2", stroke=GREEN, line=8)
    c.path("M 520 300 L 500 340 L 512 380", stroke=shade(STONE, 0.55), line=3)
    c.path("M 40 420 L 62 450 L 54 490", stroke=shade(STONE, 0.55), line=3)
    return c


def plinth(open_):
    """The stele's base: a stone drawer, shut, or pulled open with the old shovel inside."""
    c = Pic(600, 200)
    c.rect(10, 20, 580, 170, c.two_tone(shade(STONE, 0.92), 0.7), rx=14)
    c.line(20, 60, 580, 60, line=3, stroke=shade(STONE, 0.6))
    if open_:
        c.rect(110, 70, 380, 110, shade(STONE, 0.35), rx=10, line=3)
        c.rect(130, 86, 340, 90, shade(STONE, 0.25), rx=8, line=0)
        c.rect(96, 150, 408, 40, c.two_tone(lighten(STONE, 0.1), 0.6), rx=8)
    else:
        c.rect(110, 70, 380, 110, c.two_tone(lighten(STONE, 0.12), 0.7), rx=10)
        c.circle(300, 125, 16, shade(STONE, 0.55), line=3)
        c.path("M 290 125 L 310 125 M 300 115 L 300 135", stroke=lighten(STONE, 0.4), line=3)
        # A ladybug stamped on the drawer: this is where the stele opens.
        c.ellipse(300, 125, 34, 26, "none", line=3, stroke=shade(STONE, 0.55))
    return c


def shovel(size):
    """The old shovel lying flat in the drawer (the bag's drawing, turned on its side)."""
    c = Pic(size + 10, round(size * 0.62))
    c.item(items.draw_old_shovel, (size + 10) / 2, size * 0.31, size, turn=-60)
    return c


# --- the sheep -----------------------------------------------------------------------------


def wool_blob(c, cx, cy, rx, ry, n=11, bump=0.2, fill=None):
    """A woolly outline: an ellipse of puffs."""
    d = ""
    for i in range(n + 1):
        a = 2 * math.pi * i / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        if i == 0:
            d = f"M {x:.1f} {y:.1f}"
        else:
            am = 2 * math.pi * (i - 0.5) / n
            qx = cx + rx * (1 + bump) * math.cos(am)
            qy = cy + ry * (1 + bump) * math.sin(am)
            d += f" Q {qx:.1f} {qy:.1f} {x:.1f} {y:.1f}"
    c.path(d + " Z", fill or c.two_tone(WOOL, 0.7))


def sheep(relieved):
    """The sheep facing right; its back bulges where the squirrel hides, or is smooth again
    (`relieved`)."""
    c = Pic(270, 200)
    shadow(c, 130, 190, 110, 10)
    for x in (70, 100, 170, 200):
        c.rect(x - 8, 130, 16, 56, SHEEP_FACE, rx=6)
    wool_blob(c, 130, 110, 105, 62)
    if not relieved:
        wool_blob(c, 116, 50, 42, 30, 8, 0.25)  # the lump on its back
        for dx in (-14, 10):
            c.path(f"M {116 + dx} 36 l 4 -10 l 4 10", stroke=shade(WOOL, 0.6), line=2.5)
    c.path("M 60 120 Q 80 104 100 120 M 140 130 Q 160 114 180 130", stroke=shade(WOOL, 0.75),
           line=2.5)
    # Head at the right.
    c.ellipse(232, 84, 34, 40, c.two_tone(SHEEP_FACE, 0.7))
    c.ellipse(206, 66, 18, 8, SHEEP_FACE, line=3, transform="rotate(-25 206 66)")
    wool_blob(c, 230, 50, 26, 14, 7, 0.3)
    if relieved:
        c.path("M 232 80 Q 238 74 244 80", stroke=WHITE, line=3.5)
        c.path("M 226 104 Q 236 112 246 104", stroke=WHITE, line=3)
    else:
        c.circle(238, 80, 5, WHITE, line=0)
        c.circle(239, 81, 2.5, OUTLINE, line=0)
        c.path("M 228 106 Q 236 100 246 106", stroke=WHITE, line=3)
        c.path("M 226 68 L 246 72", stroke=WHITE, line=3)  # a troubled brow
    return c


def squirrel(c, cx, cy, k=1.0):
    """A squirrel sitting up, its bushy tail behind it, facing the viewer."""
    def s(v):
        return v * k

    tail = (f"M {cx + s(18)} {cy + s(40)} C {cx + s(70)} {cy + s(30)} {cx + s(74)} "
            f"{cy - s(40)} {cx + s(40)} {cy - s(60)} C {cx + s(20)} {cy - s(70)} {cx + s(10)} "
            f"{cy - s(50)} {cx + s(24)} {cy - s(40)} C {cx + s(44)} {cy - s(20)} {cx + s(30)} "
            f"{cy + s(10)} {cx + s(10)} {cy + s(20)} Z")
    c.path(tail, c.two_tone(shade(SQUIRREL, 0.9), 0.6), line=max(2.5, LINE * k))
    c.ellipse(cx - s(6), cy + s(18), s(30), s(34), c.two_tone(SQUIRREL, 0.7),
              line=max(2.5, LINE * k))
    c.ellipse(cx - s(6), cy + s(24), s(16), s(22), lighten(SQUIRREL, 0.55), line=0)
    for sx in (-1, 1):
        c.polygon([(cx - s(6) + sx * s(12), cy - s(34)), (cx - s(6) + sx * s(22), cy - s(54)),
                   (cx - s(6) + sx * s(26), cy - s(28))], SQUIRREL, line=max(2, 3 * k))
    c.circle(cx - s(6), cy - s(24), s(24), c.two_tone(SQUIRREL, 0.72), line=max(2.5, LINE * k))
    c.ellipse(cx - s(6), cy - s(14), s(13), s(9), lighten(SQUIRREL, 0.55), line=0)
    for sx in (-1, 1):
        c.circle(cx - s(6) + sx * s(10), cy - s(28), s(4.5), OUTLINE, line=0)
        c.circle(cx - s(6) + sx * s(10) - s(1.2), cy - s(29.5), s(1.5), WHITE, line=0)
    c.circle(cx - s(6), cy - s(18), s(3.5), OUTLINE, line=0)
    c.path(f"M {cx - s(12)} {cy - s(11)} Q {cx - s(6)} {cy - s(6)} {cx} {cy - s(11)}",
           stroke=OUTLINE, line=max(1.5, 2.5 * k))


def room_squirrel():
    c = Pic(100, 110)
    shadow(c, 46, 102, 36, 6)
    squirrel(c, 44, 56, 0.85)
    return c


def sheep_wish():
    """The sheep's bubble: something wriggles in the wool on its back."""

    def inside(c):
        wool_blob(c, 56, 64, 40, 26, 9, 0.25)
        for x, y, a in ((30, 22, -30), (56, 14, 0), (82, 22, 30)):
            with c.group(f"rotate({a} {x} {y})"):
                c.line(x, y - 10, x, y + 6, line=4)
        c.path("M 42 62 q 6 -8 14 0 q 8 8 14 0", stroke=shade(WOOL, 0.5), line=3)
    return kit.bubble_picture(140, 130, "left", inside, 0.85)


def sheep_background():
    """The sheep up close: grass, its head looking round at the left."""
    c = Pic(W, H)
    c.rect(0, 0, W, 300, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.35))], "r5sheepsky"),
           line=0)
    c.rect(0, 300, W, H - 300, vgrad(c, [(0, shade(GRASS, 0.9)), (0.2, GRASS), (1, GRASS)],
                                      "r5sheepgrass"), line=0)
    c.line(0, 300, W, 300, line=3, stroke=shade(GRASS, 0.7))
    tree(c, 610, 320, 150, 90)
    tree(c, 90, 310, 120, 76, shade(FOLIAGE, 0.95))
    for x, y, k in ((50, 960, 1.4), (680, 940, 1.3), (360, 990, 1.2)):
        grass_tuft(c, x, y, k)
    return c


def sheep_back(step):
    """The woolly back seen from above, filling the view; step 1 smooth with a lump, 2 the lump
    wriggles, 3 the wool parts round a dark hollow."""
    c = Pic(620, 520)
    shadow(c, 310, 500, 280, 18)
    wool_blob(c, 310, 270, 290, 230, 17, 0.12, c.two_tone(WOOL, 0.84))
    wool_blob(c, 596, 250, 22, 26, 6, 0.3)  # its tail, at the right
    for x, y in ((160, 200), (450, 190), (200, 380), (430, 380), (310, 420), (120, 300),
                 (500, 300)):
        c.path(f"M {x - 24} {y} q 12 -14 24 0 q 12 14 24 0", stroke=shade(WOOL, 0.78), line=3)
    if step == 1:
        wool_blob(c, 310, 250, 80, 60, 10, 0.22)
    elif step == 2:
        with c.group("rotate(-12 310 240)"):
            wool_blob(c, 300, 240, 92, 70, 10, 0.26)
        for x, y, a in ((200, 150, -35), (310, 140, 0), (420, 150, 35)):
            with c.group(f"rotate({a} {x} {y})"):
                c.line(x, y - 18, x, y + 8, line=5)
    else:
        wool_blob(c, 310, 250, 110, 80, 12, 0.2, lighten(WOOL, 0.0))
        c.ellipse(310, 258, 70, 46, shade(WOOL, 0.45), line=3)
        c.ellipse(310, 266, 54, 32, shade(WOOL, 0.3), line=0)
    highlight(c, 200, 150, 60, 22, -20, 0.5)
    return c


def detail_squirrel():
    c = Pic(300, 260)
    squirrel(c, 120, 124, 2.0)
    return c


def sheep_head_closeup(relieved=False):
    """The sheep's head at the edge of the view, looking back at its own back: worried, or
    smiling once the squirrel is out of its wool."""
    c = Pic(220, 260)
    c.ellipse(110, 150, 80, 96, c.two_tone(SHEEP_FACE, 0.7))
    c.ellipse(40, 90, 42, 18, SHEEP_FACE, line=LINE, transform="rotate(-30 40 90)")
    c.ellipse(180, 90, 42, 18, SHEEP_FACE, line=LINE, transform="rotate(30 180 90)")
    wool_blob(c, 110, 70, 60, 30, 8, 0.3)
    if relieved:
        for sx in (-1, 1):  # eyes shut in a smile
            c.path(f"M {110 + sx * 30 - 11} 142 Q {110 + sx * 30} 130 {110 + sx * 30 + 11} 142",
                   stroke=WHITE, line=5)
        c.path("M 90 200 Q 110 216 130 200", stroke=WHITE, line=5)
        return c
    for sx in (-1, 1):
        c.circle(110 + sx * 30, 140, 11, WHITE, line=0)
        c.circle(110 + sx * 30 + 3, 136, 5.5, OUTLINE, line=0)
    c.path("M 90 210 Q 110 200 130 210", stroke=WHITE, line=5)
    return c


# --- all of it -----------------------------------------------------------------------------

PICTURES = {
    # room 5
    "Room5_Background": room_background,
    "Room5_Bear1": lambda: bear(False),
    "Room5_Bear2": lambda: bear(True),
    "Room5_BearFukidashi": lambda: kit.bubble_picture(150, 140, "right", items.draw_acorn, 0.8),
    "Room5_Arrow": kit.arrow_picture,
    "Room5_Chameleons": chameleons,
    "Room5_Statue": stele_room,
    "Room5_StatueDrawer": stele_drawer_small,
    "Room5_StatueShovel": stele_shovel_small,
    "Room5_Sheep1": lambda: sheep(False),
    "Room5_Sheep2": lambda: sheep(True),
    "Room5_SheepFukidashi": sheep_wish,
    "Room5_Squirrel": room_squirrel,
    "Room5_Board": lambda: kit.item_picture(items.draw_note_board, 96,
                                            shadow_under=(0.72, 0.44, 0.07)),
    "Room5_Shine": lambda: kit.corner_shine(120, 100),
    # close-up "Statue"
    "DetailStatue_Background": statue_background,
    "DetailStatue_Stele": stele,
    "DetailStatue_Dial": dial,
    "DetailStatue_CloseBase": lambda: plinth(False),
    "DetailStatue_OpenBase": lambda: plinth(True),
    "DetailStatue_Shovel": lambda: shovel(170),
    "DetailStatue_Shine": lambda: kit.corner_shine(200, 160),
    # close-up "Sheep"
    "DetailSheep_Background": sheep_background,
    "DetailSheep_Head": sheep_head_closeup,
    "DetailSheep_Head2": lambda: sheep_head_closeup(relieved=True),
    **{f"DetailSheep_Base{n}": (lambda n=n: sheep_back(n)) for n in (1, 2, 3)},
    "DetailSheep_Squirrel": detail_squirrel,
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE

ROOM5 = node("Room5", components=["Room5Controller"], children=[
    node("Background", "Room5_Background"),
    node("Chameleons", "Room5_Chameleons", (0, -125)),
    node("Statue", "Room5_Statue", (-150, 130), hit=(190, 300), children=[
        node("StatueDrawer", "Room5_StatueDrawer", STELE_DRAWER_AT, active=False, children=[
            node("StatueShovel", "Room5_StatueShovel", (0, 4))])]),
    # The path marker up to the pond, where the bear stands; it fades in when the bear goes.
    node("Arrow", "Room5_Arrow", (30, 268), hit=True, active=False, color=(1, 1, 1, 0)),
    node("Bear1", "Room5_Bear1", (130, 170), hit=(200, 260)),
    node("Bear2", "Room5_Bear2", (130, 170), active=False),
    node("BearFukidashi", "Room5_BearFukidashi", (-10, 370)),
    node("Sheep", pos=(-150, -340), active=False, children=[
        node("Sheep1", "Room5_Sheep1"),
        node("Sheep2", "Room5_Sheep2", active=False, children=[
            node("Shine", "Room5_Shine", (340, -45), template=SHINE, hit=(120, 100), children=[
                node("Board", "Room5_Board")])]),
        node("SheepCollider", hit=(250, 180)),
        node("Squirrel", "Room5_Squirrel", (195, -35), active=False),
        node("SheepFukidashi", "Room5_SheepFukidashi", (215, 50))])])

DETAIL_STATUE = kit.close_up(
    "Detail_Statue", "DetailStatueController", "DetailStatue_Background", [
        node("Stele", "DetailStatue_Stele", STELE_POS),
        *[node(f"Dial{n + 1}", "DetailStatue_Dial", pos, hit=(DIAL_SIZE, DIAL_SIZE))
          for n, pos in enumerate(DIAL_POS)],
        node("CloseBase", "DetailStatue_CloseBase", (0, -300)),
        node("OpenBase", "DetailStatue_OpenBase", (0, -300), active=False, children=[
            node("Shovel", "DetailStatue_Shine", (0, -5), template=SHINE, hit=(200, 120),
                 children=[node("OldShovel", "DetailStatue_Shovel")])]),
        node(template=kit.OK_BUTTON, pos=(0, -440))])

DETAIL_SHEEP = kit.close_up(
    "Detail_Sheep", "DetailSheepController", "DetailSheep_Background", [
        node("Head", "DetailSheep_Head", (-215, 185)),
        node("Head2", "DetailSheep_Head2", (-215, 185), active=False),
        node("Base1", "DetailSheep_Base1", (20, -90), hit=(600, 500)),
        node("Base2", "DetailSheep_Base2", (20, -90), hit=(600, 500), active=False),
        node("Base3", "DetailSheep_Base3", (20, -90), hit=(600, 500), active=False),
        node("Squirrel", "DetailSheep_Squirrel", (20, -10), hit=(200, 220), active=False)])

TEMPLATES = {
    "Prefabs/Room5/Room5": ROOM5,
    "Prefabs/Room5/Detail_Statue": DETAIL_STATUE,
    "Prefabs/Room5/Detail_Sheep": DETAIL_SHEEP,
}


def outputs():
    return kit.room_files("Room_Texture3", PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

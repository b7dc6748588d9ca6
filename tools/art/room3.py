#!/usr/bin/env python3
"""Star Isle room 3 pictures: the clearing with the totem pole, the beetles' tree, the stump
and the two raccoon dogs, and its five close-ups.

Writes assets/Images/Room_Texture2/Room3_*.svg and Detail{TotemPole,Stump,StumpBoxQuest,
Beetle,Ladybug}_*.svg (the totem pole's panels are taken from that set by the puzzle), each
drawn at the size it is shown, and the templates under assets/templates/Prefabs/Room3 from the
object lists at the end: positions live there only. The pickaxe, the beetles, the butterfly net
and the cipher paper are the bag's own drawings from items.py.

    python3 tools/art/room3.py                  # rewrite the SVGs and the templates
    python3 tools/art/room3.py --preview DIR    # also PNG previews (rsvg-convert)

The clues here agree with their puzzles elsewhere and with the hint pictures, drawn with the
same pieces (the kit's animal faces, the hint screen's ladybug): the totem pole's faces 1-6
are bear, monkey, turtle, frog, bird, cat, top to bottom Panel1-Panel4, read from the bird
statue's panel by the mole (cat, bird, monkey, frog); the ladybug's five spots carry the bars
of the stele by the bear ("/", "\\", "|", "-", "-"); the stump box's rows are red, blue,
yellow, green, each with its colour's emblem from the kit (circle, diamond, square,
triangle), button 1 of a row points left and button 2 right, as the chameleons by the bear
face.

Like items.py, the drawings keep to what nanosvg renders: paths and plain shapes, groups with
translate/rotate/scale, gradients in bounding-box percentages, no filters, masks or clipping.
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import hints  # noqa: E402  the hint pictures: the ladybug with its bars
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery and buttons
from kit import Pic, shadow, vgrad, wavy  # noqa: E402
from kit import (  # noqa: E402
    BLUE,
    FOLIAGE,
    GRASS,
    GREEN,
    LINE,
    OUTLINE,
    RED,
    SKY,
    WHITE,
    WOOD,
    YELLOW,
    lighten,
    shade,
)


TEXTURE = "Room_Texture2"
W, H = 720, 1000  # the room area

_n = kit._num

BARK = "#6f4e37"
TOTEM = "#c08552"  # the pole's carved wood
TOTEM_PAINT = "#9c6644"
FUR = "#a1887f"  # the raccoon dogs
FUR_DARK = "#5d4037"
MUZZLE = "#f5ebe0"
LEAF_LIGHT = "#90be6d"


def svg_y(room_y):
    """A room coordinate (y up, origin at the centre) as a y of a room-sized picture."""
    return H / 2 - room_y


# --- where things stand (room coordinates, origin at the room area's centre, y up) --------

TOTEM_X = -180  # the pole; the pickaxe hangs from its bird and drops straight down
TOTEM_BODY_Y = 40
ICE_AXE_START = 228  # in the bird's beak, local to the point under the pole
TREE = (170, 60)
BRANCH_BEETLE = (115, 30)  # where the beetle sits on the tree's branch
STUMP = (-10, -200)
RACCOON_LEFT = (90, -330)
RACCOON_RIGHT = (235, -330)
# The steam puffs rising off the upset left raccoon dog's head: RaccoonDogAnimationController
# moves "Steam1" about (-200, -325) and "Steam2" about (-95, -325) at a scale of 120-130, so
# they hang in a node at STEAM, well above its ears, and show a puff scaled down by STEAM_PUFF.
STEAM = (240, 95)
# Once the right one has its beetle, the left one still asks for its own.
FUKIDASHI_LEFT = (140, -128)
STEAM_PUFF = 0.0085

# Close-up "TotemPole": Panel1..Panel4 from the top down.
PANEL_Y = (280, 115, -50, -215)
PANEL_SIZE = (230, 150)
# Close-up "StumpBoxQuest": rows 1..4 top to bottom; the row's plate at ROW_DOT_X, its left
# button (1) and right button (2) at BUTTON_X.
ROW_Y = (250, 95, -60, -215)
ROW_DOT_X = -200
BUTTON_X = (-20, 170)
ROW_COLOURS = (RED, BLUE, YELLOW, GREEN)


# --- shared pieces -------------------------------------------------------------------------


def leaf_clump(c, cx, cy, r, tone=FOLIAGE):
    """A round mass of leaves: three overlapping puffs, lit on top."""
    for dx, dy, k in ((-0.55, 0.15, 0.7), (0.55, 0.2, 0.72), (0, -0.2, 0.85)):
        c.circle(cx + dx * r, cy + dy * r, r * k, c.two_tone(tone, 0.6))
    for dx, dy in ((-0.3, -0.45), (0.25, -0.3), (-0.6, 0.05)):
        c.path(f"M {_n(cx + dx * r - 14)} {_n(cy + dy * r)} Q {_n(cx + dx * r)} "
               f"{_n(cy + dy * r - 10)} {_n(cx + dx * r + 14)} {_n(cy + dy * r)}",
               stroke=lighten(tone, 0.35), line=3)


def grass_tufts(c, spots, tone=GRASS):
    for x, y, s in spots:
        c.path(f"M {x - 10 * s} {y} Q {x - 8 * s} {y - 16 * s} {x - 2 * s} {y - 22 * s} "
               f"Q {x} {y - 10 * s} {x + 2 * s} {y - 24 * s} Q {x + 6 * s} {y - 12 * s} "
               f"{x + 12 * s} {y - 18 * s} Q {x + 10 * s} {y - 6 * s} {x + 10 * s} {y} Z",
               c.two_tone(shade(tone, 0.9), 0.6), line=2.5)


def flowerlet(c, x, y, colour):
    for a in range(0, 360, 72):
        r = math.radians(a)
        c.circle(x + 6 * math.cos(r), y + 6 * math.sin(r), 5, colour, line=2)
    c.circle(x, y, 3.5, YELLOW, line=1.5)


def wood_rings(c, cx, cy, rx, ry, n=4):
    for i in range(1, n + 1):
        k = i / (n + 1)
        c.ellipse(cx, cy, rx * k, ry * k, "none", line=2.5, stroke=shade(lighten(WOOD, 0.45),
                                                                         0.75))


# --- room 3 --------------------------------------------------------------------------------


def room_background():
    """Sky through the treetops, the forest's edge, and the clearing's grass."""
    c = Pic(W, H)
    ground = svg_y(-90)
    c.rect(0, 0, W, ground, vgrad(c, [(0, "#a9d6fb"), (0.6, SKY), (1, lighten(SKY, 0.45))],
                                  "sky3"), line=0)
    # Far trees along the back of the clearing.
    for x, y, r in ((-20, 470, 110), (120, 500, 90), (300, 520, 80), (470, 505, 95),
                    (640, 470, 120), (760, 500, 90)):
        c.circle(x, y, r, shade(FOLIAGE, 1.05), line=0, opacity=0.55)
    c.path(wavy(0, W, ground - 60, 26, 9) + f" L {W} {ground + 10} L 0 {ground + 10} Z",
           lighten(FOLIAGE, 0.1), line=0)
    # The clearing: grass with a worn path across it.
    c.rect(0, ground, W, H - ground, vgrad(c, [(0, shade(GRASS, 0.92)), (0.3, GRASS),
                                               (1, lighten(GRASS, 0.12))], "grass3"), line=0)
    c.path(f"M 0 {ground} L {W} {ground}", stroke=shade(GRASS, 0.7), line=3)
    c.path(f"M -20 {H - 60} Q 200 {ground + 170} 360 {ground + 150} Q 520 {ground + 130} "
           f"740 {ground + 60} L 740 {ground + 120} Q 520 {ground + 200} 380 {ground + 230} "
           f"Q 200 {ground + 270} 60 {H + 20} L -20 {H + 20} Z",
           c.two_tone("#d4a373", 0.8), line=0, opacity=0.55)
    grass_tufts(c, ((40, 640, 1.2), (300, 690, 1.0), (520, 960, 1.3), (650, 600, 1.1),
                    (180, 930, 1.0), (420, 600, 0.9), (680, 820, 1.2), (30, 880, 1.1)))
    for x, y, col in ((60, 760, WHITE), (620, 700, YELLOW), (470, 920, WHITE),
                      (250, 980, "#ffafcc"), (690, 940, "#ffafcc")):
        flowerlet(c, x, y, col)
    # Leaves hang in from the top corners.
    leaf_clump(c, -10, 40, 120)
    leaf_clump(c, 150, -30, 100, GRASS)
    return c


def tree():
    """The beetles' tree: a broad trunk, a branch reaching left, a crown of leaves."""
    c = Pic(380, 700)  # the trunk and crown run on off the room's right edge
    # Trunk (its foot on the clearing), roots, the branch.
    c.path("M 290 700 Q 270 560 290 420 Q 300 300 290 200 L 390 200 Q 380 320 390 440 "
           "Q 400 580 420 700 Z", c.two_tone(BARK, 0.7), line=0)
    c.path("M 290 420 Q 230 400 160 396 Q 90 392 30 380 L 26 404 Q 96 420 170 424 "
           "Q 240 430 292 458 Z", c.two_tone(BARK, 0.55))
    c.path("M 110 392 Q 96 360 70 350", stroke=OUTLINE, line=14)
    c.path("M 110 392 Q 96 360 70 350", stroke=BARK, line=7)
    c.circle(66, 348, 18, c.two_tone(GRASS, 0.6), line=3)
    c.path("M 290 700 Q 270 560 290 420 Q 300 300 290 200 M 390 200 Q 380 320 390 440 "
           "Q 400 580 420 700")
    for x, y, h in ((318, 520, 60), (360, 420, 50), (334, 300, 44), (372, 620, 40)):
        c.path(f"M {x} {y} Q {x + 6} {y + h / 2} {x} {y + h}", stroke=shade(BARK, 0.6),
               line=3)
    c.ellipse(346, 560, 14, 20, shade(BARK, 0.5), line=3)
    # The crown.
    leaf_clump(c, 330, 130, 120)
    leaf_clump(c, 200, 170, 90, GRASS)
    return c


def totem_face_blank(c, cx, cy, w, h):
    """A carved panel still turned away: a blank face with a ring."""
    c.rect(cx - w / 2, cy - h / 2, w, h, c.two_tone(lighten(TOTEM, 0.25), 0.8), rx=10, line=3)
    c.circle(cx, cy, min(w, h) * 0.28, "none", line=3, stroke=shade(TOTEM, 0.6))
    c.circle(cx, cy, min(w, h) * 0.1, shade(TOTEM, 0.6), line=0)


def bird_carving(c, cx, cy, k, beak_open):
    """The carved bird on top of the pole, wings out, its beak holding (or dropping) the
    pickaxe."""
    for side in (-1, 1):
        pts = [(cx + side * 30 * k, cy + 8 * k), (cx + side * 120 * k, cy - 30 * k),
               (cx + side * 110 * k, cy - 6 * k), (cx + side * 124 * k, cy + 6 * k),
               (cx + side * 104 * k, cy + 20 * k), (cx + side * 112 * k, cy + 34 * k),
               (cx + side * 40 * k, cy + 44 * k)]
        c.polygon(pts, c.two_tone(TOTEM_PAINT, 0.6))
        c.line(cx + side * 50 * k, cy + 20 * k, cx + side * 100 * k, cy + 2 * k, line=2.5,
               stroke=shade(TOTEM_PAINT, 0.6))
    c.circle(cx, cy, 46 * k, c.two_tone(kit.BIRD, 0.7))
    for ex in (-18, 18):
        c.circle(cx + ex * k, cy - 10 * k, 9 * k, WHITE, line=2.5)
        c.circle(cx + ex * k, cy - 9 * k, 5 * k, OUTLINE, line=0)
    if beak_open:
        c.polygon([(cx - 16 * k, cy + 8 * k), (cx + 16 * k, cy + 8 * k), (cx, cy + 24 * k)],
                  c.two_tone(kit.BEAK, 0.55), line=3)
        c.polygon([(cx - 14 * k, cy + 30 * k), (cx + 14 * k, cy + 30 * k), (cx, cy + 46 * k)],
                  c.two_tone(kit.BEAK, 0.55), line=3)
    else:
        c.polygon([(cx - 16 * k, cy + 8 * k), (cx + 16 * k, cy + 8 * k), (cx, cy + 42 * k)],
                  c.two_tone(kit.BEAK, 0.55), line=3)
        c.line(cx - 14 * k, cy + 18 * k, cx + 14 * k, cy + 18 * k, line=2.5)


def totem_body(solved):
    """The totem pole in the room: the bird on top, four panels below it. Solved, the panels
    show the faces of the answer and the bird's beak stands open."""
    w, h = 260, 600
    c = Pic(w, h)
    shadow(c, 130, 588, 90, 12)
    cx = 130
    c.rect(cx - 62, 110, 124, 476, c.two_tone(TOTEM, 0.8), rx=10)
    for y in (230, 340, 450):
        c.line(cx - 58, y, cx + 58, y, line=3, stroke=shade(TOTEM, 0.6))
    faces = tuple(kit.ANIMAL_FACES[name] for name in kit.totem_answer_faces())
    for i in range(4):
        top = 124 + i * 110
        if solved:
            c.rect(cx - 52, top, 104, 96, c.two_tone(lighten(TOTEM, 0.25), 0.8), rx=10,
                   line=3)
            faces[i](c, cx, top + 52, 0.95)
        else:
            totem_face_blank(c, cx, top + 48, 104, 96)
    c.rect(cx - 74, 570, 148, 22, c.two_tone(shade(TOTEM, 0.85), 0.5), rx=6, line=3)
    bird_carving(c, cx, 72, 1.0, solved)
    return c


def stump_in_room():
    """The stump, a ladybug on its side; the small box on it is its own picture (below), shut
    or open as the island is."""
    c = Pic(230, 190)
    shadow(c, 115, 176, 104, 12)
    c.path("M 24 96 L 24 160 Q 30 176 12 184 L 218 184 Q 200 176 206 160 L 206 96 Z",
           c.two_tone(BARK, 0.6))
    for x in (60, 110, 160):
        c.path(f"M {x} 110 Q {x + 6} 140 {x} 172", stroke=shade(BARK, 0.6), line=3)
    c.ellipse(115, 96, 91, 28, c.two_tone(lighten(WOOD, 0.45), 0.7))
    wood_rings(c, 115, 96, 91, 28, 3)
    # The ladybug, small, on the side away from the raccoon dogs' ears.
    lx = 56
    c.ellipse(lx, 144, 16, 12, c.two_tone(RED, 0.7), line=3)
    c.line(lx, 132, lx, 156, line=2)
    c.circle(lx, 131, 6, OUTLINE, line=0)
    for dx, dy in ((-8, 140), (8, 140), (0, 148)):
        c.circle(lx + dx, dy, 2.5, OUTLINE, line=0)
    return c


SMALL_BOX_AT = (-1, 35)  # the small box's centre on the room's stump


def stump_box_small(opened):
    """The small box on the stump as the room shows it: shut, its lid with the four coloured
    rows and their emblems; or open, the lid thrown back and the paper inside until taken."""
    c = Pic(110, 80)
    if opened:
        c.path("M 12 44 L 20 4 L 90 4 L 98 44 Z", c.two_tone(WOOD, 0.8), line=3)
        c.path("M 24 40 L 30 14 L 80 14 L 86 40 Z", shade(WOOD, 0.7), line=2)
        c.rect(8, 40, 94, 34, c.two_tone(WOOD, 0.72), rx=5, line=3)
        c.rect(14, 40, 82, 10, shade(WOOD, 0.35), rx=3, line=2)
        return c
    c.rect(11, 14, 90, 58, c.two_tone(WOOD, 0.72), rx=6)
    c.rect(5, 6, 102, 18, c.two_tone(lighten(WOOD, 0.15), 0.6), rx=5, line=3)
    for i, col in enumerate(ROW_COLOURS):
        x, y = 29 + i * 18, 46
        c.circle(x, y, 7.5, col, line=2)
        kit.emblem(c, col, x, y, 4.5, line=1.2)
    return c


def stump_paper_small():
    """The cipher paper peeking out of the small open box."""
    c = Pic(60, 40)
    c.item(items.draw_paper, 30, 20, 38, turn=-8)
    return c


def raccoon_dog(facing, happy, beetle=False):
    """A raccoon dog sitting on the grass, turned a little towards `facing` (-1 left, +1
    right): waiting with its paws down, or happy, eyes shut in a smile, a beetle in its paws."""
    c = Pic(160, 190)
    cx = 80
    shadow(c, cx, 180, 64, 9)
    # Bushy tail behind, on the side it turns away from.
    tx = cx - facing * 52
    c.path(f"M {cx - facing * 20} 160 Q {tx - facing * 40} 150 {tx - facing * 26} 112 "
           f"Q {tx - facing * 10} 96 {tx + facing * 4} 124 Q {tx + facing * 14} 150 "
           f"{cx - facing * 10} 170 Z", c.two_tone(FUR, 0.6))
    c.path(f"M {tx - facing * 30} 118 Q {tx - facing * 18} 106 {tx - facing * 4} 116",
           stroke=FUR_DARK, line=6)
    # Body, legs.
    c.ellipse(cx, 134, 46, 46, c.two_tone(FUR, 0.62))
    c.ellipse(cx, 142, 28, 30, MUZZLE, line=0)
    for lx in (-26, 26):
        c.ellipse(cx + lx, 170, 15, 10, FUR_DARK, line=3)
    # Head.
    hx, hy = cx + facing * 4, 64
    for ex in (-30, 30):
        c.circle(hx + ex, hy - 30, 14, FUR_DARK)
        c.circle(hx + ex, hy - 29, 6, shade(FUR_DARK, 0.7), line=0)
    c.ellipse(hx, hy, 48, 40, c.two_tone(FUR, 0.7))
    # The mask round the eyes, a pale muzzle, the nose.
    for ex in (-18, 18):
        c.ellipse(hx + ex, hy + 2, 15, 11, FUR_DARK, line=0, transform=f"rotate({ex} "
                  f"{hx + ex} {hy + 2})")
    c.ellipse(hx + facing * 3, hy + 20, 18, 13, MUZZLE, line=2.5)
    c.ellipse(hx + facing * 4, hy + 12, 6.5, 4.5, OUTLINE, line=0)
    if happy:
        for ex in (-18, 18):
            c.path(f"M {hx + ex - 7} {hy + 3} Q {hx + ex} {hy - 5} {hx + ex + 7} {hy + 3}",
                   stroke=WHITE, line=3)
        c.path(f"M {hx + facing * 4 - 9} {hy + 22} Q {hx + facing * 4} {hy + 31} "
               f"{hx + facing * 4 + 9} {hy + 22}", line=2.5)
        for ex in (-36, 36):
            c.circle(hx + ex, hy + 14, 6, "#ffafcc", line=0, opacity=0.8)
    else:
        for ex in (-18, 18):
            c.circle(hx + ex, hy + 2, 5.5, WHITE, line=0)
            c.circle(hx + ex + facing, hy + 3, 3.2, OUTLINE, line=0)
        c.line(hx + facing * 4 - 5, hy + 25, hx + facing * 4 + 5, hy + 25, line=2.5)
    if beetle:
        c.item(items.draw_beetle, cx, 128, 68)
    # Paws in front (holding the beetle when there is one).
    for px in ((-22, 22) if beetle else (-16, 16)):
        c.ellipse(cx + px, 126 if beetle else 150, 10, 8, FUR_DARK, line=3)
    return c


def steam_puff():
    """One puff of the upset raccoon dog's steam; the scene shows it about 1.3 times."""
    c = Pic(56, 44)
    d = ("M 10 34 C 2 34 2 22 10 20 C 10 10 22 6 28 12 C 34 4 48 8 46 18 C 54 20 54 34 46 34 "
         "Z")
    c.path(d, c.two_tone(WHITE, 0.72), line=3)
    c.path("M 16 20 Q 20 14 26 16", stroke="#dee2e6", line=2.5)
    return c


def two_beetles(c):
    """What the raccoon dogs want: a beetle each."""
    c.item(items.draw_beetle, 26, 60, 54)
    c.item(items.draw_beetle, 88, 60, 54)


def one_beetle(c):
    """What the left raccoon dog still wants once the right one has its beetle."""
    c.item(items.draw_beetle, 56, 56, 84)


# --- close-up "TotemPole" ------------------------------------------------------------------


def totem_closeup():
    """The pole up close: the forest behind, the column with four frames for the panels, the
    bird on top, the foot in the grass."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, vgrad(c, [(0, "#a9d6fb"), (0.55, lighten(SKY, 0.3)), (0.56, FOLIAGE),
                                 (1, shade(FOLIAGE, 0.9))], "totemsky"), line=0)
    for x, y, r in ((40, 560, 140), (680, 520, 150), (120, 700, 110), (600, 760, 120)):
        c.circle(x, y, r, lighten(FOLIAGE, 0.12), line=0, opacity=0.8)
    c.rect(0, 880, W, 120, c.two_tone(GRASS, 0.5), line=0)
    grass_tufts(c, ((60, 900, 1.6), (660, 910, 1.5), (210, 990, 1.3), (520, 990, 1.4)))
    x0, x1 = W / 2 - 150, W / 2 + 150
    c.rect(x0 + 8, 150, 300, 770, OUTLINE, rx=20, line=0, opacity=0.25)
    c.rect(x0, 140, 300, 770, c.two_tone(TOTEM, 0.8), rx=20)
    for x in (x0 + 30, x1 - 30):
        c.line(x, 150, x, 900, line=3, stroke=shade(TOTEM, 0.7))
    pw, ph = PANEL_SIZE
    for y in PANEL_Y:
        top = svg_y(y) - ph / 2 - 10
        c.rect(W / 2 - pw / 2 - 10, top, pw + 20, ph + 20, shade(TOTEM, 0.72), rx=14, line=3)
    bird_carving(c, W / 2, 92, 1.5, False)
    return c


def totem_panel(value):
    """Panel picture `value`: 1 bear, 2 monkey, 3 turtle, 4 frog, 5 bird, 6 cat."""
    w, h = PANEL_SIZE
    c = Pic(w, h)
    c.rect(4, 4, w - 8, h - 8, c.two_tone(lighten(TOTEM, 0.35), 0.84), rx=14)
    c.rect(14, 14, w - 28, h - 28, "none", rx=10, line=2.5, stroke=shade(TOTEM, 0.7))
    FACES[value](c, w / 2, h / 2 + 6, 1.55)
    return c


# Totem panel values, as the bird statue's panel and the hint picture read them.
FACES = {1: kit.face_bear, 2: kit.face_monkey, 3: kit.face_turtle, 4: kit.face_frog,
         5: kit.face_bird, 6: kit.face_cat}


# --- close-up "Stump" ----------------------------------------------------------------------


def forest_floor():
    """The ground of the clearing up close: grass, moss, leaves."""
    c = Pic(W, H)
    c.rect(0, 0, W, 260, vgrad(c, [(0, shade(FOLIAGE, 0.9)), (1, FOLIAGE)], "floorback"),
           line=0)
    for x, y, r in ((80, 120, 120), (330, 60, 130), (620, 130, 140)):
        leaf_clump(c, x, y, r, lighten(FOLIAGE, 0.05))
    c.rect(0, 250, W, H - 250, vgrad(c, [(0, shade(GRASS, 0.9)), (1, lighten(GRASS, 0.1))],
                                     "floor"), line=0)
    grass_tufts(c, ((60, 420, 1.8), (660, 380, 1.6), (120, 940, 2.0), (600, 960, 1.8),
                    (360, 990, 1.4), (680, 720, 1.5), (30, 700, 1.6)))
    for x, y, col in ((90, 560, WHITE), (640, 560, YELLOW), (200, 870, "#ffafcc"),
                      (540, 880, WHITE)):
        flowerlet(c, x, y, col)
    return c


def big_stump():
    c = Pic(620, 430)
    shadow(c, 310, 410, 290, 22)
    c.path("M 60 140 L 60 330 Q 50 380 10 410 L 120 398 L 170 420 L 460 420 L 500 398 "
           "L 610 410 Q 570 380 560 330 L 560 140 Z", c.two_tone(BARK, 0.6))
    for x in (130, 220, 310, 400, 490):
        c.path(f"M {x} 180 Q {x + 12} 280 {x} 390", stroke=shade(BARK, 0.6), line=4)
    c.ellipse(310, 140, 252, 84, c.two_tone(lighten(WOOD, 0.45), 0.7))
    wood_rings(c, 310, 140, 252, 84, 5)
    c.path("M 470 118 L 520 96 L 512 120", stroke=shade(WOOD, 0.7), line=3)
    # Moss on the side.
    c.path("M 60 300 Q 90 280 120 300 Q 150 320 120 340 Q 80 350 60 330 Z",
           c.two_tone(LEAF_LIGHT, 0.6), line=3)
    return c


def stump_box(opened):
    """The small box on the stump: closed, its lid showing the four coloured rows; or open,
    the lid thrown back and the dark inside."""
    c = Pic(320, 260)
    shadow(c, 160, 246, 150, 12)
    if opened:
        c.path("M 50 120 L 70 20 L 250 20 L 270 120 Z", c.two_tone(WOOD, 0.8))
        c.path("M 76 110 L 90 40 L 230 40 L 244 110 Z", shade(WOOD, 0.7), line=3)
        c.rect(30, 110, 260, 40, shade(WOOD, 0.35), rx=6)
        return c
    c.rect(30, 110, 260, 130, c.two_tone(WOOD, 0.72), rx=10)
    c.path("M 22 116 L 22 86 Q 160 40 298 86 L 298 116 Z", c.two_tone(lighten(WOOD, 0.15),
                                                                       0.7))
    c.rect(100, 130, 120, 92, lighten(WOOD, 0.35), rx=8, line=3)
    for i, col in enumerate(ROW_COLOURS):
        y = 143 + i * 22
        c.circle(122, y, 9, col, line=2.5)
        kit.emblem(c, col, 122, y, 5)
        for bx, d in ((160, -1), (196, 1)):
            c.polygon([(bx + d * 9, y), (bx - d * 5, y - 7), (bx - d * 5, y + 7)], WHITE,
                      line=2)
    c.rect(148, 104, 24, 20, c.two_tone(kit.BRASS, 0.5), rx=4, line=3)
    return c


def stump_box_front():
    """The open box's front wall, drawn over what lies inside."""
    c = Pic(320, 260)
    c.rect(30, 140, 260, 100, c.two_tone(WOOD, 0.72), rx=10)
    c.rect(22, 136, 276, 14, c.two_tone(lighten(WOOD, 0.15), 0.5), rx=5, line=3)
    c.rect(148, 160, 24, 20, c.two_tone(kit.BRASS, 0.5), rx=4, line=3)
    return c


def paper_in_box():
    c = Pic(180, 180)
    c.item(items.draw_paper, 90, 90, 170, turn=-8)
    return c


# --- close-up "StumpBoxQuest" --------------------------------------------------------------


def box_lid_closeup():
    """The box's lid up close: planks round a brass-edged plate with the four rows."""
    c = Pic(W, H)
    plank = 125
    for i, y in enumerate(range(0, H, plank)):
        tone = shade(WOOD, 0.92 if i % 2 else 0.84)
        c.rect(-10, y, W + 20, plank, c.two_tone(tone, 0.8))
        c.path(f"M 40 {y + 54} Q 260 {y + 46} 480 {y + 58} T 700 {y + 50}",
               stroke=shade(tone, 0.8), line=2)
    top, bottom = svg_y(ROW_Y[0] + 100), svg_y(ROW_Y[-1] - 100)
    c.rect(50, top, W - 100, bottom - top, c.two_tone(kit.BRASS, 0.9), rx=30)
    c.rect(70, top + 20, W - 140, bottom - top - 40, c.two_tone(lighten(WOOD, 0.4), 0.9),
           rx=20, line=3)
    for y, col in zip(ROW_Y, ROW_COLOURS):
        yy = svg_y(y)
        c.rect(94, yy - 62, W - 188, 124, shade(lighten(WOOD, 0.4), 0.85), rx=18, line=3)
        x = W / 2 + ROW_DOT_X
        c.circle(x + 3, yy + 4, 44, OUTLINE, line=0, opacity=0.25)
        c.circle(x, yy, 44, c.two_tone(col, 0.7))
        kit.emblem(c, col, x, yy, 22)
    return c


def arrow_button(direction):
    """A pale wooden key with an arrow: button 1 points left (-1), button 2 right (+1)."""
    c = Pic(150, 110)
    c.rect(10, 12, 136, 94, OUTLINE, rx=22, line=0, opacity=0.28)
    c.rect(6, 6, 136, 94, c.two_tone(lighten(WOOD, 0.62), 0.8), rx=22)
    cx, cy = 74, 52
    pts = [(-44, 0), (-4, -32), (-4, -14), (40, -14), (40, 14), (-4, 14), (-4, 32)]
    c.polygon([(cx + direction * -x, cy + y) for x, y in pts], c.two_tone(WOOD, 0.7),
              line=LINE)
    return c


# --- close-up "Beetle" ---------------------------------------------------------------------


def bark_closeup():
    """The tree's trunk up close, its branch reaching across, leaves above."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, vgrad(c, [(0, lighten(SKY, 0.2)), (1, SKY)], "beetlesky"), line=0)
    leaf_clump(c, 120, 80, 170)
    leaf_clump(c, 560, 40, 190, GRASS)
    c.path("M 500 1000 Q 470 700 500 400 Q 520 200 500 0 L 720 0 L 720 1000 Z",
           c.two_tone(BARK, 0.8))
    for x, y in ((560, 200), (620, 420), (580, 700), (660, 860)):
        c.path(f"M {x} {y} Q {x + 10} {y + 60} {x} {y + 120}", stroke=shade(BARK, 0.6),
               line=4)
    c.ellipse(620, 560, 24, 36, shade(BARK, 0.5), line=3)
    # The branch, the beetles' spot on it at the middle.
    c.path("M 520 470 Q 340 440 180 470 Q 80 490 -20 470 L -20 560 Q 90 570 190 548 "
           "Q 350 520 520 580 Z", c.two_tone(BARK, 0.55))
    for x in (120, 260, 400):
        c.path(f"M {x} 490 Q {x + 30} 496 {x + 60} 490", stroke=shade(BARK, 0.6), line=3)
    # Bushes of the clearing below.
    leaf_clump(c, 90, 930, 150, GRASS)
    leaf_clump(c, 330, 990, 120)
    return c


def beetle_at_sap():
    """A beetle drinking at a drop of sweet sap on the branch (the first one's sap, then the
    insect extract)."""
    c = Pic(240, 240)
    c.ellipse(120, 196, 92, 22, c.two_tone("#f3a23a", 0.55), line=3)
    c.ellipse(96, 190, 26, 6, WHITE, line=0, opacity=0.55)
    c.item(items.draw_beetle, 120, 120, 230)
    return c


def branch_spot():
    """The bare place on the branch where the first beetle sat: a worn knot, its sap drunk
    dry. No sparkle: nothing is there to take until something sweet is put on it."""
    c = Pic(240, 160)
    c.ellipse(120, 96, 96, 34, shade(BARK, 0.75), line=3)
    c.ellipse(120, 92, 70, 22, shade(BARK, 0.55), line=2.5)
    c.ellipse(120, 90, 30, 9, shade(BARK, 0.4), line=0)
    return c


# --- close-up "Ladybug" --------------------------------------------------------------------


def leaf_closeup():
    """The top of the stump up close: the ladybug sits on its rings."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, shade(BARK, 0.9), line=0)
    c.ellipse(W / 2, H / 2 + 20, 420, 430, c.two_tone(lighten(WOOD, 0.45), 0.85))
    wood_rings(c, W / 2, H / 2 + 20, 420, 430, 6)
    c.path("M 560 140 L 640 90 L 628 150", stroke=shade(WOOD, 0.7), line=4)
    return c


def ladybug():
    """The ladybug: the hint screen's own picture of it, so the two can never disagree."""
    return hints.hint_image_4()


# --- all of it -----------------------------------------------------------------------------

PICTURES = {
    # room 3
    "Room3_Background": room_background,
    "Room3_Tree": tree,
    "Room3_TreeBeetle": lambda: kit.item_picture(items.draw_beetle, 54, turn=-20),
    "Room3_TotemPoleBody1": lambda: totem_body(False),
    "Room3_TotemPoleBody2": lambda: totem_body(True),
    "Room3_IceAxe": lambda: kit.item_picture(items.draw_pickaxe, 88),
    "Room3_Stump": stump_in_room,
    "Room3_StumpBoxClose": lambda: stump_box_small(False),
    "Room3_StumpBoxOpen": lambda: stump_box_small(True),
    "Room3_StumpPaper": stump_paper_small,
    "Room3_RaccoonDogLeft1": lambda: raccoon_dog(1, False),
    "Room3_RaccoonDogLeft2": lambda: raccoon_dog(1, True, beetle=True),
    "Room3_RaccoonDogRight1": lambda: raccoon_dog(-1, False),
    "Room3_RaccoonDogRight2": lambda: raccoon_dog(-1, True, beetle=True),
    "Room3_Fukidashi": lambda: kit.bubble_picture(170, 150, "left", two_beetles, 1.0),
    "Room3_FukidashiLeft": lambda: kit.bubble_picture(130, 130, "left", one_beetle, 1.0),
    "Room3_Steam": steam_puff,
    "Room3_Net": lambda: kit.item_picture(items.draw_butterfly_net, 90,
                                         shadow_under=(0.86, 0.3, 0.06)),
    # close-ups
    "DetailTotemPole_Background": totem_closeup,
    **{f"DetailTotemPole_Panel{v}": (lambda v=v: totem_panel(v)) for v in FACES},
    "DetailStump_Background": forest_floor,
    "DetailStump_Stump": big_stump,
    "DetailStump_BoxClose": lambda: stump_box(False),
    "DetailStump_BoxOpen": lambda: stump_box(True),
    "DetailStump_BoxFront": stump_box_front,
    "DetailStump_Paper": paper_in_box,
    "DetailStumpBoxQuest_Background": box_lid_closeup,
    "DetailStumpBoxQuest_Button1": lambda: arrow_button(-1),
    "DetailStumpBoxQuest_Button2": lambda: arrow_button(1),
    "DetailBeetle_Background": bark_closeup,
    "DetailBeetle_Beetle": beetle_at_sap,
    "DetailBeetle_Spot": branch_spot,
    "DetailBeetle_Fukidashi": lambda: kit.bubble_picture(170, 150, "left",
                                                         items.draw_insect_extract, 0.9),
    "DetailLadybug_Background": leaf_closeup,
    "DetailLadybug_Ladybug": ladybug,
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE
SHINE_SPRITE = "Room_Texture2/Shine"  # room 2's corner sparkle, shared
SHINE_LARGE = "Room_Texture2/ShineLarge"

ROOM3 = node("Room3", components=["Room3Controller"], children=[
    node("Background", "Room3_Background"),
    node("TreeCollider", "Room3_Tree", TREE, hit=(330, 640)),
    node("TreeShine", SHINE_SPRITE, BRANCH_BEETLE, template=SHINE, scale=0.8, children=[
        node("TreeBeetle", "Room3_TreeBeetle", scale=1.25)]),
    node("TotemPole", pos=(TOTEM_X, 0), children=[
        node("TotemPoleBody1", "Room3_TotemPoleBody1", (0, TOTEM_BODY_Y)),
        node("TotemPoleBody2", "Room3_TotemPoleBody2", (0, TOTEM_BODY_Y), active=False),
        node("TotemPoleHead", pos=(0, TOTEM_BODY_Y), hit=(200, 580)),
        node("IceAxe", "Room3_IceAxe", (0, ICE_AXE_START), hit=(76, 76))]),
    node("Stump", "Room3_Stump", STUMP, hit=(210, 170), children=[
        node("StumpBoxClose", "Room3_StumpBoxClose", SMALL_BOX_AT),
        node("StumpBoxOpen", "Room3_StumpBoxOpen", SMALL_BOX_AT, active=False, children=[
            node("StumpPaper", "Room3_StumpPaper", (0, 2))])]),
    node("RaccoonDogLeft1", "Room3_RaccoonDogLeft1", RACCOON_LEFT),
    node("RaccoonDogLeft2", "Room3_RaccoonDogLeft2", RACCOON_LEFT, active=False),
    node("RaccoonDogRight1", "Room3_RaccoonDogRight1", RACCOON_RIGHT),
    node("RaccoonDogRight2", "Room3_RaccoonDogRight2", RACCOON_RIGHT, active=False),
    node("RaccoonDogCollider", pos=((RACCOON_LEFT[0] + RACCOON_RIGHT[0]) / 2, RACCOON_LEFT[1]),
         hit=(290, 180)),
    node("RaccoonDogFukidashi", "Room3_Fukidashi", (205, -150)),
    node("RaccoonDogFukidashiLeft", "Room3_FukidashiLeft", FUKIDASHI_LEFT, active=False),
    node("Steam", pos=STEAM, active=False,
         components=["RaccoonDogAnimationController"], children=[
             node("Steam1", pos=(-200, -325, -12), scale=130, children=[
                 node("Puff", "Room3_Steam", scale=STEAM_PUFF)]),
             node("Steam2", pos=(-95, -325, -12), scale=130, children=[
                 node("Puff", "Room3_Steam", scale=STEAM_PUFF)])]),
    node("RaccoonDogShine", SHINE_SPRITE, (165, -440), template=SHINE, hit=(120, 100),
         active=False, children=[node("Net", "Room3_Net")])])

DETAIL_TOTEM_POLE = kit.close_up(
    "Detail_TotemPole", "DetailTotemPoleController", "DetailTotemPole_Background", [
        *[node(f"Panel{i + 1}", "DetailTotemPole_Panel1", (0, y), hit=PANEL_SIZE)
          for i, y in enumerate(PANEL_Y)],
        node(template=kit.OK_BUTTON, pos=(0, -385))])

DETAIL_STUMP = kit.close_up(
    "Detail_Stump", "DetailStumpController", "DetailStump_Background", [
        node("StumpBody", "DetailStump_Stump", (0, -170)),
        node("BoxClose", "DetailStump_BoxClose", (0, 90), hit=(300, 220)),
        node("BoxOpen", "DetailStump_BoxOpen", (0, 90), active=False, children=[
            node("Paper", "DetailStump_Paper", (0, 45), hit=(160, 150), children=[
                node("PaperShine", SHINE_LARGE, template=SHINE, scale=0.8)]),
            node("BoxFront", "DetailStump_BoxFront")]),
        node("Ladybug", "DetailLadybug_Ladybug", (190, -230), scale=0.3, hit=True)])

DETAIL_STUMP_BOX_QUEST = kit.close_up(
    "Detail_StumpBoxQuest", "DetailStumpBoxQuestController", "DetailStumpBoxQuest_Background", [
        *[node(f"Button{c + 1}_{b + 1}", f"DetailStumpBoxQuest_Button{b + 1}", (x, y), hit=True)
          for c, y in enumerate(ROW_Y) for b, x in enumerate(BUTTON_X)],
        node(template=kit.OK_BUTTON, pos=(0, -385))])

DETAIL_BEETLE = kit.close_up(
    "Detail_Beetle", "DetailBeetleController", "DetailBeetle_Background", [
        node("BeetleCollider", "DetailBeetle_Spot", (-100, -14), hit=(220, 130), active=False),
        node("Beetle", "DetailBeetle_Beetle", (-100, 50), hit=(220, 200)),
        # What the bare spot asks for when tapped without it.
        node("BeetleFukidashi", "DetailBeetle_Fukidashi", (0, 150), active=False)])

DETAIL_LADYBUG = kit.close_up(
    "Detail_Ladybug", "DetailLadybugController", "DetailLadybug_Background", [
        node("LadybugPicture", "DetailLadybug_Ladybug", (0, 20))])

TEMPLATES = {
    "Prefabs/Room3/Room3": ROOM3,
    "Prefabs/Room3/Detail_TotemPole": DETAIL_TOTEM_POLE,
    "Prefabs/Room3/Detail_Stump": DETAIL_STUMP,
    "Prefabs/Room3/Detail_StumpBoxQuest": DETAIL_STUMP_BOX_QUEST,
    "Prefabs/Room3/Detail_Beetle": DETAIL_BEETLE,
    "Prefabs/Room3/Detail_Ladybug": DETAIL_LADYBUG,
}


def outputs():
    return kit.room_files(TEXTURE, PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

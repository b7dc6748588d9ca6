#!/usr/bin/env python3
"""Star Isle room 6 pictures: the cliff above the forest, and its three close-ups.

Writes assets/Images/Room_Texture4/ Room6_*, DetailBirdStatue_*, DetailBirdStatuePanel_* and
DetailTreeDoor_* (one SVG unit a reference pixel) and the templates under
assets/templates/Prefabs/Room6 from the object lists at the end: positions live there only.
The pickaxe in the mole's bubble and hands, the red balls in the statue's eyes, the shovel's
handle on the tree door and the insect extract behind it are the bag's own drawings.

    python3 tools/art/room6.py                  # rewrite the SVGs and the templates
    python3 tools/art/room6.py --preview DIR    # also PNG previews (rsvg-convert)

The animal panel behind the bird statue's door is the totem pole's clue: four faces in a column,
top to bottom cat, bird, monkey, frog, drawn with the kit's animal faces, which the totem pole's
own pictures use too.

The mole's walk is fixed by its animation, in the coordinates of the "Mole" group: it strikes
the rock from MOLE_STRIKE and walks into the cave to MOLE_EXIT. MOLE_ORIGIN places the group so
that the rock and the cave stand where that walk ends.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery, faces and buttons
from kit import (  # noqa: E402
    CAVE,
    FOLIAGE,
    GLOW,
    GRASS,
    LINE,
    OUTLINE,
    ROCK,
    SEA,
    SEA_DEEP,
    SKY,
    WHITE,
    WOOD,
    Pic,
    highlight,
    lighten,
    pebble,
    shade,
    shadow,
    vgrad,
)

TEXTURE = "Room_Texture4"
W, H = 720, 1000

MOLE = "#6b5b4e"
MOLE_PINK = "#f4a6b7"
DIRT = "#c9a66b"
STONE = lighten(ROCK, 0.12)  # the statue's carved stone
BARK = shade(WOOD, 0.9)
BIRD_BLUE = "#4cc9f0"  # the injured bird of the cliff

# The mole's walk (MoleAnimation), in the "Mole" group's coordinates.
MOLE_STRIKE = (-65, -410)
MOLE_EXIT = (80, -380)
MOLE_ORIGIN = (150, 330)
MOLE_START = (-170, -630)  # where it waits, in the group

# Room 6, in room coordinates (origin at the room area's centre, y up).
CAVE_AT = (205, -20)  # the cave mouth's centre
ROCK_AT = (215, -45)
STATUE_AT = (-60, 95)
TREE_DOOR_AT = (-275, -70)
BIRD_AT = (-185, -330)
BIRD_ARROW_AT = (-110, 115)  # in Bird2

# Close-up "BirdStatue": the eyes and the door, in its coordinates.
EYE_Y = 292
EYE_DX = 56
EYE_R = 30
DOOR_AT = (0, -225)
DOOR_SIZE = (230, 310)
STATUE_SHIFT = (0, -30)  # the statue picture's centre; the statue's own coordinates above

# The animal panel, top to bottom: the totem pole's answer (CLUES.md).
PANEL_FACES = kit.totem_answer_faces()


def pic_xy(x, y):
    """Room coordinates to the background picture's."""
    return x + W / 2, H / 2 - y


# --- room 6 -------------------------------------------------------------------------------


def cliff_face(c, top, bottom):
    """The rock wall rising at the back, from x 230 to the right edge."""
    d = (f"M 230 {bottom} L 236 300 Q 250 240 300 220 L 330 150 L 390 160 L 420 {top} "
         f"L 500 {top - 20} L 560 {top + 10} L 640 {top - 30} L 720 {top - 10} L 720 {bottom} Z")
    c.path(d, c.two_tone(ROCK, 0.7))
    for x1, y1, x2, y2 in ((300, 260, 340, 330), (420, 200, 400, 290), (610, 160, 650, 250),
                           (660, 320, 700, 360), (470, 320, 520, 350), (280, 420, 300, 480)):
        c.path(f"M {x1} {y1} L {x2} {y2}", stroke=shade(ROCK, 0.7), line=3)
    for x, y in ((340, 190), (520, 150), (690, 130)):
        c.path(f"M {x - 30} {y + 10} Q {x} {y - 12} {x + 30} {y + 10}", stroke=lighten(ROCK, 0.4),
               line=4)


def cave_mouth(c, cx, cy):
    """The dark mouth of the cave in the rock wall."""
    w, h = 190, 180
    d = (f"M {cx - w / 2} {cy + h / 2} L {cx - w / 2} {cy} Q {cx - w / 2} {cy - h / 2} {cx} "
         f"{cy - h / 2} Q {cx + w / 2} {cy - h / 2} {cx + w / 2} {cy} L {cx + w / 2} "
         f"{cy + h / 2} Z")
    c.path(d, shade(ROCK, 0.55), line=0)
    c.path(d.replace(f"{cx - w / 2}", f"{cx - w / 2 + 14}").replace(f"{cx + w / 2}",
                                                                    f"{cx + w / 2 - 14}"),
           CAVE, line=0)
    c.path(d, line=LINE)


def tree(c):
    """The big tree at the left: its trunk with roots and, above, the crown."""
    trunk = ("M 0 150 L 150 150 Q 140 360 150 560 Q 160 640 230 660 L 0 668 Z")
    c.path(trunk, c.two_tone(BARK, 0.8))
    for x, y1, y2 in ((40, 200, 420), (100, 230, 470), (70, 460, 560), (130, 300, 380)):
        c.path(f"M {x} {y1} Q {x + 10} {(y1 + y2) / 2} {x - 4} {y2}", stroke=shade(BARK, 0.7),
               line=3)
    c.path("M 150 600 Q 190 640 240 650", stroke=shade(BARK, 0.65), line=3)
    for cx, cy, r, col in ((40, 60, 130, FOLIAGE), (200, 40, 110, GRASS), (120, 150, 110, GRASS),
                           (300, 30, 80, FOLIAGE), (-10, 220, 90, FOLIAGE)):
        c.circle(cx, cy, r, c.two_tone(col, 0.7))
    for cx, cy in ((70, 80), (180, 60), (130, 180), (260, 40)):
        c.path(f"M {cx - 26} {cy} Q {cx} {cy - 16} {cx + 26} {cy}", stroke=lighten(GRASS, 0.35),
               line=4)


def room_background():
    c = Pic(W, H)
    horizon = 360
    c.rect(0, 0, W, horizon, vgrad(c, [(0, "#a9d6fb"), (0.8, SKY), (1, lighten(SKY, 0.4))],
                                   "sky6"), line=0)
    c.circle(560, 90, 46, c.glow("#fff6c8", 0.8), line=0)
    c.circle(560, 90, 26, "#ffe8a3", line=3, stroke="#f2c56b")
    # Far below, the sea round the island.
    c.rect(0, horizon, W, 120, vgrad(c, [(0, SEA_DEEP), (1, SEA)], "sea6"), line=0)
    for x, y in ((60, 390), (190, 420), (120, 450)):
        c.path(f"M {x - 20} {y} Q {x} {y - 6} {x + 20} {y}", stroke=WHITE, line=3, opacity=0.5)
    cliff_face(c, 90, 640)
    cave_mouth(c, *pic_xy(*CAVE_AT))
    # The clifftop's grass, a worn path from the way down to the cave.
    ground = vgrad(c, [(0, lighten(GRASS, 0.1)), (0.85, GRASS), (0.86, shade(GRASS)),
                       (1, shade(GRASS))], "ground6")
    c.path(f"M 0 560 Q 180 520 360 560 Q 470 590 720 600 L 720 {H} L 0 {H} Z", ground)
    c.path("M 300 1000 Q 320 820 470 700 Q 520 650 560 610 L 610 612 Q 600 700 470 820 "
           "Q 420 900 440 1000 Z", c.two_tone(DIRT, 0.8), line=3)
    for x, y, rx, ry in ((640, 700, 24, 14), (680, 720, 14, 9), (250, 640, 16, 10),
                         (520, 930, 18, 11), (40, 900, 20, 12)):
        pebble(c, x, y, rx, ry)
    for x, y in ((200, 740), (640, 860), (90, 820), (360, 650), (560, 980)):
        c.path(f"M {x - 10} {y} L {x - 4} {y - 16} L {x} {y} L {x + 6} {y - 18} L {x + 10} {y}",
               stroke=shade(GRASS, 0.7), line=3)
    return c


def tree_picture():
    """The tree, over the clouds drifting behind its crown."""
    c = Pic(W, H)
    tree(c)
    return c


def rock():
    c = Pic(230, 190)
    shadow(c, 115, 176, 110, 12)
    d = "M 14 170 Q 4 110 34 70 Q 60 20 120 16 Q 190 18 212 80 Q 228 130 216 172 Z"
    c.path(d, c.two_tone(ROCK, 0.66))
    for p in ("M 110 20 L 100 70 L 126 104 L 116 150", "M 100 70 L 60 96",
              "M 126 104 L 176 120"):
        c.path(p, stroke=shade(ROCK, 0.6), line=3)
    highlight(c, 70, 56, 24, 10, -30, 0.45)
    return c


def mole_body(c, cx, cy, happy=True):
    """A mole standing up, 120 wide: round body, pink snout and hands, small eyes."""
    c.ellipse(cx, cy + 22, 52, 50, c.two_tone(MOLE, 0.7))
    c.ellipse(cx, cy + 34, 30, 30, lighten(MOLE, 0.25), line=0)  # its belly
    c.circle(cx, cy - 30, 40, c.two_tone(MOLE, 0.72))
    c.ellipse(cx, cy - 18, 16, 11, MOLE_PINK, line=3)
    c.circle(cx, cy - 22, 5, shade(MOLE_PINK, 0.7), line=0)
    for side in (-1, 1):
        if happy:
            c.path(f"M {cx + side * 18 - 6} {cy - 40} Q {cx + side * 18} {cy - 47} "
                   f"{cx + side * 18 + 6} {cy - 40}", line=3)
        else:
            c.circle(cx + side * 18, cy - 40, 3.5, OUTLINE, line=0)
        c.ellipse(cx + side * 22, cy + 70, 16, 8, MOLE_PINK, line=3)  # feet


def mole_paw(c, x, y):
    c.ellipse(x, y, 14, 11, MOLE_PINK, line=3)
    for dx in (-7, 0, 7):
        c.line(x + dx, y - 8, x + dx * 1.4, y - 15, line=2.5)


def mole1():
    """The mole waiting by the rock, its paws up: it asks for something."""
    c = Pic(130, 160)
    shadow(c, 65, 152, 50, 7)
    mole_body(c, 65, 72)
    mole_paw(c, 22, 80)
    mole_paw(c, 108, 80)
    return c


def mole2():
    """The mole with the pickaxe over its shoulder, facing the rock at its right."""
    c = Pic(170, 170)
    with c.group("translate(104 50) rotate(20)"):
        c.item(items.draw_pickaxe, 0, 0, 110, turn=-10)
    mole_body(c, 70, 82, happy=False)
    mole_paw(c, 104, 80)
    mole_paw(c, 112, 98)
    return c


def statue_small():
    """The bird statue as the room shows it."""
    c = Pic(160, 280)
    shadow(c, 80, 268, 70, 8)
    statue(c, 80, 142, 0.3)
    return c


# The room's statue is the close-up's at this size; its eyes and door sit on it as the
# close-up's do (node coordinates of the room's "BirdStatue").
SMALL_STATUE = 0.3
SMALL_STATUE_DY = -2  # statue_small draws the statue 2 px below its picture's centre


def small_statue_at(x, y):
    return x * SMALL_STATUE, y * SMALL_STATUE + SMALL_STATUE_DY


def statue_eye_small():
    """A red ball in one of the statue's eye holes, as the room shows it."""
    c = Pic(24, 24)
    c.item(items.draw_red_ball, 12, 12, 2 * (EYE_R + 6) * SMALL_STATUE)
    return c


def statue_door_open_small():
    """The statue's door slid aside, as the room shows it: the niche and its animal panel."""
    k = SMALL_STATUE
    w, h = DOOR_SIZE[0] * k, DOOR_SIZE[1] * k
    c = Pic(w + 6, h + 6)
    c.rect(3, 3, w, h, shade(CAVE, 0.8), rx=w * 0.08, line=2.5)
    pw, ph = 150 * k, 280 * k
    px, py = (w + 6 - pw) / 2, (h + 6 - ph) / 2 + 2
    c.rect(px, py, pw, ph, c.two_tone(lighten(STONE, 0.3), 0.88), rx=4, line=1.5)
    face_column(c, px + pw / 2, py + 40 * k, 64 * k, 0.62 * k, 0.5)
    return c


def statue(c, cx, cy, k):
    """The stone bird on its pedestal, `k` times the close-up's size, centred at (cx, cy);
    its door shut."""
    def at(x, y):
        return cx + x * k, cy - y * k

    def sz(v):
        return v * k

    lw = max(2.5, LINE * min(1, k * 2.5))
    px0, py0 = at(-220, -20)
    c.rect(px0, py0, sz(440), sz(400), c.two_tone(STONE, 0.8), rx=sz(16), line=lw)
    c.rect(*at(-240, -20), sz(480), sz(40), c.two_tone(lighten(STONE, 0.15), 0.6), rx=sz(10),
           line=lw)
    # Body with folded wings, head with crest and beak.
    bx, by = at(0, 120)
    c.ellipse(bx, by, sz(170), sz(150), c.two_tone(STONE, 0.72), line=lw)
    for side in (-1, 1):
        wx, wy = at(side * 110, 110)
        c.path(f"M {wx} {wy - sz(90)} Q {wx + side * sz(60)} {wy} {wx - side * sz(10)} "
               f"{wy + sz(110)}", stroke=shade(STONE, 0.7), line=lw)
    hx, hy = at(0, 290)
    for dx, turn in ((-40, -25), (0, 0), (40, 25)):
        fx, fy = at(dx, 410)
        c.ellipse(fx, fy, sz(22), sz(46), c.two_tone(STONE, 0.6), line=lw,
                  transform=f"rotate({turn} {items._num(fx)} {items._num(fy + sz(40))})")
    c.circle(hx, hy, sz(130), c.two_tone(STONE, 0.74), line=lw)
    for side in (-1, 1):
        ex, ey = at(side * EYE_DX, EYE_Y)
        c.circle(ex, ey, sz(EYE_R + 6), shade(STONE, 0.8), line=lw)
        c.circle(ex, ey, sz(EYE_R - 4), shade(STONE, 0.45), line=0)
    c.polygon([at(-34, 250), at(34, 250), at(0, 196)], c.two_tone(shade(STONE, 0.9), 0.5),
              line=lw)
    for x, y in ((-120, 360), (120, 360), (-80, -40)):
        c.path(f"M {at(x, y)[0]} {at(x, y)[1]} l {sz(20)} {sz(30)}", stroke=shade(STONE, 0.7),
               line=lw * 0.7)
    door(c, *at(*DOOR_AT), k, lw)


def door(c, cx, cy, k, lw):
    """The statue's stone door, shut: a slab with a carved bird and a seam round it."""
    w, h = DOOR_SIZE[0] * k, DOOR_SIZE[1] * k
    c.rect(cx - w / 2, cy - h / 2, w, h, c.two_tone(shade(STONE, 0.92), 0.85), rx=w * 0.08,
           line=lw)
    c.rect(cx - w / 2 + w * 0.08, cy - h / 2 + w * 0.08, w * 0.84, h - w * 0.16, "none",
           rx=w * 0.05, line=lw * 0.6, stroke=shade(STONE, 0.65))
    # A carved bird with two round eyes: what opens it.
    c.circle(cx, cy - h * 0.08, w * 0.2, shade(STONE, 0.8), line=lw * 0.6)
    c.polygon([(cx - w * 0.06, cy - h * 0.02), (cx + w * 0.06, cy - h * 0.02),
               (cx, cy + h * 0.05)], shade(STONE, 0.6), line=0)
    for side in (-1, 1):
        c.circle(cx + side * w * 0.08, cy - h * 0.11, w * 0.035, kit.RED, line=lw * 0.4)
    c.path(f"M {cx - w * 0.3} {cy + h * 0.22} Q {cx} {cy + h * 0.1} {cx + w * 0.3} "
           f"{cy + h * 0.22}", stroke=shade(STONE, 0.65), line=lw * 0.6)


def bird(c, cx, cy, healed):
    """The island's little blue bird: hurt and huddled, or up and flapping."""
    fur = BIRD_BLUE
    if healed:
        for side in (-1, 1):  # wings raised
            c.path(f"M {cx + side * 30} {cy} Q {cx + side * 90} {cy - 60} {cx + side * 80} "
                   f"{cy - 100} Q {cx + side * 50} {cy - 60} {cx + side * 20} {cy - 30} Z",
                   c.two_tone(shade(fur, 0.9), 0.6))
    c.ellipse(cx, cy + 20, 50, 42, c.two_tone(fur, 0.72))
    c.ellipse(cx, cy + 30, 30, 24, lighten(fur, 0.6), line=0)
    if not healed:  # a drooping wing with a scratch on it
        c.path(f"M {cx + 30} {cy} Q {cx + 84} {cy + 30} {cx + 70} {cy + 62} Q {cx + 40} "
               f"{cy + 56} {cx + 24} {cy + 40} Z", c.two_tone(shade(fur, 0.9), 0.6))
        c.path(f"M {cx + 44} {cy + 22} L {cx + 60} {cy + 42} M {cx + 56} {cy + 20} "
               f"L {cx + 48} {cy + 44}", stroke=kit.RED, line=4)
    hx, hy = cx - (8 if healed else 26), cy - (36 if healed else 10)
    for dx, turn in ((-8, -20), (4, 10)):
        c.ellipse(hx + dx, hy - 34, 6, 14, shade(fur, 0.85), line=3,
                  transform=f"rotate({turn} {hx + dx} {hy - 26})")
    c.circle(hx, hy, 30, c.two_tone(fur, 0.74))
    if healed:
        for side in (-1, 1):
            c.path(f"M {hx + side * 12 - 6} {hy - 6} Q {hx + side * 12} {hy - 13} "
                   f"{hx + side * 12 + 6} {hy - 6}", line=3)
        c.ellipse(hx - 20, hy + 6, 6, 3.5, kit.CHEEK, line=0, opacity=0.8)
        c.ellipse(hx + 20, hy + 6, 6, 3.5, kit.CHEEK, line=0, opacity=0.8)
        c.polygon([(hx - 8, hy + 2), (hx + 8, hy + 2), (hx, hy + 14)],
                  c.two_tone(kit.BEAK, 0.5), line=3)
    else:
        for side in (-1, 1):  # eyes shut tight
            c.path(f"M {hx + side * 12 - 6} {hy - 8} L {hx + side * 12 + 6} {hy - 4}", line=3)
        c.polygon([(hx - 30, hy + 2), (hx - 30, hy + 14), (hx - 46, hy + 8)],
                  c.two_tone(kit.BEAK, 0.5), line=3)
        c.path(f"M {hx + 10} {hy + 20} Q {hx + 14} {hy + 28} {hx + 10} {hy + 32}",
               stroke="#90e0ef", line=4)  # a tear
    for dx in (-14, 14):
        c.path(f"M {cx + dx} {cy + 60} l -6 10 M {cx + dx} {cy + 60} l 6 10", stroke=kit.BEAK,
               line=4)


def bird1():
    c = Pic(180, 150)
    shadow(c, 90, 136, 70, 9)
    bird(c, 80, 60, healed=False)
    return c


def bird2():
    c = Pic(200, 190)
    shadow(c, 100, 180, 60, 8)
    bird(c, 100, 100, healed=True)
    return c


def left_arrow():
    """The pale chevron of a way on, pointing left: where the healed bird shows the way."""
    c = Pic(88, 140)
    with c.group("translate(0 140) rotate(-90)"):
        kit.up_arrow(c)
    return c


def tree_door_small():
    """The little door at the foot of the tree, as the room shows it."""
    c = Pic(90, 120)
    arched_door(c, 45, 62, 70, 100, 3)
    return c


# The room's small door: its size, and where its handle's socket sits on it (node coordinates).
SMALL_DOOR = (70, 100)
SMALL_SOCKET_AT = (24, -2)


def tree_door_open_small():
    """The little door swung open, drawn over the shut one: the dark hollow, the leaf aside."""
    w, h = SMALL_DOOR
    c = Pic(w + 40, h + 20)
    ox, top = 34, 12
    hollow = (f"M {ox} {top + h} L {ox} {top + w / 2} A {w / 2} {w / 2} 0 0 1 {ox + w} "
              f"{top + w / 2} L {ox + w} {top + h} Z")
    c.path(hollow, shade(CAVE, 0.9), line=3)
    c.polygon([(ox, top + w * 0.2), (ox - 28, top + 10), (ox - 28, top + h - 4), (ox, top + h)],
              c.two_tone(lighten(WOOD, 0.1), 0.8), line=3)
    c.item(items.draw_shovel_handle, ox - 18, top + h * 0.55, 30, turn=-32)
    return c


def honey_glow(r):
    """The extract's light in the open hollow, `r` across half; it goes with the extract."""
    size = round(2 * r)
    c = Pic(size, size)
    c.circle(size / 2, size / 2, r, c.glow(GLOW, 0.35), line=0)
    return c


# Where the glow sits on each open door (node coordinates): low in the hollow, behind the jar.
SMALL_GLOW_AT = (14, -12)
GLOW_AT = (40, -32)


def arched_door(c, cx, cy, w, h, lw, socket=True):
    """A plank door with a round top, iron straps and, where its handle goes, an empty hole."""
    top = cy - h / 2
    d = (f"M {cx - w / 2} {cy + h / 2} L {cx - w / 2} {top + w / 2} "
         f"A {w / 2} {w / 2} 0 0 1 {cx + w / 2} {top + w / 2} L {cx + w / 2} {cy + h / 2} Z")
    c.path(d, c.two_tone(lighten(WOOD, 0.15), 0.8), line=lw)
    for k in (-0.25, 0, 0.25):
        x = cx + w * k
        c.line(x, top + w * 0.12, x, cy + h / 2 - 2, line=lw * 0.6, stroke=shade(WOOD, 0.7))
    for y in (top + h * 0.35, cy + h * 0.3):
        c.rect(cx - w / 2, y - h * 0.03, w * 0.7, h * 0.06, c.two_tone(kit.STEEL, 0.6),
               line=lw * 0.6)
    if socket:
        c.rect(cx + w * 0.28, cy - h * 0.06, w * 0.12, h * 0.12, shade(WOOD, 0.35), rx=w * 0.02,
               line=lw * 0.6)


# --- close-ups ----------------------------------------------------------------------------


def rock_wall_background(gid):
    c = Pic(W, H)
    c.rect(0, 0, W, H, c.two_tone(ROCK, 0.82), line=0)
    for i in range(9):
        y = 60 + i * 110
        x = (i * 137) % 500
        c.path(f"M {x} {y} q 60 -20 120 6 q 50 20 110 -4", stroke=shade(ROCK, 0.72), line=3)
        c.path(f"M {x + 300} {y + 50} q 40 -14 90 4", stroke=lighten(ROCK, 0.3), line=3)
    c.path(f"M 0 860 Q 360 820 720 860 L 720 {H} L 0 {H} Z",
           vgrad(c, [(0, GRASS), (1, shade(GRASS))], gid))
    for x in range(30, 720, 70):
        c.path(f"M {x} 860 l 6 -20 l 6 20 l 6 -16 l 4 16", stroke=shade(GRASS, 0.7), line=3)
    return c


def statue_big():
    c = Pic(520, 920)
    shadow(c, 260, 886, 250, 14)
    statue(c, 260, 460, 1.0)
    return c


def red_eye():
    c = Pic(68, 68)
    c.item(items.draw_red_ball, 34, 34, 68)
    return c


def statue_door_open():
    """The door slid aside: the dark niche in which the animal panel stands."""
    w, h = DOOR_SIZE
    c = Pic(w + 20, h + 20)
    c.rect(10, 10, w, h, shade(CAVE, 0.8), rx=w * 0.08, line=LINE)
    c.rect(24, 22, w - 28, 24, shade(CAVE, 0.6), line=0)
    return c


def face_column(c, cx, top, step, scale, weight):
    for i, name in enumerate(PANEL_FACES):
        kit.ANIMAL_FACES[name](c, cx, top + i * step, scale, weight)


def animal_panel_small():
    c = Pic(150, 280)
    c.rect(6, 6, 138, 268, c.two_tone(lighten(STONE, 0.3), 0.88), rx=12)
    for i in range(4):
        c.rect(18, 14 + i * 64, 114, 60, shade(lighten(STONE, 0.3), 0.9), rx=8, line=2.5)
    face_column(c, 75, 46, 64, 0.62, 0.8)
    return c


def niche_background():
    """Inside the statue's door: dark stone round the panel."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, shade(STONE, 0.5), line=0)
    for y in range(40, H, 120):
        for x in range(-40 if (y // 120) % 2 else 20, W, 160):
            c.rect(x, y, 150, 110, c.two_tone(shade(STONE, 0.62), 0.8), rx=10, line=3,
                   stroke=shade(STONE, 0.35))
    return c


PANEL_SIZE = (420, 900)
PANEL_STEP = 205
PANEL_FACE_SCALE = 2.1


def animal_panel_big():
    w, h = PANEL_SIZE
    c = Pic(w, h)
    c.rect(8, 14, w - 12, h - 18, OUTLINE, rx=30, line=0, opacity=0.3)
    c.rect(4, 4, w - 12, h - 12, c.two_tone(lighten(STONE, 0.3), 0.9), rx=30)
    c.rect(22, 22, w - 48, h - 48, "none", rx=20, line=3, stroke=shade(STONE, 0.7))
    top = 34
    for i in range(4):
        y = top + i * PANEL_STEP
        c.rect(44, y + 6, w - 100, PANEL_STEP - 24, shade(lighten(STONE, 0.3), 0.88), rx=16,
               line=3)
    face_column(c, (w - 8) / 2, top + 12 + (PANEL_STEP - 24) / 2, PANEL_STEP, PANEL_FACE_SCALE,
                LINE / 3)
    return c


def trunk_background():
    """The tree's foot up close: bark, roots and the grass round them."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, vgrad(c, [(0, "#a9d6fb"), (1, SKY)], "sky6t"), line=0)
    c.path("M 40 0 L 680 0 Q 650 500 700 820 L 20 820 Q 70 500 40 0 Z",
           c.two_tone(BARK, 0.86))
    for x in (120, 220, 330, 470, 580):
        c.path(f"M {x} 0 Q {x + 20} 260 {x - 10} 520 T {x + 6} 800", stroke=shade(BARK, 0.7),
               line=4)
    c.path(f"M 0 800 Q 360 760 720 800 L 720 {H} L 0 {H} Z",
           vgrad(c, [(0, GRASS), (1, shade(GRASS))], "grass6t"))
    for pts in ("M 20 820 Q -10 880 -20 940", "M 700 820 Q 740 880 760 920",
                "M 140 820 Q 110 870 70 900", "M 580 820 Q 610 860 660 880"):
        c.path(pts, stroke=OUTLINE, line=38)
        c.path(pts, stroke=BARK, line=30)
    return c


TREE_DOOR = (300, 420)  # the door's size up close


def tree_door_big():
    w, h = TREE_DOOR
    c = Pic(w + 40, h + 20)
    c.path(f"M 6 {h + 14} L 6 {w / 2 + 14} A {w / 2 + 14} {w / 2 + 14} 0 0 1 {w + 34} "
           f"{w / 2 + 14} L {w + 34} {h + 14} Z", shade(BARK, 0.7), line=0)
    arched_door(c, w / 2 + 20, h / 2 + 10, w, h, LINE)
    return c


DOOR_HANDLE_AT = (95, 0)  # on the door, where its socket is


def door_handle(size=170):
    """The handle in the door's socket: up close, or `size` high on the room's small door."""
    w = round(size * 90 / 170)
    c = Pic(w, size)
    c.item(items.draw_shovel_handle, w // 2, size // 2, size, turn=-32)
    return c


def tree_door_open():
    """The door swung open to the left: the hollow of the tree behind it."""
    w, h = TREE_DOOR
    c = Pic(w + 120, h + 20)
    ox = 100
    hollow = (f"M {ox} {h + 10} L {ox} {w / 2 + 10} A {w / 2} {w / 2} 0 0 1 {ox + w} "
              f"{w / 2 + 10} L {ox + w} {h + 10} Z")
    c.path(hollow, shade(CAVE, 0.9), line=LINE)
    c.ellipse(ox + w / 2, h - 20, w * 0.4, 26, shade(BARK, 0.5), line=0)
    # The leaf, seen edge-on, with the handle that opened it.
    leaf = [(ox, 10 + w * 0.2), (ox - 90, 40), (ox - 90, h - 10), (ox, h + 10)]
    c.polygon(leaf, c.two_tone(lighten(WOOD, 0.1), 0.8))
    for k in (0.33, 0.66):
        c.line(ox - 90 * k, 10 + w * 0.2 + (40 - 10 - w * 0.2) * k, ox - 90 * k,
               h + 10 - 20 * k, line=2.5, stroke=shade(WOOD, 0.7))
    c.item(items.draw_shovel_handle, ox - 62, h * 0.55, 110, turn=-32)
    return c


def statue_door_closed():
    w, h = DOOR_SIZE
    c = Pic(w + 20, h + 20)
    door(c, w / 2 + 10, h / 2 + 10, 1.0, LINE)
    return c


def honey():
    c = Pic(160, 160)
    c.item(items.draw_insect_extract, 80, 80, 150)
    return c


# --- all of it ----------------------------------------------------------------------------

PICTURES = {
    # room 6
    "Room6_Background": room_background,
    "Room6_Cloud": lambda: kit.puffy_cloud(96, 52),
    "Room6_Tree": tree_picture,
    "Room6_Rock": rock,
    "Room6_Mole1": mole1,
    "Room6_Mole2": mole2,
    "Room6_Fukidashi_Mole": lambda: kit.bubble_picture(150, 140, "left", items.draw_pickaxe, 0.85),
    "Room6_CaveArrow": kit.arrow_picture,  # the way on, in the open cave's mouth
    "Room6_BirdStatue": statue_small,
    "Room6_TreeDoor": tree_door_small,
    "Room6_TreeDoorHandle": lambda: door_handle(44),
    "Room6_TreeDoorOpen": tree_door_open_small,
    "Room6_HoneyGlow": lambda: honey_glow(SMALL_DOOR[0] * 0.34),
    "Room6_StatueEye": statue_eye_small,
    "Room6_StatueDoorOpen": statue_door_open_small,
    "Room6_Bird1": bird1,
    "Room6_Bird2": bird2,
    "Room6_BirdArrow": left_arrow,
    "Room6_ShineLarge": lambda: kit.corner_shine(200, 190),
    # close-up "BirdStatue"
    "DetailBirdStatue_Background": lambda: rock_wall_background("grass6s"),
    "DetailBirdStatue_Statue": statue_big,
    "DetailBirdStatue_Eye": red_eye,
    "DetailBirdStatue_DoorClose": statue_door_closed,
    "DetailBirdStatue_DoorOpen": statue_door_open,
    "DetailBirdStatue_AnimalPanel": animal_panel_small,
    # close-up "BirdStatuePanel"
    "DetailBirdStatuePanel_Background": niche_background,
    "DetailBirdStatuePanel_Panel": animal_panel_big,
    # close-up "TreeDoor"
    "DetailTreeDoor_Background": trunk_background,
    "DetailTreeDoor_DoorClose": tree_door_big,
    "DetailTreeDoor_DoorHandle": door_handle,
    "DetailTreeDoor_DoorOpen": tree_door_open,
    "DetailTreeDoor_HoneyGlow": lambda: honey_glow(TREE_DOOR[0] * 0.36),
    "DetailTreeDoor_Honey": honey,
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE
CLOUD = "CloudAnimationController"


def sub(a, b):
    return a[0] - b[0], a[1] - b[1]


ROOM6 = node("Room6", components=["Room6Controller"], children=[
    node("Background", "Room6_Background"),
    node("Cloud1", "Room6_Cloud", (-150, 420), components=[CLOUD]),
    node("Cloud2", "Room6_Cloud", (220, 380), scale=0.8, components=[CLOUD]),
    node("Tree", "Room6_Tree"),
    node("BirdStatue", "Room6_BirdStatue", STATUE_AT, hit=(150, 240), children=[
        node("StatueEye1", "Room6_StatueEye", small_statue_at(-EYE_DX, EYE_Y), active=False),
        node("StatueEye2", "Room6_StatueEye", small_statue_at(EYE_DX, EYE_Y), active=False),
        node("StatueDoorOpen", "Room6_StatueDoorOpen", small_statue_at(*DOOR_AT),
             active=False)]),
    node("TreeDoorCollider", "Room6_TreeDoor", TREE_DOOR_AT, hit=(90, 120), children=[
        node("TreeDoorHandle", "Room6_TreeDoorHandle", SMALL_SOCKET_AT, active=False),
        node("TreeDoorOpen", "Room6_TreeDoorOpen", (-14, 0), active=False, children=[
            node("HoneyGlow", "Room6_HoneyGlow", SMALL_GLOW_AT)])]),
    node("CaveCollider", "Room6_CaveArrow", sub(CAVE_AT, (0, -10)), hit=(180, 160), active=False),
    node("Rock", "Room6_Rock", ROCK_AT),
    node("Mole", pos=MOLE_ORIGIN, active=False, children=[
        node("Mole1", "Room6_Mole1", MOLE_START, hit=(120, 140)),
        node("Mole2", "Room6_Mole2", MOLE_START, active=False),
        node("MoleFukidashi", "Room6_Fukidashi_Mole", sub((120, -225), MOLE_ORIGIN))]),
    node("Bird1", pos=BIRD_AT, active=False, children=[
        node("Bird1Image", "Room6_Bird1", hit=(160, 130))]),
    node("Bird2", pos=BIRD_AT, active=False, children=[
        node("Bird2Image", "Room6_Bird2", (10, 20)),
        node("BirdArrow", "Room6_BirdArrow", BIRD_ARROW_AT, hit=True)])])

DETAIL_BIRD_STATUE = kit.close_up(
    "Detail_BirdStatue", "DetailBirdStatueController", "DetailBirdStatue_Background", [
        node("Statue", "DetailBirdStatue_Statue", STATUE_SHIFT),
        node("EyeCollider", pos=(0, EYE_Y + STATUE_SHIFT[1]), hit=(2 * EYE_DX + 110, 110)),
        node("Eye1", "DetailBirdStatue_Eye", (-EYE_DX, EYE_Y + STATUE_SHIFT[1]), active=False),
        node("Eye2", "DetailBirdStatue_Eye", (EYE_DX, EYE_Y + STATUE_SHIFT[1]), active=False),
        node("DoorClose", "DetailBirdStatue_DoorClose", sub(DOOR_AT, (0, -STATUE_SHIFT[1]))),
        node("DoorOpen", "DetailBirdStatue_DoorOpen", sub(DOOR_AT, (0, -STATUE_SHIFT[1])),
             active=False,
             children=[node("AnimalPanel", "DetailBirdStatue_AnimalPanel", (0, -4),
                            hit=(150, 280))])])

DETAIL_BIRD_STATUE_PANEL = kit.close_up(
    "Detail_BirdStatuePanel", "DetailBirdStatuePanelController",
    "DetailBirdStatuePanel_Background", [
        node("Panel", "DetailBirdStatuePanel_Panel", (0, -30))])

DETAIL_TREE_DOOR = kit.close_up(
    "Detail_TreeDoor", "DetailTreeDoorController", "DetailTreeDoor_Background", [
        node("DoorClose", "DetailTreeDoor_DoorClose", (0, -60), hit=(300, 420), children=[
            node("DoorHandle", "DetailTreeDoor_DoorHandle", DOOR_HANDLE_AT, active=False)]),
        node("DoorOpen", "DetailTreeDoor_DoorOpen", (-40, -60), active=False, children=[
            node("HoneyGlow", "DetailTreeDoor_HoneyGlow", GLOW_AT),
            node("Honey", "DetailTreeDoor_Honey", (50, -60), hit=(150, 150), children=[
                node("HoneyShine", "Room6_ShineLarge", template=SHINE)])])])

TEMPLATES = {
    "Prefabs/Room6/Room6": ROOM6,
    "Prefabs/Room6/Detail_BirdStatue": DETAIL_BIRD_STATUE,
    "Prefabs/Room6/Detail_BirdStatuePanel": DETAIL_BIRD_STATUE_PANEL,
    "Prefabs/Room6/Detail_TreeDoor": DETAIL_TREE_DOOR,
}


def outputs():
    return kit.room_files(TEXTURE, PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

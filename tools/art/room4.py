#!/usr/bin/env python3
"""Star Isle room 4 pictures: the crossroads above the beach, and its three close-ups.

Writes assets/Images/Room_Texture3/*.svg (Room4_*, DetailMushRoom_*, DetailFlower_*,
DetailClockQuest_*), each drawn at the size it is shown (one SVG unit is one reference pixel),
and the templates under assets/templates/Prefabs/Room4 from the object lists at the end (ROOM4
and the DETAIL_* close-ups): positions live there only. The banana in the monkey's bubble and
hand, the firefly and the gear are the bag's own drawings from items.py.

    python3 tools/art/room4.py                  # rewrite the SVGs and the templates
    python3 tools/art/room4.py --preview DIR    # also PNG previews (rsvg-convert)

Two clues are drawn here. The flowers beside the monkey ("Flower"): four in a row, red, blue,
yellow, green, each centre marked with its colour's shape; their heights (yellow tallest, then
green, red, blue) give the box on the coast its columns 3, 4, 1, 2, and their petals (red 4,
blue 8, yellow 6, green 5) give the giant flower at the pond its answer. The room's little
flower patch is the same four flowers, smaller. The clocks in the grown mushroom ("Clock"):
Panel1 upper left, Panel2 upper right, Panel3 lower left, Panel4 lower right, each face showing
its digit in a window; each hand ends in its own colour and shape (green triangle, red circle,
blue diamond, yellow square), which the lit crystals of the cave pair with 8, 6, 5 and 2.

Like items.py, the drawings keep to what nanosvg renders: paths and plain shapes, groups with
translate/rotate/scale, gradients in bounding-box percentages, no filters, masks or clipping.
The clocks' digits are plain <text>, which the sprite loader draws with the game's font.
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # importing items.py leaves nothing behind in the tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery and buttons
from kit import (  # noqa: E402
    BLUE,
    BRASS,
    FIREFLY_GLOW,
    FOLIAGE,
    GRASS,
    GREEN,
    LINE,
    OUTLINE,
    RED,
    ROCK,
    SKY,
    STEEL,
    WHITE,
    WOOD,
    YELLOW,
    Pic,
    highlight,
    lighten,
    pebble,
    shade,
    shadow,
    vgrad,
)

W, H = 720, 1000  # the room area

PATH = "#e2c391"  # the trodden paths of the crossroads
FUR = "#9a6240"  # the monkey
FACE = "#f1c89b"
CHEEK = "#f4978e"
CAP = "#cf6a32"  # the mushroom's cap: orange-brown, no clue colour
SPOT = "#fdf0d5"
STEM = "#f3e9d2"
CLOCK_FACE = "#fffaf0"

# The flowers, left to right: colour, height of the head above the ground, petals.
# The beach box's answer gives each colour its column, column 1 the tallest; the giant flower's
# gives the petals.
FLOWERS = tuple((colour, 600 - 120 * (column - 1), petals) for colour, column, petals in zip(
    (RED, BLUE, YELLOW, GREEN), kit.answer("BeachBoxQuest"), kit.answer("BigFlowerQuest")))
FLOWER_NAMES = ("RedFlower", "BlueFlower", "YellowFlower", "GreenFlower")
FLOWER_X = (-240, -80, 80, 240)  # close-up "Flower", where each stem stands
FLOWER_GROUND = -300  # close-up "Flower", the ground the stems stand on
HEAD_Y = 90  # a flower sprite's head centre, from its top

# The clocks, Panel1..Panel4: where they hang in the close-up, their hand's colour and the
# direction it points (degrees clockwise from twelve o'clock).
CLOCKS = (((-150, 250), GREEN, -35), ((150, 250), RED, 35), ((-150, 10), BLUE, -50),
          ((150, 10), YELLOW, 50))
CLOCK_SIZE = 220

# Where the mushroom stands in the room (its foot), small and grown, and the tap area that
# serves both: it lies on the grown one and around the small one.
MUSHROOM_FOOT = (200, -360)
MUSHROOM_SMALL = (150, 130)
MUSHROOM_BIG = (240, 280)
MUSHROOM_HIT = (200, 190)


def svg_xy(x, y):
    """Room coordinates (origin at the centre, y up) to a full-room picture's."""
    return x + W / 2, H / 2 - y


# --- shared pieces ------------------------------------------------------------------------


def leaf(c, x, y, length, angle, colour=GRASS):
    """A pointed leaf from (x, y), `angle` degrees clockwise from pointing right."""
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.28, math.cos(a) * length * 0.28
    mx, my = (x + ex) / 2, (y + ey) / 2
    c.path(f"M {x:.1f} {y:.1f} Q {mx + nx:.1f} {my + ny:.1f} {ex:.1f} {ey:.1f} "
           f"Q {mx - nx:.1f} {my - ny:.1f} {x:.1f} {y:.1f} Z", c.two_tone(colour, 0.55),
           line=max(2, LINE * length / 60))
    c.line(x, y, mx, my, line=max(1.2, 2 * length / 60), stroke=shade(colour, 0.7))


def flower(c, x, ground, height, colour, petals, k=1.0):
    """One flower: its stem `height` high from `ground`, `petals` petals of `colour`, its
    centre marked with the colour's shape. Every petal is an <ellipse> and nothing else on a
    flower is, so its petals can be counted in the file."""
    line = max(2.0, LINE * k)
    top = ground - height
    c.path(f"M {x} {ground} Q {x - 14 * k:.1f} {ground - height * 0.5:.1f} {x} {top + 30 * k:.1f}",
           stroke=OUTLINE, line=10 * k + 2 * line)
    c.path(f"M {x} {ground} Q {x - 14 * k:.1f} {ground - height * 0.5:.1f} {x} {top + 30 * k:.1f}",
           stroke=shade(GRASS, 0.85), line=10 * k)
    for i, t in enumerate((0.3, 0.62) if height * k > 120 else (0.45,)):
        leaf(c, x - 8 * k, ground - height * t, 58 * k, -30 if i % 2 else -150)
    reach, rx, ry = 50 * k, 17 * k, 31 * k
    for i in range(petals):
        turn = 360 * i / petals
        a = math.radians(turn)
        px, py = x + reach * math.sin(a), top - reach * math.cos(a)
        c.ellipse(px, py, rx, ry, c.two_tone(colour, 0.7), line=line,
                  transform=f"rotate({turn:.1f} {px:.1f} {py:.1f})")
    c.circle(x, top, 28 * k, colour, line=line)
    kit.emblem(c, colour, x, top, 15 * k)


def clock_hand(c, cx, cy, length, colour, turn, k=1.0):
    """A clock's hand from the hub at (cx, cy), ending in its colour's shape."""
    a = math.radians(turn)
    tx, ty = cx + length * math.sin(a), cy - length * math.cos(a)
    c.line(cx, cy, tx, ty, line=12 * k, stroke=OUTLINE)
    c.line(cx, cy, tx, ty, line=5 * k, stroke="#495057")
    kit.clue_shape(c, kit.EMBLEMS[colour], tx, ty, 20 * k, colour, line=max(1.5, LINE * k))
    c.circle(cx, cy, 10 * k, "#495057", line=max(1.5, 3 * k))


def clock_face(c, cx, cy, r, k=1.0):
    """A round clock without its hand: brass rim, pale face, twelve ticks."""
    c.circle(cx, cy, r, c.two_tone(BRASS, 0.7), line=max(1.5, LINE * k))
    c.circle(cx, cy, r * 0.84, CLOCK_FACE, line=max(1.2, 3 * k))
    for i in range(12):
        a = math.radians(30 * i)
        inner = r * (0.66 if i % 3 == 0 else 0.72)
        c.line(cx + inner * math.sin(a), cy - inner * math.cos(a), cx + r * 0.78 * math.sin(a),
               cy - r * 0.78 * math.cos(a), line=max(1, (5 if i % 3 == 0 else 3) * k),
               stroke=OUTLINE)


def mushroom(c, cx, foot, w, h, clocks=False):
    """A mushroom `w` wide and `h` high standing at (cx, foot); grown ones carry the four
    clocks on a little door in their stem."""
    line = max(2.5, LINE * w / 240)
    sw, sh = w * 0.4, h * 0.56
    cap_bottom, ch = foot - sh, h - sh
    c.path(f"M {cx - sw / 2:.1f} {cap_bottom:.1f} Q {cx - sw * 0.42:.1f} {foot - sh * 0.3:.1f} "
           f"{cx - sw * 0.62:.1f} {foot:.1f} L {cx + sw * 0.62:.1f} {foot:.1f} "
           f"Q {cx + sw * 0.42:.1f} {foot - sh * 0.3:.1f} {cx + sw / 2:.1f} {cap_bottom:.1f} Z",
           c.two_tone(STEM, 0.75), line=line)
    if clocks:
        dw, dh = sw * 0.78, sh * 0.6
        dx, dy = cx - dw / 2, foot - sh * 0.16 - dh
        c.rect(dx, dy, dw, dh, c.two_tone(WOOD, 0.8), rx=dw * 0.18, line=line)
        r = dw * 0.2
        for i, (_, colour, turn) in enumerate(CLOCKS):
            fx = cx + (-1 if i % 2 == 0 else 1) * dw * 0.23
            fy = dy + dh * (0.3 if i < 2 else 0.7)
            clock_face(c, fx, fy, r, r / 104)
            clock_hand(c, fx, fy, r * 0.62, colour, turn, r / 104)
    cap = (f"M {cx - w / 2:.1f} {cap_bottom:.1f} C {cx - w / 2:.1f} {cap_bottom - ch * 1.3:.1f} "
           f"{cx + w / 2:.1f} {cap_bottom - ch * 1.3:.1f} {cx + w / 2:.1f} {cap_bottom:.1f} "
           f"Q {cx:.1f} {cap_bottom + ch * 0.22:.1f} {cx - w / 2:.1f} {cap_bottom:.1f} Z")
    c.path(cap, c.two_tone(CAP, 0.72), line=line)
    for fx, fy, fr in ((-0.28, 0.55, 0.1), (0.05, 0.8, 0.13), (0.3, 0.5, 0.09),
                       (-0.05, 0.36, 0.07), (0.36, 0.22, 0.06), (-0.36, 0.2, 0.06)):
        c.ellipse(cx + fx * w, cap_bottom - fy * ch, fr * w, fr * w * 0.75, SPOT,
                  line=line * 0.6)
    highlight(c, cx - w * 0.2, cap_bottom - ch * 0.72, w * 0.08, w * 0.04, -25, 0.55)


def monkey_body(c, happy):
    """The monkey sitting up, seen from the front (220 x 250)."""
    shadow(c, 110, 238, 92, 10)
    tail = "M 156 206 C 214 206 214 140 192 122 C 178 110 164 124 176 134"
    c.path(tail, stroke=OUTLINE, line=16)
    c.path(tail, stroke=FUR, line=8)
    for x in (68, 152):
        c.ellipse(x, 214, 36, 22, c.two_tone(FUR, 0.6))
        c.ellipse(x + (-14 if x < 110 else 14), 226, 16, 9, FACE, line=3)
    c.ellipse(110, 168, 64, 62, c.two_tone(FUR, 0.7))
    c.ellipse(110, 182, 40, 42, c.two_tone(FACE, 0.8), line=3)
    for x in (48, 172):
        c.circle(x, 78, 22, c.two_tone(FUR, 0.7))
        c.circle(x, 78, 12, FACE, line=3)
    c.circle(110, 78, 58, c.two_tone(FUR, 0.75))
    face = ("M 110 60 C 96 42 64 50 68 82 C 70 110 90 124 110 124 C 130 124 150 110 152 82 "
            "C 156 50 124 42 110 60 Z")
    c.path(face, FACE, line=3)
    c.circle(104, 100, 2.6, OUTLINE, line=0)
    c.circle(116, 100, 2.6, OUTLINE, line=0)
    if happy:
        for x in (92, 128):
            c.path(f"M {x - 9} 86 Q {x} 76 {x + 9} 86", line=3.5)
        c.path("M 92 108 Q 110 126 128 108 Z", "#9d0208", line=3)
        for x in (80, 140):
            c.ellipse(x, 100, 9, 5, CHEEK, line=0, opacity=0.8)
    else:
        for x, d in ((92, 1), (128, -1)):
            c.circle(x, 86, 5.5, OUTLINE, line=0)
            c.circle(x + 1.5, 84, 1.6, WHITE, line=0)
            c.line(x - 11 * d, 70, x + 7 * d, 77, line=4)
        c.path("M 97 116 Q 110 108 123 116", line=3.5)


def monkey_cross():
    """The monkey in the way: arms folded, frowning."""
    c = Pic(220, 250)
    monkey_body(c, happy=False)
    for d in ("M 58 142 Q 70 178 146 166", "M 162 142 Q 150 178 74 166"):
        c.path(d, stroke=OUTLINE, line=28)
        c.path(d, stroke=FUR, line=20)
    for x in (72, 148):
        c.circle(x, 166, 12, FACE, line=3)
    return c


def monkey_happy():
    """The monkey holding up its banana, delighted."""
    c = Pic(220, 250)
    monkey_body(c, happy=True)
    for d in ("M 58 140 Q 50 160 62 178", "M 162 140 Q 170 160 158 178"):
        c.path(d, stroke=OUTLINE, line=28)
        c.path(d, stroke=FUR, line=20)
    c.item(items.draw_banana, 110, 168, 128, turn=45)
    for x in (60, 160):
        c.circle(x, 178, 13, FACE, line=3)
    return c


# --- room 4 --------------------------------------------------------------------------------


def tree_canopy(c, x, y, r, tone=FOLIAGE):
    for dx, dy, k in ((-0.55, 0.15, 0.7), (0.5, 0.2, 0.72), (0, -0.2, 0.85), (0, 0.3, 0.8)):
        c.circle(x + dx * r, y + dy * r, r * k, c.two_tone(tone, 0.6), line=LINE)


def bush(c, x, y, w, tone=GRASS):
    for dx, dy, k in ((-0.32, 0.08, 0.3), (0.3, 0.1, 0.3), (0, -0.08, 0.36)):
        c.circle(x + dx * w, y + dy * w, w * k, c.two_tone(tone, 0.55), line=LINE)


def room_background():
    """The clearing where four paths meet: up to the cliff, left, right and down to the beach."""
    c = Pic(W, H)
    c.rect(0, 0, W, 230, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.4))], "sky4"), line=0)
    # The cliff (room 6) at the top of the path up.
    c.polygon([(220, 236), (262, 120), (300, 96), (338, 60), (404, 54), (452, 100), (482, 128),
               (510, 236)], c.two_tone(ROCK, 0.7))
    c.path("M 300 96 Q 340 76 338 60 L 404 54 Q 430 70 452 100 Q 380 84 300 96 Z",
           c.two_tone(GRASS, 0.5), line=3)
    for x1, y1, x2, y2 in ((280, 160, 300, 210), (440, 150, 420, 200), (360, 120, 372, 170)):
        c.line(x1, y1, x2, y2, line=3, stroke=shade(ROCK, 0.7))
    # The wood behind the clearing.
    for x, y, r in ((40, 170, 110), (170, 200, 90), (560, 200, 90), (690, 160, 110)):
        tree_canopy(c, x, y, r)
    c.rect(0, 230, W, H - 230, vgrad(c, [(0, lighten(GRASS, 0.15)), (0.4, GRASS),
                                         (1, shade(GRASS, 0.92))], "grass4"), line=0)
    c.line(0, 232, W, 232, line=3, stroke=shade(GRASS, 0.75))
    # The paths, one trodden surface.
    paths = [
        [(332, 232), (388, 232), (440, 470), (280, 470)],
        [(0, 470), (220, 480), (220, 610), (0, 630)],
        [(720, 470), (500, 480), (500, 610), (720, 630)],
        [(262, 600), (458, 600), (540, 1000), (180, 1000)],
    ]
    for pts in paths:
        c.polygon(pts, PATH, line=0)
    c.ellipse(360, 545, 200, 95, PATH, line=0)
    for x, y, r in ((300, 520, 26), (430, 580, 30), (380, 760, 34), (300, 900, 38),
                    (120, 560, 24), (610, 545, 24)):
        c.path(f"M {x - r} {y} Q {x} {y - r * 0.3:.1f} {x + r} {y}", stroke=shade(PATH, 0.8),
               line=2.5)
    for x, y, rx, ry in ((250, 640, 14, 9), (470, 700, 12, 8), (210, 880, 16, 10),
                         (520, 930, 14, 9), (90, 640, 12, 7), (650, 470, 10, 7)):
        pebble(c, x, y, rx, ry)
    # Bushes at the edges; the dark one on the left is where the firefly hides.
    bush(c, 140, 320, 200, FOLIAGE)
    bush(c, 600, 330, 170)
    bush(c, 60, 960, 200)
    bush(c, 680, 960, 180)
    for x, y in ((110, 420), (630, 420), (40, 760), (690, 740), (250, 420), (470, 420)):
        for dx in (-10, 0, 10):
            c.path(f"M {x} {y} Q {x + dx * 0.5} {y - 14} {x + dx * 1.6} {y - 24}",
                   stroke=shade(GRASS, 0.7), line=3)
    return c


def room_flowers():
    """The four flowers beside the monkey, as the close-up shows them, smaller."""
    c = Pic(220, 210)
    k = 0.3
    for i, (colour, height, petals) in enumerate(FLOWERS):
        flower(c, 35 + 50 * i, 200, height * k, colour, petals, k)
    return c


def firefly():
    c = Pic(96, 96)
    c.item(items.draw_firefly, 48, 48, 92)
    return c


def firefly_glow():
    """The firefly's own light: a soft halo, no twinkles, since a twinkle says "take me" and
    the firefly wants the net first."""
    c = Pic(130, 130)
    c.circle(65, 65, 62, c.glow(FIREFLY_GLOW, 0.6), line=0)
    return c


# The glow breathes slowly, with no pause between, unlike a take-me sparkle's quick blink.
FIREFLY_PULSE = {"type": "FlashingAnimationController", "waitTime": 0, "flashTime": 1.4}


def room_mushroom(size, clocks):
    w, h = size
    c = Pic(w, h)
    shadow(c, w / 2, h - 6, w * 0.34, 6)
    mushroom(c, w / 2, h - 4, w - 8, h - 8, clocks)
    return c


# --- close-ups -----------------------------------------------------------------------------


def wood_floor_closeup():
    """The mushroom's corner of the wood up close: trunks behind, moss and leaves in front."""
    c = Pic(W, H)
    c.rect(0, 0, W, 520, vgrad(c, [(0, shade(FOLIAGE, 0.8)), (1, FOLIAGE)], "woodback"), line=0)
    for x, w in ((70, 90), (600, 120), (300, 60)):
        c.rect(x, -10, w, 560, c.two_tone(WOOD, 0.9), line=LINE)
        for y in (120, 260, 400):
            c.path(f"M {x + 14} {y} Q {x + w / 2} {y + 14} {x + w - 14} {y}",
                   stroke=shade(WOOD, 0.6), line=2.5)
    c.rect(0, 500, W, 500, vgrad(c, [(0, lighten(GRASS, 0.1)), (1, shade(GRASS, 0.85))],
                                  "moss"), line=0)
    c.line(0, 502, W, 502, line=3, stroke=shade(GRASS, 0.7))
    for x, y, turn in ((90, 820, 20), (610, 900, -30), (200, 960, 70), (520, 700, 120),
                       (660, 620, 40), (60, 600, -60)):
        leaf(c, x, y, 60, turn, "#dda15e")
    for x, y in ((150, 560), (560, 580), (380, 940), (40, 700), (690, 780)):
        for dx in (-12, 0, 12):
            c.path(f"M {x} {y} Q {x + dx * 0.5} {y - 18} {x + dx * 1.6} {y - 30}",
                   stroke=shade(GRASS, 0.7), line=3)
    return c


def closeup_mushroom(size, clocks):
    w, h = size
    c = Pic(w, h)
    shadow(c, w / 2, h - 14, w * 0.36, 14)
    mushroom(c, w / 2, h - 10, w - 20, h - 20, clocks)
    return c


def meadow_closeup():
    """The flowers' ground up close: sky over the wood, grass below."""
    c = Pic(W, H)
    c.rect(0, 0, W, 360, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.4))], "skyflower"),
           line=0)
    for x, y, r in ((60, 330, 120), (250, 360, 100), (480, 350, 110), (680, 320, 120)):
        tree_canopy(c, x, y, r)
    c.rect(0, 420, W, 580, vgrad(c, [(0, lighten(GRASS, 0.15)), (1, shade(GRASS, 0.9))],
                                  "meadow"), line=0)
    c.line(0, 420, W, 420, line=3, stroke=shade(GRASS, 0.75))
    _, ground = svg_xy(0, FLOWER_GROUND)
    for x in FLOWER_X:
        sx, _ = svg_xy(x, 0)
        shadow(c, sx, ground, 60, 10)
    for x, y in ((60, 700), (660, 680), (200, 900), (520, 940), (360, 980), (40, 960)):
        for dx in (-12, 0, 12):
            c.path(f"M {x} {y} Q {x + dx * 0.5} {y - 18} {x + dx * 1.6} {y - 30}",
                   stroke=shade(GRASS, 0.7), line=3)
    return c


def flower_picture(colour, height, petals):
    """One flower of the close-up, its head HEAD_Y below the picture's top."""
    c = Pic(200, height + HEAD_Y + 14)
    flower(c, 100, HEAD_Y + height, height, colour, petals)
    return c


def flower_pos(i):
    """Where flower i stands: its stem's foot on the ground line at FLOWER_X[i]."""
    _, height, _ = FLOWERS[i]
    picture_h = height + HEAD_Y + 14
    return FLOWER_X[i], round(FLOWER_GROUND + height - picture_h / 2 + HEAD_Y)


def clock_wall():
    """Inside the grown mushroom's stem: its pale flesh and the wooden frame of the door."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, c.two_tone(STEM, 0.9), line=0)
    for x in range(40, W, 70):
        c.path(f"M {x} 0 Q {x + 16} {H / 2} {x} {H}", stroke=shade(STEM, 0.9), line=3)
    c.rect(10, 10, W - 20, H - 20, "none", rx=40, line=22, stroke=OUTLINE)
    c.rect(10, 10, W - 20, H - 20, "none", rx=40, line=14, stroke=WOOD)
    return c


def clock_panel(value):
    """A clock's face showing `value` in its window; the hand is its own picture."""
    s = CLOCK_SIZE
    c = Pic(s, s)
    c.circle(s / 2 + 3, s / 2 + 5, s / 2 - 6, OUTLINE, line=0, opacity=0.25)
    clock_face(c, s / 2, s / 2, s / 2 - 8)
    c.rect(s / 2 - 34, s / 2 + 22, 68, 62, WHITE, rx=10, line=3)
    c.text(s / 2, s / 2 + 72, str(value), 54, fill=OUTLINE)
    return c


def clock_hand_picture(colour, turn):
    s = CLOCK_SIZE
    c = Pic(s, s)
    clock_hand(c, s / 2, s / 2, 70, colour, turn)
    return c


def hatch(open_):
    """The little door under the clocks: shut with a gear on its plate, or swung open."""
    c = Pic(300, 190)
    if open_:
        c.rect(40, 14, 240, 162, shade(WOOD, 0.35), rx=16, line=LINE)
        c.rect(56, 30, 208, 130, shade(WOOD, 0.25), rx=10, line=0)
        c.polygon([(40, 14), (8, 34), (8, 166), (40, 176)], c.two_tone(WOOD, 0.8))
        c.circle(28, 98, 6, c.two_tone(BRASS, 0.5), line=2.5)
    else:
        c.rect(40, 14, 240, 162, c.two_tone(WOOD, 0.8), rx=16, line=LINE)
        for y in (54, 96, 138):
            c.line(46, y, 274, y, line=2.5, stroke=shade(WOOD, 0.6))
        c.circle(160, 95, 40, c.two_tone(BRASS, 0.7), line=LINE)
        with c.group("translate(160 95) scale(0.55) translate(-56 -56)"):
            items.draw_gear(c)
        for y in (40, 150):
            c.rect(32, y - 10, 30, 20, c.two_tone(STEEL, 0.5), rx=4, line=3)
    return c



def stem_hatch_at(size, inset):
    """Where the small open hatch sits on a grown mushroom picture of `size` drawn `inset` px
    inside its edges (as room_mushroom and closeup_mushroom draw it): below the clocks' door,
    in the picture's node coordinates; and the hatch's width."""
    w, h = size[0] - 2 * inset, size[1] - 2 * inset
    foot = size[1] - inset
    sh = h * 0.56
    return (0, round(size[1] / 2 - (foot - sh * 0.08))), round(w * 0.4 * 0.78 * 0.5)


def stem_hatch(width):
    """The little hatch under the clocks swung open, drawn small on the mushroom's stem once
    the clocks are right: the dark inside and its door aside."""
    h = round(width * 0.55)
    c = Pic(width + 14, h + 6)
    lw = max(2, width / 40)
    c.rect(12, 3, width, h, shade(WOOD, 0.3), rx=width * 0.08, line=lw)
    c.polygon([(12, 3), (2, 8), (2, h - 2), (12, h + 3)], c.two_tone(WOOD, 0.8), line=lw)
    return c


def stem_gear(width):
    """The gear in the open hatch, until it is taken."""
    s = round(width * 0.45)
    c = Pic(s + 4, s + 4)
    c.item(items.draw_gear, (s + 4) / 2, (s + 4) / 2, s)
    return c


ROOM_HATCH_AT, ROOM_HATCH_W = stem_hatch_at(MUSHROOM_BIG, 4)
CLOSEUP_HATCH_AT, CLOSEUP_HATCH_W = stem_hatch_at((580, 800), 10)


def gear_picture():
    c = Pic(120, 120)
    c.item(items.draw_gear, 60, 60, 112)
    return c


PICTURES = {
    # room 4
    "Room4_Background": room_background,
    "Room4_Arrow": kit.arrow_picture,
    "Room4_Monkey1": monkey_cross,
    "Room4_Monkey2": monkey_happy,
    "Room4_Fukidashi_Monkey":
        lambda: kit.bubble_picture(150, 140, "left", items.draw_banana, 0.85),
    "Room4_Flower": room_flowers,
    "Room4_Firefly": firefly,
    "Room4_FireflyGlow": firefly_glow,
    # shown a moment when the firefly is tapped without the net
    "Room4_Fukidashi_Net":
        lambda: kit.bubble_picture(150, 140, "left", items.draw_butterfly_net, 0.85),
    "Room4_MushRoom1": lambda: room_mushroom(MUSHROOM_SMALL, False),
    "Room4_MushRoom2": lambda: room_mushroom(MUSHROOM_BIG, True),
    # close-up "MushRoom"
    "DetailMushRoom_Background": wood_floor_closeup,
    "DetailMushRoom_MushRoom1": lambda: closeup_mushroom((320, 280), False),
    "DetailMushRoom_MushRoom2": lambda: closeup_mushroom((580, 800), True),
    # close-up "Flower"
    "DetailFlower_Background": meadow_closeup,
    **{f"DetailFlower_{name}": (lambda f=f: flower_picture(*f))
       for name, f in zip(FLOWER_NAMES, FLOWERS)},
    # close-up "Clock"
    "DetailClockQuest_Background": clock_wall,
    **{f"DetailClockQuest_Panel{v}": (lambda v=v: clock_panel(v)) for v in range(10)},
    **{f"DetailClockQuest_Hand{n + 1}": (lambda col=col, turn=turn:
                                         clock_hand_picture(col, turn))
       for n, (_, col, turn) in enumerate(CLOCKS)},
    "Room4_Hatch": lambda: stem_hatch(ROOM_HATCH_W),
    "Room4_HatchGear": lambda: stem_gear(ROOM_HATCH_W),
    "DetailMushRoom_Hatch": lambda: stem_hatch(CLOSEUP_HATCH_W),
    "DetailMushRoom_HatchGear": lambda: stem_gear(CLOSEUP_HATCH_W),
    "DetailClockQuest_Clock1": lambda: hatch(False),
    "DetailClockQuest_ClockOpen": lambda: hatch(True),
    "DetailClockQuest_Gear": gear_picture,
    "DetailClockQuest_GearShine": lambda: kit.corner_shine(150, 130),
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE


def mushroom_pos(size):
    """The centre of a mushroom picture standing at MUSHROOM_FOOT."""
    return MUSHROOM_FOOT[0], round(MUSHROOM_FOOT[1] + size[1] / 2)


ROOM4 = node("Room4", components=["Room4Controller"], children=[
    node("Background", "Room4_Background"),
    node("Arrow", "Room4_Arrow", (0, 300), hit=True, color=(1, 1, 1, 0), active=False),
    node("Flower", "Room4_Flower", (-215, -190), hit=(200, 190)),
    node("MushRoom1", "Room4_MushRoom1", mushroom_pos(MUSHROOM_SMALL)),
    node("MushRoom2", "Room4_MushRoom2", mushroom_pos(MUSHROOM_BIG), active=False, children=[
        node("Hatch", "Room4_Hatch", ROOM_HATCH_AT, active=False, children=[
            node("HatchGear", "Room4_HatchGear", (5, 0))])]),
    node("MushRoomCollider", pos=mushroom_pos(MUSHROOM_HIT),
         hit=MUSHROOM_HIT),
    node("Firefly", "Room4_Firefly", (-220, 180), hit=(90, 90), children=[
        node("FireflyGlow", "Room4_FireflyGlow", components=[FIREFLY_PULSE])]),
    node("FireflyFukidashi", "Room4_Fukidashi_Net", (-110, 290), active=False),
    node("Monkey1", "Room4_Monkey1", (0, -20), hit=(190, 220)),
    node("Monkey2", "Room4_Monkey2", (0, -20), active=False),
    node("MonkeyFukidashi", "Room4_Fukidashi_Monkey", (150, 150))])

DETAIL_MUSH_ROOM = kit.close_up(
    "Detail_MushRoom", "DetailMushRoomController", "DetailMushRoom_Background", [
        node("MushRoom1", "DetailMushRoom_MushRoom1", (0, -230)),
        node("MushRoom2", "DetailMushRoom_MushRoom2", (0, -20), hit=(520, 720), active=False,
             children=[node("Hatch", "DetailMushRoom_Hatch", CLOSEUP_HATCH_AT, active=False,
                            children=[node("HatchGear", "DetailMushRoom_HatchGear", (7, 0))])])])

DETAIL_FLOWER = kit.close_up(
    "Detail_Flower", "DetailFlowerController", "DetailFlower_Background", [
        node(name, f"DetailFlower_{name}", flower_pos(i))
        for i, name in enumerate(FLOWER_NAMES)])

DETAIL_CLOCK = kit.close_up(
    "Detail_Clock", "DetailClockQuestController", "DetailClockQuest_Background", [
        *[node(f"Panel{n + 1}", "DetailClockQuest_Panel0", pos, hit=(196, 196), children=[
            node("Hand", f"DetailClockQuest_Hand{n + 1}")])
          for n, (pos, _, _) in enumerate(CLOCKS)],
        node("Clock1", "DetailClockQuest_Clock1", (0, -200)),
        node("ClockOpen", "DetailClockQuest_ClockOpen", (0, -200), active=False, children=[
            node("Gear", "DetailClockQuest_Gear", (15, 0), hit=(120, 120), children=[
                node("GearShine", "DetailClockQuest_GearShine", template=SHINE)])]),
        node(template=kit.OK_BUTTON, pos=(0, -390))])

TEMPLATES = {
    "Prefabs/Room4/Room4": ROOM4,
    "Prefabs/Room4/Detail_MushRoom": DETAIL_MUSH_ROOM,
    "Prefabs/Room4/Detail_Flower": DETAIL_FLOWER,
    "Prefabs/Room4/Detail_Clock": DETAIL_CLOCK,
}


def outputs():
    return kit.room_files("Room_Texture3", PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

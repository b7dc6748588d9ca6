#!/usr/bin/env python3
"""Star Isle room 2 pictures: the coast where every game starts, and its six close-ups.

Writes assets/Images/Room_Texture2/*.svg, each picture drawn at the size it is shown (one SVG
unit is one reference pixel), and the templates under assets/templates/Prefabs/Room2 from the
object lists at the end (ROOM2 and the DETAIL_* close-ups): positions live there only. Items
that lie about here (shell, banana, acorn, cheese, star ball, cipher paper, old shovel) are the
bag's own drawings from items.py, so a thing looks the same wherever it is.

    python3 tools/art/room2.py                  # rewrite the SVGs and the templates
    python3 tools/art/room2.py --preview DIR    # also PNG previews (rsvg-convert)

The box lock is read from the flowers beside the monkey: its rows are marked at the left by
dots red, blue, yellow, green (rows 1 to 4), its columns headed by bars of falling height
(column 1 the tallest). The mussel's arrows: Arrow1 points left, Arrow2 right, as the mural
in the cave gives them.

Like items.py, the drawings keep to what nanosvg renders: paths and plain shapes, groups with
translate/rotate/scale, gradients in bounding-box percentages, no filters, masks or clipping.
Writing (the OK button) is plain <text>, which the sprite loader draws with the game's font.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery and buttons
from kit import GLOW, Pic, chest, palm_fronds, pebble, shadow, twinkle, vgrad, wavy  # noqa: E402
# The island palette.
from items import CAVE, FOLIAGE, GRASS, GREEN, ROCK, SEA, SEA_DEEP, SKY  # noqa: E402
from items import (  # noqa: E402
    BLUE,
    BRASS,
    LINE,
    OUTLINE,
    RED,
    SAND,
    STEEL,
    WHITE,
    WOOD,
    YELLOW,
    highlight,
    lighten,
    shade,
)


SHELL_DARK = "#4a4e69"  # the giant mussel's valves
NACRE = "#ece4f7"
BOARD = lighten(WOOD, 0.32)  # painted sign and lock boards

# The box lock, in the close-up's coordinates (origin at its centre, y up): the row dots sit
# at DOT_X, the cells at COL_X × ROW_Y, the column bars stand on BAR_BASE. DETAIL_BOX_QUEST
# below places Panel{c}_{p} at (COL_X[p-1], ROW_Y[c-1]) from the same numbers.
COL_X = (-110, 0, 110, 220)
ROW_Y = (120, 10, -100, -210)
DOT_X = -220
BAR_BASE = 180
BAR_HEIGHTS = (150, 110, 70, 30)  # column 1 the tallest
ROW_COLOURS = (RED, BLUE, YELLOW, GREEN)  # rows 1..4
LOCK_BOARD = (0, 40, 640, 660)  # centre x, y and size of the board sprite


# --- shared scenery ------------------------------------------------------------------------


def sea_band(c, top, bottom, w):
    """Sea from the horizon at `top` to the shore at `bottom`: deep far out, light near."""
    c.rect(0, top, w, bottom - top,
           vgrad(c, [(0, SEA_DEEP), (0.35, SEA_DEEP), (0.36, "#37b3bb"), (0.6, SEA), (1, SEA)],
                 "seaband"), line=0)
    for i, (x, y, r) in enumerate(((80, 0.3, 26), (260, 0.5, 34), (470, 0.25, 22),
                                   (610, 0.6, 30), (150, 0.75, 28), (390, 0.8, 36))):
        if x + r > w:
            continue
        yy = top + (bottom - top) * y
        c.path(f"M {x - r} {yy} Q {x} {yy - 9} {x + r} {yy}", stroke=WHITE, line=3,
               opacity=0.55 if i % 2 else 0.4)


def shore(c, y, w, h):
    """Foam, wet sand and dry sand from `y` down to the bottom."""
    c.path(f"{wavy(0, w, y - 6, 7, 9)} L {w} {h} L 0 {h} Z", shade(SAND, 0.9), line=0)
    dry = vgrad(c, [(0, SAND), (0.86, SAND), (0.87, shade(SAND, 0.9)), (1, shade(SAND, 0.9))],
                f"sand{h}")
    c.path(f"{wavy(0, w, y + 26, 6, 7)} L {w} {h} L 0 {h} Z", dry, line=0)
    c.path(wavy(0, w, y - 12, 8, 9), stroke=WHITE, line=9, opacity=0.9)


def ripples(c, spots):
    for x, y, r in spots:
        c.path(f"M {x - r} {y} Q {x} {y - r * 0.35} {x + r} {y}", stroke=shade(SAND, 0.78),
               line=2.5)


# --- room 2 --------------------------------------------------------------------------------


def room_background():
    w, h = 720, 1000
    c = Pic(w, h)
    horizon, beach = 330, 560
    c.rect(0, 0, w, horizon, vgrad(c, [(0, "#a9d6fb"), (0.7, SKY), (1, lighten(SKY, 0.4))],
                                   "sky"), line=0)
    c.circle(590, 110, 70, c.glow("#fff6c8", 0.8), line=0)
    c.circle(590, 110, 40, "#ffe8a3", line=3, stroke="#f2c56b")
    # Room 1's islet on the horizon to the left, where the arrow leads.
    c.path(f"M 40 {horizon} Q 90 {horizon - 40} 150 {horizon - 34} Q 200 {horizon - 30} "
           f"240 {horizon} Z", c.two_tone(GRASS, 0.6), line=3)
    c.path(f"M 120 {horizon - 36} Q 118 {horizon - 70} 130 {horizon - 92}", stroke=WOOD, line=5)
    for ang in (200, 240, 290, 330):
        a = math.radians(ang)
        c.path(f"M 130 {horizon - 92} Q {130 + 26 * math.cos(a):.1f} "
               f"{horizon - 104 + 10 * math.sin(a):.1f} {130 + 40 * math.cos(a):.1f} "
               f"{horizon - 84 + 14 * math.sin(a):.1f}", stroke=FOLIAGE, line=6)
    sea_band(c, horizon, beach + 10, w)
    shore(c, beach, w, h)
    ripples(c, ((420, 680, 30), (520, 720, 24), (90, 760, 26), (330, 900, 34), (600, 880, 28),
                (200, 640, 22), (470, 960, 26)))
    for x, y, rx, ry in ((660, 640, 22, 14), (690, 660, 14, 9), (40, 900, 16, 10),
                         (300, 980, 12, 7)):
        pebble(c, x, y, rx, ry)
    # A starfish by the water: nothing to take, just the beach.
    star = items.star_points(560, 600, 15, 7)
    c.polygon(star, c.two_tone("#f4a261", 0.6), line=3)
    palm_fronds(c, -10, -20, 1.0, 1)
    return c


def ship():
    """The stranded boat, tipped on the shore, a dark hole knocked into its hull."""
    c = Pic(340, 300)
    shadow(c, 170, 282, 160, 14)
    with c.group("rotate(5 170 200)"):
        # Mast, boom and the torn sail.
        c.rect(172, 14, 14, 160, c.two_tone(WOOD, 0.8))
        c.path("M 190 26 L 190 150 L 300 146 L 286 128 L 296 112 L 270 98 L 282 80 L 246 62 Z",
               c.two_tone("#f1e3c8", 0.7))
        c.line(200, 60, 250, 120, line=2, stroke=shade("#f1e3c8", 0.7))
        c.polygon([(186, 14), (186, 36), (150, 26)], WHITE, line=3)
        # Hull: planks, rail, the knocked-in hole.
        hull = "M 12 166 L 330 158 Q 320 238 262 274 L 92 280 Q 36 250 12 166 Z"
        c.path(hull, c.two_tone(WOOD, 0.52), line=0)
        for y in (196, 224, 252):
            c.path(f"M {22 + (y - 166) * 0.5:.0f} {y} Q 170 {y + 6} {318 - (y - 160) * 0.9:.0f} "
                   f"{y - 4}", stroke=shade(WOOD, 0.62), line=2.2)
        c.path(hull)
        c.path("M 8 160 L 334 152 L 334 170 L 10 178 Z", c.two_tone(lighten(WOOD, 0.2), 0.5))
        for x in (40, 110, 180, 250, 310):
            c.circle(x, 166 - x * 0.025, 2.6, shade(WOOD, 0.5), line=0)
        hole = [(84, 206), (100, 198), (108, 210), (126, 200), (140, 214), (134, 230),
                (146, 244), (122, 250), (110, 240), (92, 248), (86, 232), (72, 226)]
        c.polygon(hole, CAVE, line=3.5)
        for a, b in (((100, 198), (104, 214)), ((140, 214), (128, 218)),
                     ((92, 248), (100, 236))):
            c.line(*a, *b, line=3, stroke=lighten(WOOD, 0.35))
        # Barnacles where the sea reaches.
        for x, y in ((60, 250), (200, 262), (236, 258), (284, 236)):
            c.circle(x, y, 4.5, "#e9ecef", line=2)
    for x, y, r in ((30, 270, 14), (60, 282, 12), (300, 276, 13), (326, 266, 9)):
        c.circle(x, y, r, WHITE, line=0, opacity=0.85)
    return c


def signboard():
    """The standing sign: a painted arrow pointing down at its own feet, and a frame for a
    paper beside it."""
    c = Pic(160, 220)
    shadow(c, 80, 208, 66, 9)
    for x in (40, 120):
        c.path(f"M {x - 7} 96 L {x + 7} 96 L {x + 7} 204 L {x} 212 L {x - 7} 204 Z",
               c.two_tone(WOOD, 0.7))
    c.rect(8, 10, 144, 96, c.two_tone(BOARD, 0.8), rx=8)
    for y in (42, 74):
        c.line(12, y, 148, y, line=2, stroke=shade(BOARD, 0.7))
    down_arrow(c, 44, 24, 62, 0.42)
    c.rect(87, 28, 50, 62, shade(BOARD, 0.85), rx=4, line=2.5, stroke=shade(BOARD, 0.55),
           stroke_dasharray="6 4")
    for x, y in ((90, 31), (134, 31), (90, 87), (134, 87)):
        c.circle(x, y, 2.5, STEEL, line=1.5)
    return c


def down_arrow(c, cx, top, height, k):
    """A painted white arrow pointing down; `k` scales its width to its height."""
    sw, hw = height * k * 0.5, height * k
    shaft_end = top + height * 0.58
    pts = [(cx - sw / 2, top), (cx + sw / 2, top), (cx + sw / 2, shaft_end),
           (cx + hw / 2, shaft_end), (cx, top + height), (cx - hw / 2, shaft_end),
           (cx - sw / 2, shaft_end)]
    c.polygon(pts, c.two_tone(WHITE, 0.75), line=3)


def sign_paper(size):
    """The cipher paper (item 7's own drawing) pinned to the sign."""
    c = Pic(size, size)
    c.item(items.draw_paper, size / 2, size / 2, size)
    pin = size / 112
    for x, y in ((30, 16), (84, 12)):
        c.circle(x * pin, y * pin, 3.5 * pin, RED, line=max(1.5, 2 * pin))
    return c


def dug_hole(w, h):
    """A pit in the sand, the dug sand heaped behind it."""
    c = Pic(w, h)
    k = w / 340
    line = max(2.5, LINE * k)
    with c.group(f"scale({items._num(k)} {items._num(h / 170)})"):
        heap = ("M 30 96 Q 36 52 82 50 Q 104 22 146 34 Q 176 14 208 32 Q 250 24 266 52 "
                "Q 310 54 312 96 Z")
        c.path(heap, c.two_tone(lighten(SAND, 0.12), 0.7), line=line)
        for x, y in ((90, 62), (180, 40), (250, 60)):
            c.path(f"M {x - 14} {y} Q {x} {y - 8} {x + 14} {y}", stroke=shade(SAND, 0.8),
                   line=line * 0.6)
        c.ellipse(170, 108, 146, 50, shade(SAND, 0.8), line=line)
        c.ellipse(170, 114, 128, 40, shade(SAND, 0.55), line=0)
        c.ellipse(170, 124, 104, 28, shade(SAND, 0.4), line=0)
        c.path("M 26 112 Q 170 176 314 112", stroke=lighten(SAND, 0.2), line=line * 1.4)
        for x, y, r in ((40, 150, 6), (300, 146, 5), (70, 160, 3.5)):
            c.circle(x, y, r, shade(SAND, 0.85), line=line * 0.5)
    return c


def room_hole():
    return dug_hole(104, 40)


def mini_lock(k):
    """The lock plate seen on the chest: dots, bars and the 4 x 4 grid, scaled by k."""
    def draw(c, cx, cy):
        pw, ph = 190 * k, 150 * k
        c.rect(cx - pw / 2, cy - ph / 2, pw, ph, c.two_tone(BRASS, 0.8), rx=10 * k,
               line=max(2, 3 * k))
        gx, gy, step = cx - pw / 2 + 58 * k, cy - ph / 2 + 52 * k, 30 * k
        # Each row's dot carries its colour's emblem; small views get dots big enough for it.
        dot = max(8 * k, 5.5)
        for r, col in enumerate(ROW_COLOURS):
            dx, dy = cx - pw / 2 + 24 * k, gy + r * step
            c.circle(dx, dy, dot, col, line=max(1.5, 2 * k))
            kit.emblem(c, col, dx, dy, dot * 0.62, line=max(1, 1.5 * k))
            for p in range(4):
                c.circle(gx + p * step, gy + r * step, 9 * k, shade(BOARD, 0.55),
                         line=max(1, 1.5 * k))
        for p, bh in enumerate(BAR_HEIGHTS):
            bhk = bh / 150 * 34 * k
            c.rect(gx + p * step - 5 * k, gy - 14 * k - bhk, 10 * k, bhk, WHITE,
                   line=max(1, 1.5 * k))
    return draw


def room_box():
    c = Pic(200, 160)
    shadow(c, 100, 146, 94, 12)
    chest(c, 14, 20, 172, 128, mini_lock(0.42))
    return c


def room_box_open():
    """The chest in the room once its lock is solved: the lid thrown back, the box empty."""
    c = Pic(200, 160)
    shadow(c, 100, 146, 94, 12)
    x, y, w, h = 14, 20, 172, 128
    lid_h = h * 0.36
    top = y + lid_h  # the body's rim
    # The lid, leaning back behind the rim: its darker inside faces us.
    c.polygon([(x + 4, top), (x + w - 4, top), (x + w - 16, y - 12), (x + 16, y - 12)],
              c.two_tone(shade(WOOD, 0.72), 0.8), line=3)
    band = w * 0.08
    for bx in (x + w * 0.14, x + w * 0.86 - band):
        lean = 4 if bx < x + w / 2 else -4
        c.polygon([(bx, top), (bx + band, top), (bx + band + lean, y - 12), (bx + lean, y - 12)],
                  c.two_tone(BRASS, 0.7), line=2.5)
    # The body, its dark opening at the rim, its bands and the lock plate on the front.
    c.rect(x, top, w, h - lid_h, c.two_tone(WOOD, 0.74), rx=w * 0.03)
    for k in (0.34, 0.67):
        c.line(x + 6, top + (h - lid_h) * k, x + w - 6, top + (h - lid_h) * k,
               line=2, stroke=shade(WOOD, 0.6))
    c.rect(x + 8, top - 4, w - 16, 14, shade(WOOD, 0.35), rx=4, line=2.5)
    for bx in (x + w * 0.14, x + w * 0.86 - band):
        c.rect(bx, top - 2, band, h - lid_h + 2, c.two_tone(BRASS, 0.7), line=3)
    mini_lock(0.42)(c, x + w / 2, top + (h - lid_h) * 0.5)
    return c


def room_shell():
    c = Pic(80, 60)
    shadow(c, 40, 52, 32, 6)
    with c.group("translate(40 50) scale(0.66)"):
        items.scallop(c, line=5)
    return c


def mussel_closed(w):
    """The giant mussel, shut: two dark ribbed valves meeting in a zigzag seam."""
    k = w / 220
    c = Pic(w, round(150 * k))
    with c.group(f"scale({items._num(k)})"):
        shadow(c, 110, 136, 100, 12)
        top = "M 14 82 C 14 36 60 14 110 14 C 160 14 206 36 206 82 Z"
        bottom = "M 14 82 L 206 82 C 206 112 170 132 110 132 C 50 132 14 112 14 82 Z"
        c.path(top, c.two_tone(lighten(SHELL_DARK, 0.12), 0.7), line=0)
        c.path(bottom, c.two_tone(SHELL_DARK, 0.5), line=0)
        for i in range(-3, 4):
            x = 110 + i * 26
            c.path(f"M {110 + i * 6} 20 Q {x} 44 {x + i * 2} 78", stroke=shade(SHELL_DARK, 0.7),
                   line=2.2)
            c.path(f"M {x + i * 2} 88 Q {x} 114 {110 + i * 8} 128",
                   stroke=shade(SHELL_DARK, 0.6), line=2.2)
        c.path("M 40 40 Q 110 10 180 40", stroke=lighten(SHELL_DARK, 0.4), line=3, opacity=0.7)
        # The seam runs inside the shell's outline, which is drawn over its ends.
        seam = "M 18 82 " + " ".join(
            f"L {14 + 12 * (i + 1)} {82 + (-7 if i % 2 == 0 else 0)}" for i in range(15)) + \
            " L 202 82"
        c.path(seam, stroke=lighten(SHELL_DARK, 0.55), line=4)
        c.path(seam, stroke=OUTLINE, line=1.5)
        c.path(f"M 14 82 C 14 36 60 14 110 14 C 160 14 206 36 206 82 C 206 112 170 132 110 132 "
               f"C 50 132 14 112 14 82 Z")
        for x, y, r in ((54, 44, 6), (64, 36, 4), (160, 110, 5), (172, 102, 3.5)):
            c.circle(x, y, r, "#e9ecef", line=2)
            c.circle(x, y, r * 0.35, shade("#e9ecef", 0.6), line=0)
    return c


def mussel_open():
    """The mussel opened: the upper valve tipped back, pearly insides, room for the pearl."""
    c = Pic(230, 190)
    shadow(c, 115, 176, 104, 12)
    # Upper valve, seen from inside, raised behind.
    c.path("M 20 116 C 14 60 60 12 115 12 C 170 12 216 60 210 116 Z",
           c.two_tone(SHELL_DARK, 0.8))
    c.path("M 34 112 C 32 70 70 28 115 28 C 160 28 198 70 196 112 Z", c.two_tone(NACRE, 0.7),
           line=2.5)
    c.path("M 60 70 Q 115 34 170 70", stroke=WHITE, line=4, opacity=0.8)
    # Lower valve, open towards us.
    c.path("M 16 116 L 214 116 C 214 150 176 172 115 172 C 54 172 16 150 16 116 Z",
           c.two_tone(SHELL_DARK, 0.55))
    c.ellipse(115, 124, 88, 24, c.two_tone(NACRE, 0.55), line=2.5)
    c.ellipse(115, 130, 40, 10, shade(NACRE, 0.8), line=0)
    highlight(c, 70, 120, 16, 5, -5, 0.7)
    return c


# --- close-ups: shared -------------------------------------------------------------------


def beach_closeup():
    """Sand up close, the sea along the top: the ground of four of the close-ups."""
    w, h = 720, 1000
    c = Pic(w, h)
    c.rect(0, 0, w, 70, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.3))], "skyclose"), line=0)
    sea_band(c, 70, 250, w)
    shore(c, 244, w, h)
    ripples(c, ((100, 420, 40), (600, 380, 34), (420, 520, 30), (160, 700, 44), (560, 760, 38),
                (330, 880, 42), (80, 960, 30), (650, 950, 32)))
    for x, y, rx, ry in ((60, 560, 20, 12), (660, 600, 26, 15), (690, 624, 12, 8),
                         (40, 840, 14, 9)):
        pebble(c, x, y, rx, ry)
    return c


def ok_button():
    c = Pic(220, 96)
    c.rect(8, 12, 204, 78, OUTLINE, rx=39, line=0, opacity=0.28)
    c.rect(6, 6, 204, 76, c.two_tone(GRASS, 0.74), rx=38)
    c.path("M 40 20 L 176 20", stroke=WHITE, line=6, opacity=0.5)
    c.text(108, 60, "OK", 40)
    return c


# --- close-up "SignBoard" and "Shovel" -----------------------------------------------------


def sign_posts():
    c = Pic(460, 380)
    shadow(c, 230, 356, 210, 18)
    for x in (60, 400):
        c.path(f"M {x - 17} 0 L {x + 17} 0 L {x + 17} 340 L {x} 362 L {x - 17} 340 Z",
               c.two_tone(WOOD, 0.72))
        c.line(x - 4, 20, x - 4, 320, line=2, stroke=shade(WOOD, 0.6))
        c.ellipse(x, 350, 42, 12, c.two_tone(lighten(SAND, 0.1), 0.5), line=3)
    return c


def sign_board_closeup():
    """The sign's board up close: the down arrow, and the dashed frame where a paper fits."""
    c = Pic(520, 320)
    c.rect(8, 8, 504, 304, c.two_tone(BOARD, 0.84), rx=22)
    for y in (108, 208):
        c.line(14, y, 506, y, line=3, stroke=shade(BOARD, 0.68))
    for x, y in ((34, 34), (486, 34), (34, 286), (486, 286)):
        c.circle(x, y, 6, STEEL, line=2.5)
    down_arrow(c, 150, 46, 236, 0.5)
    c.rect(275, 45, 190, 230, shade(BOARD, 0.88), rx=8, line=4, stroke=shade(BOARD, 0.55),
           stroke_dasharray="14 10")
    for x, y in ((284, 54), (456, 54), (284, 266), (456, 266)):
        c.circle(x, y, 5, STEEL, line=2)
    return c


def dig_mark():
    """The spot the paper's marks point to: a red cross scratched into the sand."""
    c = Pic(180, 110)
    c.ellipse(90, 62, 80, 34, shade(SAND, 0.92), line=0)
    for d in ("M 40 26 L 140 92", "M 140 26 L 40 92"):
        c.path(d, stroke=OUTLINE, line=24)
        c.path(d, stroke=RED, line=15)
        c.path(d, stroke=lighten(RED, 0.35), line=5, transform="translate(0 -3)")
    return c


def acorn(size):
    c = Pic(size, size)
    shadow(c, size / 2, size * 0.93, size * 0.3, size * 0.05)
    c.item(items.draw_acorn, size / 2, size / 2, size, turn=12)
    return c


def broken_shovel():
    """The old shovel after the dig: the handle snapped off (it went into the bag), the rusty
    blade left lying at the hole, splinters about."""
    c = Pic(420, 460)
    shadow(c, 210, 420, 170, 24)
    c.item(items.draw_old_shovel, 200, 220, 420, turn=-20)
    for x, y, a, ln in ((310, 90, 30, 46), (350, 150, -20, 34), (96, 120, 60, 38),
                        (332, 60, -50, 28)):
        with c.group(f"rotate({a} {x} {y})"):
            c.polygon([(x - 5, y - ln / 2), (x + 5, y - ln / 2 + 6), (x + 3, y + ln / 2),
                       (x - 4, y + ln / 2 - 8)], c.two_tone(WOOD, 0.6), line=3)
    for x, y, r in ((90, 360, 8), (120, 392, 5), (330, 380, 7), (300, 410, 4), (360, 350, 5)):
        c.circle(x, y, r, shade(SAND, 0.8), line=2)
    return c


# --- close-up "Ship" -----------------------------------------------------------------------

# The hole knocked into the hull, shared by its dark and its lit picture (360 x 300 canvas).
HULL_HOLE = [(40, 90), (84, 58), (110, 78), (150, 36), (190, 62), (236, 30), (262, 70),
             (318, 84), (300, 140), (336, 190), (290, 220), (270, 266), (212, 246),
             (160, 274), (120, 240), (64, 256), (60, 200), (24, 160)]


def hull_closeup():
    w, h = 720, 1000
    c = Pic(w, h)
    plank = 96
    for i, y in enumerate(range(0, 880, plank)):
        tone = WOOD if i % 2 == 0 else shade(WOOD, 0.92)
        c.rect(-10, y, w + 20, plank, c.two_tone(tone, 0.78), line=LINE)
        for x in ((i * 170) % 260 + 40, (i * 170) % 260 + 380):
            c.line(x, y + 4, x, y + plank - 4, line=3, stroke=shade(WOOD, 0.55))
            c.circle(x - 14, y + 22, 3.5, shade(WOOD, 0.45), line=0)
            c.circle(x - 14, y + plank - 22, 3.5, shade(WOOD, 0.45), line=0)
        c.path(f"M 30 {y + 40} Q 200 {y + 34} 380 {y + 44} T 700 {y + 38}",
               stroke=shade(tone, 0.82), line=2)
    # The sea laps at the keel; the wet line and barnacles below it.
    c.rect(0, 780, w, 100, shade(WOOD, 0.7), line=0, opacity=0.45)
    for x, y, r in ((80, 820, 9), (104, 842, 6), (300, 830, 8), (520, 816, 10), (548, 840, 6),
                    (660, 826, 8)):
        c.circle(x, y, r, "#e9ecef", line=2.5)
        c.circle(x, y, r * 0.35, shade("#e9ecef", 0.6), line=0)
    c.path(f"{wavy(0, w, 880, 10, 8)} L {w} {h} L 0 {h} Z",
           vgrad(c, [(0, SEA), (1, SEA_DEEP)], "hullsea"), line=0)
    c.path(wavy(0, w, 874, 10, 8), stroke=WHITE, line=10, opacity=0.9)
    return c


def hull_hole(lit):
    c = Pic(360, 300)
    if lit:
        c.polygon(HULL_HOLE, "#6b4226", line=0)
        c.ellipse(180, 160, 150, 120, c.glow(GLOW, 0.95), line=0)
        c.path("M 40 220 L 320 200 L 330 232 L 50 256 Z", c.two_tone(lighten(WOOD, 0.15), 0.6),
               line=3)
        for x in (110, 230):
            c.line(x, 60, x - 6, 216, line=6, stroke=shade(WOOD, 0.55), opacity=0.6)
    else:
        c.polygon(HULL_HOLE, shade(CAVE, 0.55), line=0)
        c.polygon([(p[0] * 0.7 + 54, p[1] * 0.7 + 45) for p in HULL_HOLE], shade(CAVE, 0.35),
                  line=0)
    c.polygon(HULL_HOLE, line=5)
    # Splintered plank ends around the edge.
    for (x1, y1), (x2, y2) in (((84, 58), (96, 92)), ((150, 36), (156, 76)),
                               ((236, 30), (228, 72)), ((318, 84), (280, 104)),
                               ((270, 266), (258, 226)), ((64, 256), (86, 220)),
                               ((24, 160), (66, 156))):
        c.path(f"M {x1} {y1} L {x2} {y2}", stroke=OUTLINE, line=10)
        c.path(f"M {x1} {y1} L {x2} {y2}", stroke=lighten(WOOD, 0.35), line=5)
    return c


# --- close-up "Box" ------------------------------------------------------------------------


def box_closed():
    c = Pic(560, 440)
    shadow(c, 280, 420, 270, 22)
    chest(c, 20, 28, 520, 392, mini_lock(1.0))
    return c


def box_open():
    """The chest with its lid thrown back: the lid's inside and the dark of the box (the
    front wall is its own picture, so what lies inside stands behind it)."""
    c = Pic(560, 640)
    shadow(c, 280, 620, 270, 22)
    x, w, top = 20, 520, 390
    # The lid, standing open behind, its brass bands running up it.
    c.path(f"M {x + 10} {top - 10} L {x + 30} 60 Q {x + w / 2} 0 {x + w - 30} 60 "
           f"L {x + w - 10} {top - 10} Z", c.two_tone(WOOD, 0.8))
    c.path(f"M {x + 40} {top - 30} L {x + 56} 90 Q {x + w / 2} 40 {x + w - 56} 90 "
           f"L {x + w - 40} {top - 30} Z", c.two_tone(shade(WOOD, 0.7), 0.85), line=3)
    for k in (0.3, 0.6):
        c.line(x + 48, 90 + (top - 120) * k, x + w - 48, 90 + (top - 120) * k, line=2.5,
               stroke=shade(WOOD, 0.5))
    band = w * 0.08
    for bx in (x + w * 0.14, x + w * 0.86 - band):
        lean = -8 if bx < x + w / 2 else 8
        c.polygon([(bx, top - 10), (bx + band, top - 10), (bx + band + lean, 52),
                   (bx + lean, 52)], c.two_tone(BRASS, 0.75), line=3)
    # The opening: back wall and the dark inside.
    c.rect(x, top - 24, w, 60, c.two_tone(lighten(WOOD, 0.1), 0.6), rx=8)
    c.rect(x + 22, top - 12, w - 44, 50, shade(WOOD, 0.35), rx=6, line=3)
    for sx in range(x + 40, x + w - 40, 34):
        c.path(f"M {sx} {top + 30} Q {sx + 10} {top + 6} {sx + 24} {top + 26}",
               stroke="#e9c46a", line=3)
    return c


def box_front():
    c = Pic(560, 640)
    x, w, top = 20, 520, 420
    c.rect(x, top, w, 200, c.two_tone(WOOD, 0.72), rx=14)
    for k in (0.34, 0.67):
        c.line(x + 6, top + 200 * k, x + w - 6, top + 200 * k, line=2, stroke=shade(WOOD, 0.6))
    band = w * 0.08
    for bx in (x + w * 0.14, x + w * 0.86 - band):
        c.rect(bx, top - 4, band, 204, c.two_tone(BRASS, 0.7), line=3)
    c.rect(x - 4, top - 8, w + 8, 16, c.two_tone(BRASS, 0.5), rx=5, line=3)
    mini_lock(0.8)(c, x + w / 2, top + 100)
    return c


def banana(size):
    c = Pic(size, size)
    c.item(items.draw_banana, size / 2, size / 2, size, turn=10)
    return c


# --- close-up "BoxQuest" -------------------------------------------------------------------


def chest_front_closeup():
    w, h = 720, 1000
    c = Pic(w, h)
    plank = 125
    for i, y in enumerate(range(0, h, plank)):
        tone = shade(WOOD, 0.9 if i % 2 else 0.82)
        c.rect(-10, y, w + 20, plank, c.two_tone(tone, 0.8))
        c.path(f"M 40 {y + 50} Q 260 {y + 42} 480 {y + 54} T 700 {y + 48}",
               stroke=shade(tone, 0.8), line=2)
    for x, y in ((0, 0), (w, 0), (0, h), (w, h)):
        c.circle(x, y, 110, c.two_tone(BRASS, 0.6), line=LINE)
        c.circle(x + (50 if x == 0 else -50), y + (50 if y == 0 else -50), 8, shade(BRASS, 0.6),
                 line=2.5)
    return c


def lock_board():
    """The lock plate: a row dot at the left of each row, a bar over each column."""
    _, cy, w, h = LOCK_BOARD
    c = Pic(w, h)

    def at(x, y):  # close-up coordinates (y up) to this picture's
        return x + w / 2, h / 2 - (y - cy)

    c.rect(10, 10, w - 20, h - 20, c.two_tone(BRASS, 0.85), rx=34)
    c.rect(34, 34, w - 68, h - 68, c.two_tone(BOARD, 0.9), rx=22, line=3)
    for row, colour in enumerate(ROW_COLOURS):
        x, y = at(DOT_X, ROW_Y[row])
        c.circle(x + 2, y + 4, 30, OUTLINE, line=0, opacity=0.25)
        c.circle(x, y, 30, colour, line=LINE)
        kit.emblem(c, colour, x, y, 15)
    for col, height in enumerate(BAR_HEIGHTS):
        x, base = at(COL_X[col], BAR_BASE)
        c.rect(x - 26, base - height, 52, height, c.two_tone(WHITE, 0.8), rx=8)
    x0, y0 = at(COL_X[0] - 56, ROW_Y[0] + 56)
    x1, y1 = at(COL_X[-1] + 56, ROW_Y[-1] - 56)
    c.rect(x0, y0, x1 - x0, y1 - y0, shade(BOARD, 0.78), rx=14, line=3)
    return c


def socket():
    c = Pic(100, 100)
    c.rect(6, 6, 88, 88, c.two_tone(lighten(BOARD, 0.12), 0.8), rx=14, line=3)
    c.circle(50, 50, 30, shade(BOARD, 0.5), line=3)
    c.circle(50, 56, 22, shade(BOARD, 0.36), line=0)
    return c


def marker(colour):
    c = Pic(76, 76)
    c.circle(38, 38, 33, shade(colour), line=0)
    c.circle(35, 34, 29, colour, line=0)
    c.circle(38, 38, 33)
    kit.emblem(c, colour, 36, 36, 14)
    return c


def lock_cover():
    """The cover over the grid, with a hollow in the shape of the beautiful stone."""
    c = Pic(460, 460)
    c.rect(10, 14, 440, 440, OUTLINE, rx=30, line=0, opacity=0.3)
    c.rect(6, 6, 440, 440, c.two_tone(shade(WOOD, 0.95), 0.86), rx=30)
    for y in (118, 228, 338):
        c.line(12, y, 440, y, line=3, stroke=shade(WOOD, 0.6))
    c.rect(26, 26, 400, 400, "none", rx=20, line=6, stroke=BRASS)
    for x, y in ((40, 40), (412, 40), (40, 412), (412, 412)):
        c.circle(x, y, 9, c.two_tone(BRASS, 0.55), line=2.5)
    with c.group("rotate(-12 226 226)"):
        c.ellipse(226, 226, 98, 78, c.two_tone(BRASS, 0.6), line=LINE)
        c.ellipse(226, 226, 80, 60, shade(WOOD, 0.4), line=3)
        c.ellipse(226, 236, 70, 46, shade(WOOD, 0.28), line=0)
        c.ellipse(226, 226, 80, 60, "none", line=3, stroke="#d9b8e8", opacity=0.9,
                  stroke_dasharray="10 8")
    return c


# --- close-up "MusselQuest" ----------------------------------------------------------------


# --- all of it -----------------------------------------------------------------------------

PICTURES = {
    # room 2
    "Room2_Background": room_background,
    "Room2_Cloud1": lambda: kit.puffy_cloud(96, 52),
    "Room2_Cloud2": lambda: kit.puffy_cloud(84, 44),
    "Room2_Haze": kit.haze_band,
    "Room2_Ship": ship,
    "Room2_SignBoard": signboard,
    "Room2_Paper": lambda: sign_paper(68),
    "Room2_Hole": room_hole,
    "Room2_Box": room_box,
    "Room2_BoxOpen": room_box_open,
    "Room2_Shell": room_shell,
    "Room2_MusselClose": lambda: mussel_closed(220),
    "Room2_MusselOpen": mussel_open,
    "Room2_MusselPearl": lambda: kit.item_picture(items.draw_star_ball, 78),
    "Shine": lambda: kit.corner_shine(120, 100),
    "ShineLarge": lambda: kit.corner_shine(220, 200),
    # close-ups
    "Detail_BeachBackground": beach_closeup,
    "ButtonOK": ok_button,
    "DetailSignBoard_Posts": sign_posts,
    "DetailSignBoard_Arrow": sign_board_closeup,
    "DetailSignBoard_Paper": lambda: sign_paper(270),
    "DetailSignBoard_HoleCollider": dig_mark,
    "DetailSignBoard_Hole": lambda: dug_hole(340, 170),
    "DetailSignBoard_Acorn": lambda: acorn(130),
    "DetailSignBoard_PaperFukidashi":
        lambda: kit.bubble_picture(170, 160, "right", items.draw_paper, 0.95),
    "DetailSignBoard_ShovelFukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_old_shovel, 0.95),
    "DetailShovel_Pit": lambda: dug_hole(600, 280),
    "DetailShovel_Shovel": broken_shovel,
    "DetailShip_Background": hull_closeup,
    "DetailShip_HoleCollider": lambda: hull_hole(False),
    "DetailShip_Hole": lambda: hull_hole(True),
    "DetailShip_Cheese": lambda: kit.item_picture(items.draw_cheese, 180,
                                                 shadow_under=(0.82, 0.42, 0.06)),
    "DetailShip_LanternFukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_firefly_lantern, 0.95),
    "DetailBox_BoxClose": box_closed,
    "DetailBox_BoxOpen": box_open,
    "DetailBox_BoxFront": box_front,
    "DetailBox_Banana": lambda: banana(260),
    "Room2_BoxBanana": lambda: banana(56),
    "DetailBoxQuest_Background": chest_front_closeup,
    "DetailBoxQuest_Board": lock_board,
    "DetailBoxQuest_Socket": socket,
    "DetailBoxQuest_Cover": lock_cover,
    "DetailBoxQuest_StoneFukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_beautiful_stone, 0.95),
    **{f"DetailBoxQuest_Marker{r + 1}": (lambda col=col: marker(col))
       for r, col in enumerate(ROW_COLOURS)},
    "DetailMusselQuest_Mussel": lambda: mussel_closed(520),
    "DetailMusselQuest_Arrow1": lambda: kit.slab_arrow(-1),
    "DetailMusselQuest_Arrow2": lambda: kit.slab_arrow(1),
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE
CLOUD = "CloudAnimationController"


def haze(name, pos, speed):
    return node(name, "Room2_Haze", pos,
                components=[{"type": "HazeAnimationController", "moveSpeed": speed}])


ROOM2 = node("Room2", components=["Room2Controller"], children=[
    node("Background", "Room2_Background"),
    node("Cloud1", "Room2_Cloud1", (-130, 430), components=[CLOUD]),
    node("Cloud2", "Room2_Cloud2", (140, 340), components=[CLOUD]),
    node("Cloud3", "Room2_Cloud1", (330, 450), scale=0.8, components=[CLOUD]),
    haze("Haze1", (40, 120), -0.25),
    haze("Haze2", (620, 40), -0.2),
    node("ShipHoleCollider", "Room2_Ship", (170, 40), hit=(320, 280)),
    node("SignBoard", "Room2_SignBoard", (-170, -80), hit=(160, 220)),
    node("Paper", "Room2_Paper", (-138, -29), active=False),
    node("Hole", "Room2_Hole", (-170, -178), active=False),
    node("Box", "Room2_Box", (10, -262), scale=1.15, hit=(190, 150), children=[
        node("BoxBanana", "Room2_BoxBanana", (0, 30), active=False)]),
    node("Shine", "Shine", (-230, -385), template=SHINE, scale=1.25, hit=(110, 90), children=[
        node("Shell", "Room2_Shell", (0, -2))]),
    node("Mussel", pos=(215, -370), active=False, children=[
        node("MusselClose", "Room2_MusselClose", hit=(210, 130)),
        node("MusselOpen", "Room2_MusselOpen", (0, 15), active=False, children=[
            node("MusselPearl", "Room2_MusselPearl", (0, -4), hit=(88, 88), children=[
                node("PearlShine", "Shine", template=SHINE)])])])])

DETAIL_SIGN_BOARD = kit.close_up(
    "Detail_SignBoard", "DetailSignBoardController", "Detail_BeachBackground", [
        node("Posts", "DetailSignBoard_Posts", (0, -150)),
        node("Arrow", "DetailSignBoard_Arrow", (0, 170), hit=True),
        node("Paper", "DetailSignBoard_Paper", (110, 170), active=False),
        node("HoleCollider", "DetailSignBoard_HoleCollider", (0, -300), hit=(200, 130),
             active=False),
        node("Hole", "DetailSignBoard_Hole", (0, -300), active=False, children=[
            node("Shine", "ShineLarge", (0, 10), template=SHINE, hit=(170, 160), children=[
                node("Acorn", "DetailSignBoard_Acorn")])]),
        node("PaperFukidashi", "DetailSignBoard_PaperFukidashi", (-190, 340), active=False),
        node("ShovelFukidashi", "DetailSignBoard_ShovelFukidashi", (190, -180),
             active=False)])

DETAIL_SHOVEL = kit.close_up(
    "Detail_Shovel", "DetailShovelController", "Detail_BeachBackground", [
        node("Pit", "DetailShovel_Pit", (0, -220)),
        node("BrokenShovel", "DetailShovel_Shovel", (0, -40))])

DETAIL_SHIP = kit.close_up(
    "Detail_Ship", "DetailShipController", "DetailShip_Background", [
        node("HoleCollider", "DetailShip_HoleCollider", (0, 60), hit=(340, 280)),
        node("Hole", "DetailShip_Hole", (0, 60), color=(1, 1, 1, 0), active=False, children=[
            node("Cheese", "DetailShip_Cheese", (0, -30), color=(1, 1, 1, 0), hit=(170, 140),
                 children=[node("CheeseShine", "ShineLarge", (0, 10), template=SHINE)])]),
        node("LanternFukidashi", "DetailShip_LanternFukidashi", (220, 300), active=False)])

DETAIL_BOX = kit.close_up(
    "Detail_Box", "DetailBoxController", "Detail_BeachBackground", [
        node("BoxClose", "DetailBox_BoxClose", (0, -60), hit=(540, 420)),
        node("BoxOpen", "DetailBox_BoxOpen", (0, 40), active=False, children=[
            node("Banana", "DetailBox_Banana", (0, -10), hit=(200, 220), children=[
                node("BananaShine", "ShineLarge", template=SHINE)]),
            node("BoxFront", "DetailBox_BoxFront")])])

# Panel{row}_{column} at (COL_X[column], ROW_Y[row]), the cells drawn on the lock board.
DETAIL_BOX_QUEST = kit.close_up(
    "Detail_BoxQuest", "DetailBoxQuestController", "DetailBoxQuest_Background", [
        node("Board", "DetailBoxQuest_Board", LOCK_BOARD[:2]),
        node("Grid", children=[
            node(f"Panel{r + 1}_{p + 1}", pos=(x, y), hit=(104, 104), children=[
                node("Socket", "DetailBoxQuest_Socket"),
                node("Marker", f"DetailBoxQuest_Marker{r + 1}", active=False)])
            for r, y in enumerate(ROW_Y) for p, x in enumerate(COL_X)]),
        node("BaseCollider", "DetailBoxQuest_Cover", (55, -45), hit=(440, 440)),
        node("StoneFukidashi", "DetailBoxQuest_StoneFukidashi", (235, 90), active=False),
        node(template=kit.OK_BUTTON, pos=(0, -380), active=False)])

DETAIL_MUSSEL_QUEST = kit.close_up(
    "Detail_MusselQuest", "DetailMusselQuestController", "Detail_BeachBackground", [
        node("Mussel", "DetailMusselQuest_Mussel", (0, 110)),
        node("Arrow1", "DetailMusselQuest_Arrow1", (-170, -230), hit=(190, 130)),
        node("Arrow2", "DetailMusselQuest_Arrow2", (170, -230), hit=(190, 130)),
        node(template=kit.OK_BUTTON, pos=(0, -390))])

TEMPLATES = {
    "Prefabs/Room2/Room2": ROOM2,
    "Prefabs/Room2/Detail_SignBoard": DETAIL_SIGN_BOARD,
    "Prefabs/Room2/Detail_Shovel": DETAIL_SHOVEL,
    "Prefabs/Room2/Detail_Ship": DETAIL_SHIP,
    "Prefabs/Room2/Detail_Box": DETAIL_BOX,
    "Prefabs/Room2/Detail_BoxQuest": DETAIL_BOX_QUEST,
    "Prefabs/Room2/Detail_MusselQuest": DETAIL_MUSSEL_QUEST,
}


def outputs():
    return kit.room_files("Room_Texture2", PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

#!/usr/bin/env python3
"""Star Isle room 7 pictures: the pond, and its five close-ups.

Writes assets/Images/Room_Texture4/*.svg (room 7's pictures, named Room7_* and Detail*_* after
the close-ups) and the templates under assets/templates/Prefabs/Room7 from the object lists at
the end: positions live there only. Things that lie about here (the star ball seed, the red
balls, the wooden board, the clean lithograph) are the bag's own drawings from items.py.

    python3 tools/art/room7.py                  # rewrite the SVGs and the templates
    python3 tools/art/room7.py --preview DIR    # also PNG previews (rsvg-convert)

Clues drawn here (CLUES.md): the fence's digits 8 3 1 5 behind the board (the prison lock);
the frog's song, "MusicalNoteOne" a red sixteenth and a blue eighth note, "MusicalNoteTwo" a
yellow pair of beamed eighths and a green quarter note (the frog statue); the mushrooms
beside the mushroom house, from the left purple, red, yellow (the door's colour lock). The
inputs: the colour lock's six colours 1 white, 2 blue, 3 yellow, 4 purple, 5 green, 6 red and
the petal lock's flower centres red, blue, yellow, green. Every clue colour carries its shape
emblem (circle red, diamond blue, square yellow, triangle green, star purple, ring white).

The giant frog's seed moves in the units its animation names: it lies in "SeedSpace", a node
scaled 100 times (the seed itself scaled back), so (0, 0.5) is the frog's mouth and
(-1.3, -2.2) the bank where it is spat out.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery and buttons
from kit import (  # noqa: E402
    BLUE,
    BRASS,
    CAVE,
    FOLIAGE,
    GRASS,
    GREEN,
    LINE,
    OUTLINE,
    PURPLE,
    RED,
    ROCK,
    SEA_DEEP,
    SKY,
    WHITE,
    WOOD,
    YELLOW,
    Pic,
    highlight,
    lighten,
    shade,
    shadow,
    vgrad,
)

TEXTURE = "Room_Texture4"

POND = lighten(SEA_DEEP, 0.12)
FROG = "#80b918"  # the child frog's green (items.draw_child_frog)
GIANT = "#5f8d3e"  # the giant frog of the pond
HOT = "#e85d04"  # the giant frog after the pepper
CAP = RED  # the mushroom house's cap
STEM = "#f3e9d2"
PETAL_BASE = "#f1e4f3"
PLANK = lighten(WOOD, 0.18)

# The colour lock's values 1..6.
DOOR_COLOURS = (WHITE, BLUE, YELLOW, PURPLE, GREEN, RED)
# The petal lock's flowers 1..4.
FLOWER_COLOURS = (RED, BLUE, YELLOW, GREEN)
# The mushrooms beside the house, from the left: the lock's answer.
MUSHROOMS = tuple(DOOR_COLOURS[v - 1] for v in kit.answer("MushRoomDoorQuest"))
FENCE_DIGITS = "".join(str(d) for d in kit.answer("PrisonQuest"))

# --- the room's geometry (room coordinates: origin at the centre, y up) ---------------------
# The pond's water reaches from the far shore down to the near bank; below CUT the water and
# the banks are drawn again in front of the giant frog (Room7_PondFront), so the frog sits in
# the water and sinks out of sight when it leaves.
CUT = -90
NEAR_BANK = -300
FLOWER_X, FLOWER_HEAD = 100, 150  # the giant flower's head, where the seed lies
MOUTH = (FLOWER_X, -60)  # the giant frog's mouth when it has come up
SEED_SPACE = (MOUTH[0], MOUTH[1] - 50)  # scaled 100: (0, 0.5) is the mouth
SEED_AT_FLOWER = (0, (FLOWER_HEAD - SEED_SPACE[1]) / 100)
FROG_POND = (MOUTH[0], MOUTH[1] + 20)  # the frog's centre once up
FROG_LURKING = (0, -70)  # before the flower opens only its eyes show
TONGUE = FLOWER_HEAD - MOUTH[1]  # from the mouth up to the seed
FLOWER_H = 240  # the flower's pictures: its head 100 below their top, its stem to the bottom
FLOWER_Y = FLOWER_HEAD - (FLOWER_H / 2 - 100)
STEM_FOOT = -25  # the islet, where the stem stands


def svg_y(y, h=1000):
    return h / 2 - y


# --- shared pieces -------------------------------------------------------------------------


def frog_drawing(colour, belly, face="smile", blush=True):
    """A frog on the 112-unit item canvas, drawn like the bag's child frog."""
    def draw(c):
        for x in (30, 82):
            c.ellipse(x, 98, 15, 7, shade(colour))
        blobs = [(32, 38, 17, 16), (80, 38, 17, 16), (56, 68, 46, 31)]
        for blob in blobs:
            c.ellipse(*blob, line=8)
        for blob in blobs:
            c.ellipse(*blob, c.two_tone(colour, 0.64), line=0)
        c.ellipse(56, 86, 26, 11, belly, line=0)
        for x in (32, 80):
            c.circle(x, 36, 10, WHITE, line=2.5)
            c.circle(x + 1, 37, 5.5, OUTLINE, line=0)
            c.circle(x + 3, 34.5, 2, WHITE, line=0)
        if face == "smile":
            c.path("M 40 64 Q 56 76 72 64", line=3)
        elif face == "wide":
            c.path("M 26 62 Q 56 80 86 62", line=3)
        elif face == "hot":
            c.path("M 36 66 Q 56 56 76 66 Q 56 82 36 66 Z", "#9d0208", line=3)
            c.ellipse(56, 72, 10, 4, "#ff8fa3", line=0)
        if blush:
            c.ellipse(26, 60, 7, 4, "#ff8fa3", line=0, opacity=0.8)
            c.ellipse(86, 60, 7, 4, "#ff8fa3", line=0, opacity=0.8)
        highlight(c, 48, 48, 9, 3.5, -10, 0.45)
    return draw


def grass_tufts(c, spots, colour=FOLIAGE):
    for x, y, s in spots:
        c.path(f"M {x - s} {y} Q {x - s * 0.6} {y - s * 1.4} {x - s * 0.1} {y - s * 2} "
               f"M {x} {y} Q {x + s * 0.1} {y - s * 1.6} {x + s * 0.5} {y - s * 2.3} "
               f"M {x + s} {y} Q {x + s * 0.9} {y - s * 1.2} {x + s * 1.5} {y - s * 1.6}",
               stroke=colour, line=3)


def ripple(c, x, y, r, opacity=0.6):
    c.path(f"M {x - r} {y} Q {x} {y - r * 0.3} {x + r} {y}", stroke=lighten(POND, 0.5), line=3,
           opacity=opacity)


def lily_pad(c, x, y, r):
    c.path(f"M {x} {y} L {x + r} {y - r * 0.18} A {r} {r * 0.45} 0 1 1 {x + r * 0.8} "
           f"{y + r * 0.25} Z", c.two_tone(GRASS, 0.6), line=3)


def treeline(c, top, w):
    d = f"M 0 {top + 60}"
    for i in range(10):
        x0 = i * w / 9
        d += f" Q {x0 + w / 36:.1f} {top - 10 - (i % 3) * 14} {x0 + w / 18:.1f} {top + 20}"
    d += f" L {w} {top + 90} L 0 {top + 90} Z"
    c.path(d, c.two_tone(FOLIAGE, 0.7), line=3)


def mushroom(c, x, y, w, colour, line=LINE):
    """A small toadstool standing at (x, y), its cap `colour` with the colour's emblem."""
    h = w * 0.9
    c.path(f"M {x - w * 0.16} {y} Q {x - w * 0.2} {y - h * 0.5} {x - w * 0.12} {y - h * 0.6} "
           f"L {x + w * 0.12} {y - h * 0.6} Q {x + w * 0.2} {y - h * 0.5} {x + w * 0.16} {y} Z",
           c.two_tone(STEM, 0.7), line=line)
    c.path(f"M {x - w / 2} {y - h * 0.52} Q {x - w / 2} {y - h * 1.05} {x} {y - h * 1.05} "
           f"Q {x + w / 2} {y - h * 1.05} {x + w / 2} {y - h * 0.52} Z",
           c.two_tone(colour, 0.7), line=line)
    kit.emblem(c, colour, x, y - h * 0.8, w * 0.17, line=max(1.5, line * 0.6))


# --- room 7 --------------------------------------------------------------------------------


def pond_lower(c, top):
    """Everything of the room below CUT, `top` being CUT in this picture's y: the lower water,
    the left bank and the near bank. Drawn in the background and again in front of the frog."""
    w = 720
    cut, near = top, top + (CUT - NEAR_BANK)
    c.rect(0, cut, w, 510, kit.GRASS, line=0)
    # Lower water: from the left shore round to the near bank.
    water = (f"M 214 {cut} C 200 {cut + 60} 236 {near - 30} 300 {near} "
             f"C 420 {near + 26} 600 {near + 10} 720 {near - 8} L 720 {cut} Z")
    c.path(water, POND, line=0)
    c.path(f"M 214 {cut} C 200 {cut + 60} 236 {near - 30} 300 {near} "
           f"C 420 {near + 26} 600 {near + 10} 720 {near - 8}", line=LINE)
    c.path(f"M 226 {cut} C 214 {cut + 56} 246 {near - 40} 304 {near - 12} "
           f"C 420 {near + 12} 600 {near - 2} 720 {near - 20}", stroke=shade(POND, 0.8), line=6,
           opacity=0.7)
    for x, y, r in ((300, cut + 40, 30), (520, cut + 30, 36), (640, cut + 120, 26),
                    (420, cut + 150, 30), (330, cut + 150, 20)):
        ripple(c, x, y, r)
    lily_pad(c, 600, cut + 170, 34)
    lily_pad(c, 300, cut + 100, 24)
    # The near bank: darker grass at the front edge, a path to the way back.
    c.rect(0, near + 150, w, 60, shade(GRASS, 0.9), line=0)
    c.path(f"M 250 {near + 212} Q 320 {near + 140} 336 {near + 70} Q 360 {near + 52} 384 "
           f"{near + 70} Q 400 {near + 140} 470 {near + 212} Z", c.two_tone(kit.SAND, 0.7),
           line=0)
    grass_tufts(c, ((40, cut + 60, 8), (150, cut + 160, 9), (90, near + 60, 8),
                    (600, near + 120, 9), (250, near + 130, 7), (680, near + 60, 8),
                    (470, near + 150, 8)))
    for x, y in ((60, near + 150), (200, near + 180), (520, near + 190), (650, near + 170)):
        c.circle(x, y, 5, WHITE, line=2)
        c.circle(x, y, 2, YELLOW, line=0)


def room_background():
    w, h = 720, 1000
    c = Pic(w, h)
    c.rect(0, 0, w, 220, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.35))], "sky7"), line=0)
    c.circle(120, 90, 60, c.glow("#fff6c8", 0.8), line=0)
    c.circle(120, 90, 34, "#ffe8a3", line=3, stroke="#f2c56b")
    treeline(c, 150, w)
    c.rect(0, 236, w, 400, c.two_tone(GRASS, 0.9), line=0)
    c.line(0, 236, w, 236, line=3)
    # The upper water, from the far shore to the cut.
    cut = svg_y(CUT)
    water = (f"M 214 {cut} C 226 {cut - 50} 190 470 290 470 C 400 462 560 470 720 480 "
             f"L 720 {cut} Z")
    c.path(water, POND, line=0)
    c.path(f"M 214 {cut} C 226 {cut - 50} 190 470 290 470 C 400 462 560 470 720 480", line=LINE)
    c.path("M 290 478 C 400 470 560 478 720 488", stroke=lighten(POND, 0.4), line=4, opacity=0.6)
    for x, y, r in ((330, 520, 26), (560, 505, 30), (650, 560, 22)):
        ripple(c, x, y, r)
    # The giant flower's islet.
    ix, iy = FLOWER_X + 360, svg_y(STEM_FOOT)
    c.ellipse(ix, iy, 92, 30, c.two_tone(GRASS, 0.5))
    grass_tufts(c, ((ix - 50, iy - 6, 6), (ix + 40, iy - 8, 7)))
    flower_stem(c, ix, svg_y(FLOWER_Y - FLOWER_H / 2) - 4, iy, True)
    # Bridge posts: where a board would reach the islet from the left bank.
    for x in (232, 372):
        c.rect(x, svg_y(-10), 14, 40, c.two_tone(WOOD, 0.6), rx=3, line=3)
    pond_lower(c, cut)
    # Stepping stones and reeds at the left shore.
    for x, y, rx, ry in ((180, 660, 26, 12), (150, 760, 22, 10)):
        kit.pebble(c, x, y, rx, ry)
    for x in (200, 212, 224):
        c.path(f"M {x} {cut + 10} Q {x - 6} {cut - 40} {x + 4} {cut - 80}", stroke=FOLIAGE,
               line=4)
        c.ellipse(x + 4, cut - 80, 5, 14, WOOD, line=2.5)
    return c


def pond_front():
    c = Pic(720, 500 + CUT)
    pond_lower(c, 0)
    # Where the giant frog comes up the water rings round it.
    c.path(f"M {MOUTH[0] + 360 - 110} 4 Q {MOUTH[0] + 360} 22 {MOUTH[0] + 360 + 110} 4",
           stroke=lighten(POND, 0.5), line=4, opacity=0.7)
    return c


def fence(state):
    """The fence by the pond: pickets on two rails, one board nailed across their middle.
    `state` "nailed"; "loose": that board hangs down at one end and the dark strip with the
    digits shows behind; "taken": the board is gone and the strip shows whole."""
    c = Pic(300, 190)
    shadow(c, 150, 180, 140, 8)
    for y in (70, 130):
        c.rect(6, y, 288, 16, c.two_tone(WOOD, 0.6), rx=4, line=3)
    for i in range(6):
        x = 14 + i * 48
        c.path(f"M {x} 176 L {x} 26 L {x + 17} 8 L {x + 34} 26 L {x + 34} 176 Z",
               c.two_tone(PLANK, 0.82), line=3)
        c.circle(x + 17, 78, 2.5, OUTLINE, line=0)
        c.circle(x + 17, 138, 2.5, OUTLINE, line=0)
    if state == "nailed":
        fence_cover(c, 14, 90, 272, 36, 4)
        return c
    c.rect(18, 92, 260, 34, shade(WOOD, 0.45), rx=4, line=3)
    for i, d in enumerate(FENCE_DIGITS):
        c.text(56 + i * 62, 119, d, 26)
    if state == "loose":
        with c.group("rotate(28 276 100)"):
            c.rect(136, 90, 150, 30, c.two_tone(lighten(WOOD, 0.05), 0.6), rx=3, line=3)
    else:
        c.circle(276, 100, 3.5, ROCK, line=2)
    return c


COVER = "#c9a27a"  # the board nailed over the strip: newer, paler wood than the fence


def fence_cover(c, x, y, w, h, screw):
    """The board screwed over the painted strip: paler than the fence, askew, a screw at each
    corner, the dark strip showing at its ends. Not part of the fence: something is behind."""
    c.rect(x + 4, y + 2, w - 8, h - 4, shade(WOOD, 0.45), rx=screw, line=3)
    with c.group(f"rotate(-1.5 {x + w / 2} {y + h / 2})"):
        c.rect(x + w * 0.03, y - h * 0.06, w * 0.94, h * 1.12, c.two_tone(COVER, 0.7),
               rx=screw, line=3)
        for sx in (x + w * 0.07, x + w * 0.93):
            for sy in (y + h * 0.2, y + h * 0.8):
                c.circle(sx, sy, screw * 1.4, lighten(ROCK, 0.3), line=max(1.5, screw * 0.5))
                c.line(sx - screw, sy - screw * 0.6, sx + screw, sy + screw * 0.6,
                       line=max(1.2, screw * 0.4))


def mush_room(open_):
    """The mushroom house: a red cap, a round door in its stem, three toadstools beside it;
    `open_`: the door stands open on the dark inside."""
    c = Pic(200, 290)
    shadow(c, 100, 276, 96, 10)
    c.path("M 44 270 Q 34 170 56 120 L 144 120 Q 166 170 156 270 Z", c.two_tone(STEM, 0.75))
    doorway = "M 78 270 L 78 212 Q 78 184 100 184 Q 122 184 122 212 L 122 270 Z"
    if open_:
        c.path(doorway, CAVE, line=3)
        c.path("M 122 270 L 122 212 Q 122 190 136 196 L 136 266 Z", c.two_tone(WOOD, 0.7),
               line=3)
    else:
        c.path(doorway, c.two_tone(WOOD, 0.7), line=3)
        c.circle(114, 230, 3.5, BRASS, line=2)
    c.circle(70, 150, 12, lighten(SKY, 0.2), line=3)
    c.line(58, 150, 82, 150, line=2)
    c.path("M 8 140 Q 0 22 100 14 Q 200 22 192 140 Q 100 158 8 140 Z", c.two_tone(CAP, 0.78))
    for x, y, r in ((50, 70, 14), (100, 44, 12), (148, 76, 16), (80, 110, 9), (126, 112, 8)):
        c.circle(x, y, r, WHITE, line=2.5)
    for i, colour in enumerate(MUSHROOMS):
        mushroom(c, 20 + i * 24, 282, 26, colour, line=2.5)
    return c


def flower_stem(c, hx, top, bottom, leaves):
    """The giant flower's stem from `bottom` up to `top` (picture y); `leaves` at its foot."""
    c.path(f"M {hx} {bottom} Q {hx - 8} {(top + bottom) / 2} {hx} {top}", stroke=OUTLINE,
           line=18)
    c.path(f"M {hx} {bottom + 4} Q {hx - 8} {(top + bottom) / 2} {hx} {top - 4}", stroke=GREEN,
           line=10)
    if leaves:
        for side in (-1, 1):
            c.path(f"M {hx - 6} {bottom - 4} Q {hx + side * 70} {bottom - 44} "
                   f"{hx + side * 86} {bottom - 14} Q {hx + side * 50} {bottom + 16} "
                   f"{hx - 6} {bottom} Z", c.two_tone(GRASS, 0.55), line=3)


def flower_plant(c, x0, open_):
    """The giant flower's head at (x0, 100) on the top of its stem: a shut bud, or open. The
    foot of the stem is the background's, behind the giant frog."""
    hx, hy = x0, 100
    flower_stem(c, hx, hy + 30, FLOWER_H + 4, False)
    if open_:
        for i in range(8):
            a = i * 45
            with c.group(f"rotate({a} {hx} {hy})"):
                c.ellipse(hx, hy - 56, 24, 44, c.two_tone("#ff8fab", 0.7), line=3)
        c.circle(hx, hy, 36, c.two_tone(YELLOW, 0.6), line=LINE)
        for a in range(0, 360, 40):
            r = math.radians(a)
            c.circle(hx + 24 * math.cos(r), hy + 24 * math.sin(r), 3, shade(YELLOW, 0.7), line=0)
    else:
        c.path(f"M {hx} {hy - 74} Q {hx + 56} {hy - 20} {hx + 30} {hy + 40} "
               f"Q {hx} {hy + 56} {hx - 30} {hy + 40} Q {hx - 56} {hy - 20} {hx} {hy - 74} Z",
               c.two_tone("#ff8fab", 0.7))
        c.path(f"M {hx} {hy - 70} Q {hx - 10} {hy} {hx - 2} {hy + 48}",
               stroke=shade("#ff8fab", 0.7), line=3)
        c.path(f"M {hx - 34} {hy + 40} Q {hx - 40} {hy + 10} {hx - 20} {hy - 4} "
               f"Q {hx - 6} {hy + 30} {hx} {hy + 54} Q {hx + 6} {hy + 30} {hx + 20} {hy - 4} "
               f"Q {hx + 40} {hy + 10} {hx + 34} {hy + 40} Q {hx} {hy + 62} {hx - 34} {hy + 40} Z",
               c.two_tone(GREEN, 0.6), line=3)


def flower(open_):
    c = Pic(220, FLOWER_H)
    flower_plant(c, 110, open_)
    return c


def bridge(laid):
    """Between the left bank and the islet: a broken bridge, two posts with the splintered
    ends of its old deck and the gap over the water between; or the board laid across."""
    c = Pic(200, 80)
    deck = c.two_tone(WOOD, 0.66)
    grain = shade(WOOD, 0.62)
    if laid:
        c.rect(6, 22, 188, 30, deck, rx=4)
        c.path("M 14 32 C 50 28 90 36 130 32 S 170 28 186 32", stroke=grain, line=2)
        for x in (16, 184):
            c.circle(x, 37, 3, OUTLINE, line=0)
        return c
    for x in (76, 112, 136):
        ripple(c, x, 62, 14, 0.9)
    for x in (10, 172):
        c.rect(x, 30, 18, 46, c.two_tone(shade(WOOD, 0.8), 0.6), rx=3, line=3)
    # The deck's broken ends, splintered towards the gap.
    c.path("M 0 22 L 58 22 L 50 30 L 62 36 L 48 42 L 54 52 L 0 52 Z", deck, line=3)
    c.path("M 200 22 L 146 22 L 154 30 L 140 37 L 152 44 L 144 52 L 200 52 Z", deck, line=3)
    c.path("M 6 32 C 20 30 34 34 46 32 M 194 32 C 180 30 166 34 156 32", stroke=grain, line=2)
    # A plank end that fell in, floating in the gap.
    with c.group("rotate(-14 100 58)"):
        c.rect(84, 52, 34, 10, c.two_tone(WOOD, 0.6), rx=2, line=2.5)
    return c


def giant_frog(hot):
    c = Pic(240, 200)
    draw = frog_drawing(HOT if hot else GIANT, "#f0efeb" if hot else "#c7d59f",
                        "hot" if hot else "wide", blush=not hot)
    c.item(draw, 120, 110, 220)
    if hot:
        for x, y in ((40, 40), (200, 40), (120, 14)):
            c.path(f"M {x} {y} q -10 -12 0 -22 q 10 -10 0 -22", stroke=WHITE, line=5,
                   opacity=0.85)
        c.ellipse(70, 120, 6, 12, lighten(SKY, 0.2), line=2)
    return c


def tongue():
    """The frog's tongue, its root at the picture's centre (the mouth), reaching up TONGUE."""
    c = Pic(44, TONGUE * 2)
    c.rect(10, 16, 24, TONGUE - 12, "#ff8fa3", rx=12, line=3)
    c.circle(22, 22, 18, c.two_tone("#ff8fa3", 0.6), line=3)
    return c


LYING = (0.9, 0.36, 0.05)  # the shadow of a thing lying on the ground (kit.item_picture)


def raccoon(c, scrub):
    """The raccoon at the water's edge; `scrub`: bent over, washing with both paws."""
    fur, dark, light = "#8d8680", "#4a4541", "#ece6df"
    shadow(c, 90, 186, 70, 8)
    # Ringed tail.
    c.path("M 130 150 Q 190 140 176 80", stroke=OUTLINE, line=34)
    c.path("M 130 150 Q 190 140 176 80", stroke=fur, line=26)
    for t in (0.35, 0.65, 0.9):
        x, y = 130 + (176 - 130) * t + 20 * math.sin(t * 3), 150 - 70 * t
        c.circle(x, y, 11, dark, line=0)
    c.ellipse(90, 140, 50, 46, c.two_tone(fur, 0.7))
    c.ellipse(90, 150, 28, 26, light, line=0)
    hy = 92 if not scrub else 104
    for side in (-1, 1):
        c.polygon([(90 + side * 24, hy - 28), (90 + side * 40, hy - 56), (90 + side * 44, hy - 20)],
                  fur)
    c.ellipse(90, hy, 44, 36, c.two_tone(fur, 0.75))
    c.path(f"M 52 {hy - 2} Q 90 {hy - 24} 128 {hy - 2} Q 116 {hy + 16} 90 {hy + 6} "
           f"Q 64 {hy + 16} 52 {hy - 2} Z", dark, line=0)
    for x in (74, 106):
        c.circle(x, hy - 2, 7, WHITE, line=0)
        c.circle(x, hy - 1, 4, OUTLINE, line=0)
    c.ellipse(90, hy + 22, 20, 14, light, line=2.5)
    c.ellipse(90, hy + 14, 6, 4, OUTLINE, line=0)
    if scrub:
        for x in (60, 120):
            c.ellipse(x, 168, 14, 10, c.two_tone(fur, 0.6), line=3)
    else:
        for x in (64, 116):
            c.ellipse(x, 176, 14, 9, c.two_tone(fur, 0.6), line=3)


def raccoon_pic(scrub):
    c = Pic(200, 200)
    raccoon(c, scrub)
    return c


def bubbles():
    """Lather round the lithograph as the raccoon scrubs it."""
    c = Pic(180, 110)
    c.item(items.draw_dirty_lithograph, 90, 60, 84)
    for x, y, r in ((30, 70, 20), (58, 30, 16), (130, 34, 18), (156, 70, 16), (92, 16, 12),
                    (16, 40, 10), (170, 36, 9), (100, 92, 14)):
        c.circle(x, y, r, WHITE, line=2.5, opacity=0.9)
        c.circle(x - r * 0.35, y - r * 0.35, r * 0.25, lighten(SKY, 0.3), line=0)
    return c


# --- close-up "Fence" -----------------------------------------------------------------------

FENCE_DIGITS_Y = 60  # the board covers the painted digits at this height


def meadow_closeup(water_top):
    """Grass up close, trees behind, water at the bottom from `water_top` (picture y)."""
    w, h = 720, 1000
    c = Pic(w, h)
    c.rect(0, 0, w, 170, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.35))], "skyc7"), line=0)
    treeline(c, 110, w)
    c.rect(0, 200, w, h, c.two_tone(GRASS, 0.9), line=0)
    c.line(0, 200, w, 200, line=3)
    grass_tufts(c, ((60, 320, 12), (640, 300, 14), (300, 260, 10), (520, 380, 12)))
    if water_top is not None:
        c.path(f"M 0 {water_top} Q 200 {water_top - 30} 360 {water_top} T 720 {water_top} "
               f"L 720 {h} L 0 {h} Z", POND, line=0)
        c.path(f"M 0 {water_top} Q 200 {water_top - 30} 360 {water_top} T 720 {water_top}",
               line=LINE)
        for x, y, r in ((120, water_top + 80, 40), (420, water_top + 120, 50),
                        (620, water_top + 60, 36), (260, water_top + 180, 44)):
            ripple(c, x, y, r)
    return c


def fence_back():
    """The fence up close: tall pickets on rails, the digits painted on a dark strip."""
    c = Pic(720, 560)
    for y in (110, 370):
        c.rect(-10, y, 740, 40, c.two_tone(WOOD, 0.6), rx=6)
    for i in range(6):
        x = 10 + i * 120
        c.path(f"M {x} 556 L {x} 70 L {x + 50} 16 L {x + 100} 70 L {x + 100} 556 Z",
               c.two_tone(PLANK, 0.86))
        c.path(f"M {x + 30} 120 Q {x + 40} 300 {x + 28} 520", stroke=shade(PLANK, 0.75), line=2)
        for y in (130, 390):
            c.circle(x + 50, y, 5, OUTLINE, line=0)
    strip_y = 280 - FENCE_DIGITS_Y
    c.rect(40, strip_y - 62, 640, 124, shade(WOOD, 0.42), rx=8)
    for i, d in enumerate(FENCE_DIGITS):
        c.text(110 + i * 150, strip_y + 36, d, 104)
    return c


def fence_board():
    c = Pic(660, 150)
    fence_cover(c, 10, 12, 640, 126, 9)
    c.ellipse(470, 75, 20, 9, shade(COVER, 0.85), line=2.5, stroke=shade(COVER, 0.6))
    return c


# The loose board hangs from its right nail, LOOSE_TURN degrees down from the horizontal, clear
# of the digits; NAIL is where that nail is in the close-up.
LOOSE_TURN = 90
NAIL = (295, FENCE_DIGITS_Y - 5)
LOOSE_LENGTH, LOOSE_WIDTH = 470, 96


def _loose_frame():
    """The loose board's picture size and where the nail lies in it."""
    a = math.radians(180 - LOOSE_TURN)
    u = (math.cos(a), math.sin(a))  # along the board, from the nail (picture y down)
    v = (-u[1], u[0])
    corners = [(-20 * u[0] + s * LOOSE_WIDTH / 2 * v[0] + t * u[0],
                -20 * u[1] + s * LOOSE_WIDTH / 2 * v[1] + t * u[1])
               for s in (-1, 1) for t in (0, LOOSE_LENGTH)]
    x0, y0 = min(x for x, _ in corners) - 8, min(y for _, y in corners) - 8
    x1, y1 = max(x for x, _ in corners) + 8, max(y for _, y in corners) + 8
    return round(x1 - x0), round(y1 - y0), (round(-x0), round(-y0))


LOOSE_W, LOOSE_H, LOOSE_NAIL = _loose_frame()
# Board2's node sits so that the nail in its picture lands on NAIL.
LOOSE_POS = (NAIL[0] - (LOOSE_NAIL[0] - LOOSE_W / 2), NAIL[1] + (LOOSE_NAIL[1] - LOOSE_H / 2))


def fence_board_loose():
    c = Pic(LOOSE_W, LOOSE_H)
    nx, ny = LOOSE_NAIL
    with c.group(f"translate({nx} {ny}) rotate({180 - LOOSE_TURN}) "
                 f"translate(-20 {-LOOSE_WIDTH / 2})"):
        c.rect(0, 0, LOOSE_LENGTH, LOOSE_WIDTH, c.two_tone(COVER, 0.7), rx=6)
        c.path("M 40 30 C 140 24 240 40 360 30 S 440 26 460 30", stroke=shade(COVER, 0.6),
               line=2.5)
        c.circle(LOOSE_LENGTH - 30, LOOSE_WIDTH / 2, 7, ROCK, line=3)
    c.circle(nx, ny, 9, ROCK, line=3)
    return c


# --- close-up "Frog" -----------------------------------------------------------------------


def note_head(c, x, y, colour):
    with c.group(f"rotate(-22 {x} {y})"):
        c.ellipse(x, y, 26, 19, c.two_tone(colour, 0.7), line=LINE)
    kit.emblem(c, colour, x, y, 9, line=2)


def note(c, x, y, colour, flags):
    """A note: its head at (x, y), stem up on the right, `flags` tails (0 a quarter)."""
    top = y - 130
    c.line(x + 22, y - 8, x + 22, top, line=7)
    for i in range(flags):
        fy = top + i * 28
        c.path(f"M {x + 22} {fy} Q {x + 62} {fy + 20} {x + 52} {fy + 62}", line=9)
    note_head(c, x, y, colour)


def beamed_pair(c, x, y, colour):
    top = y - 130
    for dx in (0, 80):
        c.line(x + dx + 22, y - 8, x + dx + 22, top, line=7)
    c.polygon([(x + 22, top - 4), (x + 102, top - 4), (x + 102, top + 18), (x + 22, top + 18)],
              OUTLINE, line=0)
    for dx in (0, 80):
        note_head(c, x + dx, y, colour)


def song(first):
    """MusicalNoteOne: a red sixteenth, a blue eighth. MusicalNoteTwo: a yellow beamed pair of
    eighths, a green quarter. Read left to right."""
    c = Pic(530, 280)
    with c.group("scale(1.4)"):
        draw_song(c, first)
    return c


# A note of the song by its kind: how to draw it from its head's x (its place on the sheet).
SONG_NOTES = {
    "quarter": (lambda c, x, colour: note(c, x, 170, colour, 0)),
    "eighth": (lambda c, x, colour: note(c, x, 170, colour, 1)),
    "sixteenth": (lambda c, x, colour: note(c, x, 170, colour, 2)),
    "beamed": (lambda c, x, colour: beamed_pair(c, x - 30, 170, colour)),
}


def draw_song(c, first):
    """The frog statue's answer, two notes a sheet: red and blue, then yellow and green."""
    notes = kit.frog_answer_notes()
    pair = ((RED, notes[0]), (BLUE, notes[1])) if first else ((YELLOW, notes[2]), (GREEN, notes[3]))
    for x, (colour, kind) in zip((70, 250) if first else (70, 270), pair):
        SONG_NOTES[kind](c, x, colour)


def frog_pic(size, colour=FROG, belly="#d9ed92"):
    c = Pic(size, size)
    shadow(c, size / 2, size * 0.93, size * 0.4, size * 0.05)
    c.item(frog_drawing(colour, belly), size / 2, size / 2, size)
    return c


def frog_closeup():
    c = meadow_closeup(620)
    # The stone the frog sits on.
    c.ellipse(320, 760, 230, 70, c.two_tone(ROCK, 0.55))
    for x, y, r in ((120, 880, 40), (600, 820, 44)):
        lily_pad(c, x, y, r)
    return c


# --- close-ups "MushRoomDoor" and "MushRoomDoorQuest" --------------------------------------

DOOR_W, DOOR_H = 300, 420


def mush_wall():
    """The mushroom house up close: its cream stem wall under the red cap's rim."""
    w, h = 720, 1000
    c = Pic(w, h)
    c.rect(0, 0, w, h, c.two_tone(STEM, 0.86), line=0)
    for x, y in ((100, 400), (560, 330), (620, 620), (80, 700)):
        c.path(f"M {x} {y} q 10 40 0 80", stroke=shade(STEM, 0.8), line=3)
    c.path("M -20 0 L 740 0 L 740 150 Q 360 230 -20 150 Z", c.two_tone(CAP, 0.7))
    for x, y, r in ((90, 70, 30), (300, 110, 24), (470, 60, 30), (600, 150, 16)):
        c.circle(x, y, r, WHITE, line=3)
    c.rect(0, 860, w, 140, c.two_tone(GRASS, 0.6), line=0)
    c.line(0, 860, w, 860, line=3)
    grass_tufts(c, ((80, 866, 12), (640, 870, 14), (420, 868, 10)))
    return c


def doorway():
    c = Pic(DOOR_W + 40, DOOR_H + 20)
    w, h = DOOR_W, DOOR_H
    arch = (f"M 20 {h + 10} L 20 {w / 2 + 10} A {w / 2} {w / 2} 0 0 1 {w + 20} {w / 2 + 10} "
            f"L {w + 20} {h + 10} Z")
    c.path(arch, c.two_tone(shade(WOOD, 0.7), 0.5))
    inner = (f"M 44 {h + 10} L 44 {w / 2 + 14} A {w / 2 - 24} {w / 2 - 24} 0 0 1 {w - 4} "
             f"{w / 2 + 14} L {w - 4} {h + 10} Z")
    c.path(inner, CAVE, line=3)
    c.ellipse(w / 2 + 20, h - 30, 100, 20, shade(CAVE, 0.7), line=0)
    return c


def door_closed():
    c = Pic(DOOR_W + 40, DOOR_H + 20)
    w, h = DOOR_W, DOOR_H
    door = (f"M 28 {h + 10} L 28 {w / 2 + 14} A {w / 2 - 8} {w / 2 - 8} 0 0 1 {w + 12} "
            f"{w / 2 + 14} L {w + 12} {h + 10} Z")
    c.path(door, c.two_tone(WOOD, 0.82))
    for x in (96, 170, 244):
        c.line(x, 40 if x == 170 else 60, x, h + 8, line=3, stroke=shade(WOOD, 0.6))
    c.path(door)
    # The lock plate: three empty windows.
    c.rect(w / 2 - 90, 230, 220, 84, c.two_tone(BRASS, 0.7), rx=14)
    for i in range(3):
        c.rect(w / 2 - 74 + i * 66, 244, 56, 56, shade(WOOD, 0.45), rx=8, line=3)
    c.circle(w - 10, 360, 10, BRASS, line=3)
    return c


def door_quest_background():
    w, h = 720, 1000
    c = Pic(w, h)
    for i, x in enumerate(range(-40, w + 40, 150)):
        tone = shade(WOOD, 0.92 if i % 2 else 0.84)
        c.rect(x, -10, 150, h + 20, c.two_tone(tone, 0.85))
        c.path(f"M {x + 50} 40 Q {x + 70} 500 {x + 46} 960", stroke=shade(tone, 0.8), line=2)
    c.rect(40, 260, 640, 400, c.two_tone(BRASS, 0.8), rx=40)
    c.rect(66, 286, 588, 348, shade(BRASS, 0.7), rx=28, line=3)
    return c


LOCK_X = (-190, 0, 190)
LOCK_Y = 40


def door_panel(colour):
    c = Pic(170, 210)
    c.rect(8, 8, 154, 194, shade(WOOD, 0.4), rx=18)
    c.rect(20, 20, 130, 170, c.two_tone(colour, 0.75), rx=12, line=3)
    highlight(c, 52, 46, 18, 8, -25, 0.6)
    kit.emblem(c, colour, 85, 105, 28, line=3)
    return c


# --- close-up "BigFlowerQuest" --------------------------------------------------------------

FLOWERS = ((-165, 190), (165, 190), (-165, -150), (165, -150))
PETAL_R = 92
PETALS = 8


def flower_quest_background():
    w, h = 720, 1000
    c = Pic(w, h)
    c.rect(0, 0, w, h, POND, line=0)
    for x, y, r in ((80, 120, 40), (600, 90, 50), (360, 520, 60), (90, 880, 44), (640, 900, 40)):
        ripple(c, x, y, r)
    # The giant flower's own leaves fill the ground between the four flower heads.
    for (fx, fy), turn in zip(FLOWERS, (-30, 30, -150, 150)):
        x, y = fx + 360, svg_y(fy)
        with c.group(f"rotate({turn} {x} {y})"):
            c.ellipse(x, y - 70, 120, 150, c.two_tone(GRASS, 0.6))
            c.path(f"M {x} {y + 60} L {x} {y - 200}", stroke=shade(GRASS, 0.7), line=3)
    return c


def petal(colour):
    c = Pic(70, 110)
    c.ellipse(35, 55, 30, 50, c.two_tone(colour, 0.7), line=LINE)
    c.path("M 35 90 Q 30 55 35 18", stroke=shade(colour, 0.8), line=2.5)
    return c


def flower_centre(colour):
    c = Pic(110, 110)
    c.circle(55, 55, 48, c.two_tone(colour, 0.7), line=LINE)
    kit.emblem(c, colour, 55, 55, 20, line=3)
    return c


# --- all of it -----------------------------------------------------------------------------


def mushrooms_pic():
    """The three mushrooms beside the house's door, from the left purple, red, yellow."""
    c = Pic(300, 200)
    for i, colour in enumerate(MUSHROOMS):
        shadow(c, 50 + i * 100, 192, 40, 6)
        mushroom(c, 50 + i * 100, 190, 90, colour)
    return c


PICTURES = {
    # room 7
    "Room7_Background": room_background,
    "Room7_PondFront": pond_front,
    "Room7_Fence1": lambda: fence("nailed"),
    "Room7_Fence2": lambda: fence("loose"),
    "Room7_Fence3": lambda: fence("taken"),
    "Room7_MushRoom": lambda: mush_room(False),
    "Room7_MushRoomOpen": lambda: mush_room(True),
    "Room7_BridgeFukidashi": lambda: kit.bubble_picture(130, 120, "right", items.draw_wooden_board,
                                                         0.8),
    "Room7_Flower1": lambda: flower(False),
    "Room7_Flower2": lambda: flower(True),
    "Room7_Bridge1": lambda: bridge(False),
    "Room7_Bridge2": lambda: bridge(True),
    "Room7_FrogPond1": lambda: giant_frog(False),
    "Room7_FrogPond2": lambda: giant_frog(True),
    "Room7_FrogPondTongue": tongue,
    "Room7_Seed": lambda: kit.item_picture(items.draw_star_ball, 72),
    "Room7_Frog1": lambda: frog_pic(150),
    "Room7_Frog2": lambda: kit.item_picture(items.draw_child_frog, 78, shadow_under=LYING),
    "Room7_Raccoon1": lambda: raccoon_pic(False),
    "Room7_Raccoon2": lambda: raccoon_pic(True),
    "Room7_Bubble": bubbles,
    "Room7_Lithograph": lambda: kit.item_picture(items.draw_lithograph, 84, shadow_under=LYING),
    "Room7_Shine": lambda: kit.corner_shine(110, 100),
    # close-up "Fence"
    "DetailFence_Background": lambda: meadow_closeup(760),
    "DetailFence_Fence": fence_back,
    "DetailFence_Board1": fence_board,
    "DetailFence_Board2": fence_board_loose,
    "DetailFence_RedBall": lambda: kit.item_picture(items.draw_red_ball, 130),
    "DetailFence_Shine": lambda: kit.corner_shine(200, 300),
    "DetailFence_StoneFukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_sharp_stone, 0.95),
    "DetailFence_NetFukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_butterfly_net, 0.95),
    # close-up "Frog"
    "DetailFrog_Background": frog_closeup,
    "DetailFrog_Frog": lambda: frog_pic(380),
    "DetailFrog_Child": lambda: kit.item_picture(items.draw_child_frog, 170, shadow_under=LYING),
    "DetailFrog_Fukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_child_frog, 0.95),
    "DetailFrog_MusicalNoteOne": lambda: song(True),
    "DetailFrog_MusicalNoteTwo": lambda: song(False),
    # close-up "MushRoomDoor"
    "DetailMushRoomDoor_Background": mush_wall,
    "DetailMushRoomDoor_DoorWay": doorway,
    "DetailMushRoomDoor_DoorClose": door_closed,
    "DetailMushRoomDoor_RedBall":
        lambda: kit.item_picture(items.draw_red_ball, 120, shadow_under=LYING),
    "DetailMushRoomDoor_Shine": lambda: kit.corner_shine(170, 160),
    "DetailMushRoomDoor_Mushrooms": mushrooms_pic,
    # close-up "MushRoomDoorQuest"
    "DetailMushRoomDoorQuest_Background": door_quest_background,
    **{f"DetailMushRoomDoorQuest_Panel{v + 1}": (lambda col=col: door_panel(col))
       for v, col in enumerate(DOOR_COLOURS)},
    # close-up "BigFlowerQuest"
    "DetailBigFlowerQuest_Background": flower_quest_background,
    "DetailBigFlowerQuest_PanelBase": lambda: petal(PETAL_BASE),
    **{f"DetailBigFlowerQuest_Panel{n + 1}": (lambda col=col: petal(col))
       for n, col in enumerate(FLOWER_COLOURS)},
    **{f"DetailBigFlowerQuest_Center{n + 1}": (lambda col=col: flower_centre(col))
       for n, col in enumerate(FLOWER_COLOURS)},
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE


def shine(name, sprite, pos=None, **kw):
    return node(name, sprite, pos, template=SHINE, **kw)


ROOM7 = node("Room7", components=["Room7Controller"], children=[
    node("Background", "Room7_Background"),
    node("Fence1", "Room7_Fence1", (-200, 140)),
    node("Fence2", "Room7_Fence2", (-200, 140), active=False),
    node("FenceCollider", pos=(-200, 140), hit=(300, 190)),
    node("MushRoom", "Room7_MushRoom", (250, 250), hit=(200, 290)),
    node("Flower2", "Room7_Flower2", (FLOWER_X, FLOWER_Y), active=False),
    node("Bridge1", "Room7_Bridge1", (-40, -15), hit=(200, 80)),
    node("Bridge2", "Room7_Bridge2", (-40, -15), active=False),
    node("BridgeFukidashi", "Room7_BridgeFukidashi", (-70, 75), active=False),
    node("FrogPond", pos=FROG_POND, children=[
        node("FrogPond1", "Room7_FrogPond1", FROG_LURKING, hit=(220, 170)),
        node("FrogPond2", "Room7_FrogPond2", active=False),
        node("FrogPondTongue", "Room7_FrogPondTongue", (0, MOUTH[1] - FROG_POND[1]),
             scale=(1, 0))]),
    node("PondFront", "Room7_PondFront", (0, (CUT - 500) / 2)),
    node("SeedSpace", pos=SEED_SPACE, scale=100, children=[
        node("Seed", "Room7_Seed", SEED_AT_FLOWER, scale=0.01, hit=(90, 90), children=[
            shine("SeedShine", "Room7_Shine", active=False)])]),
    node("Flower1", "Room7_Flower1", (FLOWER_X, FLOWER_Y), hit=(190, 220)),
    node("Raccoon1", "Room7_Raccoon1", (245, -300), hit=(170, 190), active=False),
    node("Raccoon2", "Room7_Raccoon2", (245, -300), active=False, children=[
        node("Bubble", "Room7_Bubble", (-20, -70))]),
    shine("RaccoonShine", "Room7_Shine", (150, -395), hit=(100, 90), active=False, children=[
        node("Lithograph", "Room7_Lithograph")]),
    node("Frog1", "Room7_Frog1", (-245, -215), hit=(150, 140)),
    node("Frog2", "Room7_Frog2", (-150, -265), active=False)])

DETAIL_FENCE = kit.close_up("Detail_Fence", "DetailFenceController", "DetailFence_Background", [
    node("Fence", "DetailFence_Fence", (0, 0)),
    node("Board1", "DetailFence_Board1", (0, FENCE_DIGITS_Y), hit=(640, 130)),
    node("Board2", "DetailFence_Board2", LOOSE_POS, hit=True, active=False, children=[
        shine("Board2Shine", "DetailFence_Shine", (-50, -30))]),
    node("RedBall", "DetailFence_RedBall", (-200, -370), hit=(130, 130)),
    node("StoneFukidashi", "DetailFence_StoneFukidashi", (-120, 200), active=False),
    node("NetFukidashi", "DetailFence_NetFukidashi", (-80, -240), active=False)])

DETAIL_FROG = kit.close_up("Detail_Frog", "DetailFrogController", "DetailFrog_Background", [
    node("Frog", "DetailFrog_Frog", (-40, -130), hit=(340, 320)),
    node("Child", "DetailFrog_Child", (210, -220), active=False),
    node("FrogFukidashi", "DetailFrog_Fukidashi", (160, 150)),
    node("MusicalNoteOne", "DetailFrog_MusicalNoteOne", (-10, 220), active=False),
    node("MusicalNoteTwo", "DetailFrog_MusicalNoteTwo", (-10, 220), active=False)])

DETAIL_MUSH_ROOM_DOOR = kit.close_up(
    "Detail_MushRoomDoor", "DetailMushRoomDoorController", "DetailMushRoomDoor_Background", [
        node("DoorWay", "DetailMushRoomDoor_DoorWay", (-90, -70)),
        shine("RedBall", "DetailMushRoomDoor_Shine", (-90, -210), hit=(150, 140), active=False,
              children=[node("Ball", "DetailMushRoomDoor_RedBall")]),
        node("DoorClose", "DetailMushRoomDoor_DoorClose", (-90, -70), hit=(DOOR_W, DOOR_H)),
        node("Mushrooms", "DetailMushRoomDoor_Mushrooms", (195, -280))])

DETAIL_MUSH_ROOM_DOOR_QUEST = kit.close_up(
    "Detail_MushRoomDoorQuest", "DetailMushRoomDoorQuestController",
    "DetailMushRoomDoorQuest_Background", [
        *[node(f"Panel{i + 1}", "DetailMushRoomDoorQuest_Panel1", (x, LOCK_Y), hit=(170, 210))
          for i, x in enumerate(LOCK_X)],
        node(template=kit.OK_BUTTON, pos=(0, -300))])


def petal_nodes(n):
    out = []
    for k in range(PETALS):
        a = math.radians(k * 360 / PETALS)
        out.append(node(f"Panel{n}_{k + 1}", "DetailBigFlowerQuest_PanelBase",
                        (round(PETAL_R * math.sin(a), 1), round(PETAL_R * math.cos(a), 1)),
                        rot=[0, 0, -k * 360 / PETALS]))
    return out


DETAIL_BIG_FLOWER_QUEST = kit.close_up(
    "Detail_BigFlowerQuest", "DetailBigFlowerQuestController",
    "DetailBigFlowerQuest_Background", [
        *[node(f"Flower{n + 1}", pos=pos, children=[
            *petal_nodes(n + 1),
            # A tap anywhere on the flower, petals too, colours one more petal.
            node(f"Center{n + 1}", f"DetailBigFlowerQuest_Center{n + 1}",
                 hit=(2 * (PETAL_R + 50), 2 * (PETAL_R + 50)))])
          for n, pos in enumerate(FLOWERS)],
        node(template=kit.OK_BUTTON, pos=(0, -390))])

TEMPLATES = {
    "Prefabs/Room7/Room7": ROOM7,
    "Prefabs/Room7/Detail_Fence": DETAIL_FENCE,
    "Prefabs/Room7/Detail_Frog": DETAIL_FROG,
    "Prefabs/Room7/Detail_MushRoomDoor": DETAIL_MUSH_ROOM_DOOR,
    "Prefabs/Room7/Detail_MushRoomDoorQuest": DETAIL_MUSH_ROOM_DOOR_QUEST,
    "Prefabs/Room7/Detail_BigFlowerQuest": DETAIL_BIG_FLOWER_QUEST,
}


def outputs():
    return kit.room_files(TEXTURE, PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

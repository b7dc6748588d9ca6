#!/usr/bin/env python3
"""Star Isle room 10 pictures: the ruins, and the close-ups of the door, the ivy, the barrel's
lock and the pillar.

Writes assets/Images/Room_Texture6/ pictures named Room10_*, DetailDoor_*, DetailIvy_*,
DetailBarrelQuest_* and DetailPillar_* (room 11 shares the folder and writes its own), each
drawn at the size it is shown, and the templates under assets/templates/Prefabs/Room10 from the
object lists at the end: positions live there only.

    python3 tools/art/room10.py                  # rewrite the SVGs and the templates
    python3 tools/art/room10.py --out DIR        # write under another folder instead

The barrel's six panels carry the crab's chevron (room1_room12.chevron, the same drawing), a
"<" at rotation 0; the crab's face on the beach shows them turned as the answer wants. The
pillar's plates are the lithograph's four moons (crescent, half, gibbous, full), each holding
an animal of kit.ANIMAL_PICTURES over a letter: O over animal 5, P over 6, E over 3, N over 4. The
plates start out of order (pictures 1..4 are E, N, O, P) and read OPEN once arranged. Items
that lie about here (cheese, mainspring, gear, barrel, lithograph) are the bag's own drawings.
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  the item drawings
import kit  # noqa: E402  the canvas, palette, scenery, buttons and animals
import room1_room12  # noqa: E402  the crab's chevron, which the barrel's panels carry
from kit import (  # noqa: E402
    BRASS,
    CAVE,
    FOLIAGE,
    GRASS,
    LINE,
    OUTLINE,
    ROCK,
    SKY,
    STEEL,
    WHITE,
    WOOD,
    Pic,
    highlight,
    lighten,
    shade,
    shadow,
    vgrad,
)

W, H = 720, 1000

STONE = "#c9b79c"  # the ruins' sandstone
STONE_DARK = shade(STONE, 0.7)
MOSS = "#7a9e4e"
IVY = "#4f772d"
DOOR_WOOD = "#7f5539"
MOUSE_FUR = kit.MOUSE_FUR
PINK = "#ffafcc"
MOON_LIT = "#f6e7b0"

# The great door in room coordinates (origin at the room's centre, y up): the doorway's centre,
# its width and height; each leaf is half the doorway. DOOR_SCALE stretches the leaves' slide:
# the leaves move to (-60, 0) and (60, 0) in a group scaled by it, so they end behind the jambs.
DOOR_X, DOOR_Y, DOOR_W, DOOR_H = 40, 110, 220, 330
LEAF_W = DOOR_W // 2
DOOR_SCALE = LEAF_W / 40
LEAF_CLOSED = LEAF_W / 2 / DOOR_SCALE  # a leaf's centre, closed, in the group's units
JAMB_W = 124
GROUND_Y = -60  # where the ruins' wall meets the ground

# The barrel lock: panel n at (PANEL_X[(n-1) % 3], PANEL_Y[(n-1) // 3]).
PANEL_X = (-200, 0, 200)
PANEL_Y = (120, -90)
PANEL_SIZE = 170

# The pillar's plates (their resting places are the script's panelPosition) and the tablet.
PLATE_POS = ((-111, 132), (117, 132), (-111, -96), (117, -96))
PLATE_SIZE = 214
TABLET_POS = (3, 18)
TABLET_SIZE = 480
# Picture n (1..4): its letter, moon phase and animal. Positions 1..4 start with pictures
# 1..4, so the plates first read "E N / O P"; arranged they read "O P / E N".
# The animals are the treasure box's answer, read along its arrows: O, P, E, N.
OPEN = dict(zip("OPEN", kit.answer("TreasureBoxQuest")))
PLATES = {1: ("E", 0.75, OPEN["E"]), 2: ("N", 1.0, OPEN["N"]), 3: ("O", 0.25, OPEN["O"]),
          4: ("P", 0.5, OPEN["P"])}


def room_xy(x, y, w=W, h=H):
    """Room coordinates (y up, origin at the centre) to a full-size picture's."""
    return x + w / 2, h / 2 - y


# --- shared pieces -------------------------------------------------------------------------


def stone_blocks(c, x0, y0, x1, y1, bh=56, bw=112, tone=STONE, seed=0):
    """A wall of sandstone blocks filling the rectangle, rows offset by half a block."""
    c.rect(x0, y0, x1 - x0, y1 - y0, tone, line=0)
    row = 0
    y = y0
    while y < y1:
        off = (bw / 2) * (row % 2)
        x = x0 - off
        while x < x1:
            k = ((int(x) * 7 + row * 13 + seed) % 5) / 40
            w = min(bw, x1 - max(x, x0))
            xa = max(x, x0)
            hh = min(bh, y1 - y)
            c.rect(xa + 2, y + 2, w - 4, hh - 4, c.two_tone(shade(tone, 0.96 - k), 0.8),
                   rx=6, line=2.5, stroke=shade(tone, 0.55))
            x += bw
        y += bh
        row += 1


def moss(c, x, y, r):
    for dx, dy, rr in ((0, 0, 1), (-0.8, 0.3, 0.7), (0.8, 0.35, 0.6)):
        c.circle(x + dx * r, y + dy * r, r * rr, c.two_tone(MOSS, 0.6), line=2.5)


def ivy_leaf(c, x, y, s, turn, tone=IVY):
    with c.group(f"translate({kit._num(x)} {kit._num(y)}) rotate({turn}) "
                 f"scale({kit._num(s)})"):
        c.path("M 0 12 C -14 6 -16 -8 -8 -14 C -4 -8 0 -16 0 -20 C 0 -16 4 -8 8 -14 "
               "C 16 -8 14 6 0 12 Z", c.two_tone(tone, 0.6), line=2.5 / s)
        c.path("M 0 10 L 0 -12", stroke=shade(tone, 0.7), line=1.5 / s)


def ivy_bush(c, cx, cy, rw, rh, n=60, seed=3):
    """A dense mound of ivy leaves centred at (cx, cy)."""
    c.ellipse(cx, cy + rh * 0.1, rw, rh, shade(FOLIAGE, 0.85), line=LINE)
    for i in range(n):
        a = (i * 137.5 + seed * 11) % 360
        d = math.sqrt(((i * 7 + seed) % n) / n)
        x = cx + rw * 0.9 * d * math.cos(math.radians(a))
        y = cy + rh * 0.85 * d * math.sin(math.radians(a))
        tone = IVY if i % 3 else lighten(IVY, 0.15)
        ivy_leaf(c, x, y, 1.0 + (i % 4) * 0.22, (i * 47) % 360, tone)


def moon(c, x, y, r, phase, line=LINE):
    """A moon lit from the right (items.carved_moon's shape at any size): 0.25 a crescent,
    0.5 a half, 0.75 gibbous, 1 full; the unlit part stays as carved stone."""
    c.circle(x, y, r, shade(STONE, 0.8), line=line)
    if phase >= 1:
        c.circle(x, y, r, MOON_LIT, line=line)
        return
    if phase == 0.5:
        terminator = f"L {x} {y - r}"
    else:
        rx = kit._num(abs(1 - 2 * phase) * r)
        terminator = f"A {rx} {r} 0 0 {1 if phase > 0.5 else 0} {x} {y - r}"
    c.path(f"M {x} {y - r} A {r} {r} 0 0 1 {x} {y + r} {terminator} Z", MOON_LIT, line=line)


def letter(c, ch, cx, top, bottom, width=10):
    """A carved capital O, P, E or N, centred on cx."""
    k = dict(line=width, stroke=OUTLINE)
    h = bottom - top
    half = h * 0.34
    mid = (top + bottom) / 2
    if ch == "O":
        c.ellipse(cx, mid, half, h / 2, **k)
    elif ch == "P":
        x = cx - half * 0.8
        c.path(f"M {x} {bottom} L {x} {top} L {cx} {top} C {cx + half * 1.4} {top} "
               f"{cx + half * 1.4} {mid + 2} {cx} {mid + 2} L {x} {mid + 2}", **k)
    elif ch == "E":
        x = cx - half * 0.8
        c.path(f"M {cx + half} {top} L {x} {top} L {x} {bottom} L {cx + half} {bottom} "
               f"M {x} {mid} L {cx + half * 0.6} {mid}", **k)
    elif ch == "N":
        c.polyline([(cx - half, bottom), (cx - half, top), (cx + half, bottom),
                    (cx + half, top)], **k)


def down_marker():
    """The path marker back to room 6: the pale chevron of a way on, pointing down."""
    c = Pic(140, 88)
    with c.group("translate(0 88) scale(1 -1)"):
        kit.up_arrow(c)
    return c


# --- room 10 -------------------------------------------------------------------------------


def room_background():
    c = Pic(W, H)
    wall_top = H / 2 - 330
    ground = H / 2 - GROUND_Y
    c.rect(0, 0, W, wall_top + 40, vgrad(c, [(0, "#a9d6fb"), (1, lighten(SKY, 0.4))], "sky10"),
           line=0)
    # Far hills and the broken top of the wall.
    c.path(f"M 0 {wall_top - 30} Q 160 {wall_top - 90} 330 {wall_top - 40} "
           f"Q 520 {wall_top - 100} 720 {wall_top - 50} L 720 {wall_top + 40} L 0 "
           f"{wall_top + 40} Z", c.two_tone(GRASS, 0.7), line=3)
    stone_blocks(c, 0, wall_top, W, ground, seed=1)
    c.path(f"M 0 {wall_top} L 90 {wall_top} L 110 {wall_top - 28} L 220 {wall_top - 28} "
           f"L 230 {wall_top} L 480 {wall_top} L 500 {wall_top - 56} L 610 {wall_top - 56} "
           f"L 620 {wall_top - 28} L 720 {wall_top - 28}", stroke=shade(STONE, 0.55), line=LINE)
    for x in (130, 170, 520, 560, 600):
        c.rect(x - 18, wall_top - 28 - (28 if x > 500 else 0), 36, 30, STONE, line=2.5,
               stroke=shade(STONE, 0.55))
    # The doorway: dark inside, a glimpse of the inner hall's floor.
    dx, dy = room_xy(DOOR_X - DOOR_W / 2, DOOR_Y + DOOR_H / 2)
    c.rect(dx, dy, DOOR_W, DOOR_H, CAVE, line=0)
    c.path(f"M {dx} {dy + DOOR_H} L {dx + 40} {dy + DOOR_H - 60} L {dx + DOOR_W - 40} "
           f"{dy + DOOR_H - 60} L {dx + DOOR_W} {dy + DOOR_H} Z", shade(STONE, 0.45), line=0)
    c.circle(dx + DOOR_W / 2, dy + 120, 60, c.glow("#ffe8a3", 0.35), line=0)
    # The ground: packed earth, flagstones and grass.
    c.rect(0, ground, W, H - ground, c.two_tone("#b08968", 0.7), line=0)
    c.path(f"M 0 {ground} L {W} {ground}", line=LINE)
    for i, (x, y, w, h) in enumerate(((250, 600, 150, 60), (420, 640, 170, 70),
                                      (280, 720, 190, 80), (230, 840, 230, 110),
                                      (480, 780, 150, 70))):
        c.rect(x, y, w, h, c.two_tone(lighten(ROCK, 0.25), 0.7), rx=14, line=3)
    for x, y in ((40, 600), (650, 620), (80, 900), (640, 930), (560, 980), (20, 760)):
        for j in range(5):
            a = math.radians(-120 + j * 15)
            c.path(f"M {x} {y} Q {x + 10 * math.cos(a)} {y - 10} {x + 26 * math.cos(a)} "
                   f"{y + 26 * math.sin(a)}", stroke=GRASS, line=4)
    moss(c, 30, ground - 6, 22)
    moss(c, 690, ground - 4, 18)
    return c


def door_frame():
    """The wall round the doorway: two jambs and a lintel, drawn over the door's leaves so
    that the leaves slide in behind the stone."""
    w, h = DOOR_W + 2 * JAMB_W, DOOR_H + 70
    c = Pic(w, h)
    for x in (0, JAMB_W + DOOR_W):
        stone_blocks(c, x, 60, x + JAMB_W, h, bh=62, bw=JAMB_W / 2, seed=x)
        c.rect(x + 2, 60, JAMB_W - 4, h - 62, line=LINE)
    c.rect(0, 4, w, 60, c.two_tone(lighten(STONE, 0.1), 0.7), rx=6)
    c.rect(JAMB_W - 16, 12, DOOR_W + 32, 44, c.two_tone(shade(STONE, 0.9), 0.7), rx=4, line=3)
    # Carved sun over the door.
    cx = w / 2
    c.circle(cx, 34, 14, BRASS, line=3)
    for i in range(8):
        a = math.radians(i * 45)
        c.line(cx + 18 * math.cos(a), 34 + 18 * math.sin(a) * 0.7, cx + 26 * math.cos(a),
               34 + 26 * math.sin(a) * 0.7, line=3, stroke=shade(BRASS, 0.7))
    c.rect(JAMB_W - 2, 60, DOOR_W + 4, h - 60, "none", line=LINE)
    return c


def door_leaf(side, w, h, slots=False):
    """One leaf of the great door: planks, iron bands, a ring; `side` -1 the left leaf. With
    `slots`, the close-up's two empty hollows (gear left, mainspring right) are drawn by their
    own nodes, so here only the bands make room for them."""
    c = Pic(w, h)
    c.rect(3, 3, w - 6, h - 6, c.two_tone(DOOR_WOOD, 0.82), line=LINE)
    n = 3 if w < 200 else 4
    for i in range(1, n):
        x = 3 + (w - 6) * i / n
        c.line(x, 6, x, h - 6, line=2.5, stroke=shade(DOOR_WOOD, 0.6))
    for y in (h * 0.16, h * 0.84):
        c.rect(3, y - h * 0.035, w - 6, h * 0.07, c.two_tone(STEEL, 0.55), line=3)
        for x in (w * 0.2, w * 0.5, w * 0.8):
            c.circle(x, y, max(3, w * 0.025), shade(STEEL, 0.6), line=2)
    ring_x = w - w * 0.16 if side < 0 else w * 0.16
    c.circle(ring_x, h * 0.55, max(8, w * 0.07), "none", line=max(5, w * 0.04), stroke=OUTLINE)
    c.circle(ring_x, h * 0.55, max(8, w * 0.07), "none", line=max(2.5, w * 0.02), stroke=STEEL)
    c.circle(ring_x, h * 0.55 - max(8, w * 0.07), max(4, w * 0.03), shade(STEEL, 0.7), line=2)
    return c


def room_pillar(placed=False):
    """The pillar at the left of the door, a square hole in its middle for a tablet;
    `placed`: the clean lithograph sits in it, its four plates showing."""
    c = Pic(130, 420)
    shadow(c, 65, 410, 62, 10)
    c.rect(6, 0, 118, 40, c.two_tone(lighten(STONE, 0.1), 0.7), rx=6)
    c.rect(18, 36, 94, 340, c.two_tone(STONE, 0.75), line=LINE)
    for x in (40, 65, 90):
        c.line(x, 44, x, 368, line=2.5, stroke=shade(STONE, 0.7))
    c.rect(6, 372, 118, 38, c.two_tone(lighten(STONE, 0.1), 0.7), rx=6)
    c.rect(34, 150, 62, 62, shade(STONE, 0.45), rx=4, line=3)
    c.rect(40, 158, 50, 50, shade(STONE, 0.3), rx=3, line=0)
    if placed:
        c.rect(36, 152, 58, 58, c.two_tone(ROCK, 0.85), rx=5, line=3)
        for x in (40, 66):
            for y in (156, 182):
                c.rect(x, y, 24, 24, lighten(ROCK, 0.3), rx=3, line=2)
                c.circle(x + 12, y + 10, 6, "#f8f3d4", line=1.5)
    moss(c, 26, 376, 12)
    return c


def room_barrel(open_=False):
    """The barrel in the ivy, seen from the room: its face turned to us; `open_`: its lock
    solved, the face stands open on the dark inside."""
    c = Pic(150, 160)
    shadow(c, 75, 150, 64, 10)
    c.item(items.draw_barrel, 75, 80, 150)
    if open_:
        c.rect(45, 58, 60, 44, c.two_tone(BRASS, 0.7), rx=6, line=3)
        c.rect(51, 64, 48, 32, shade(CAVE, 0.6), rx=4, line=2)
    return c


def room_ivy():
    c = Pic(260, 220)
    ivy_bush(c, 130, 120, 120, 90, n=70)
    return c


def mouse(w=170, h=150):
    """The mouse sitting by the door, tail curled round."""
    c = Pic(w, h)
    k = w / 170
    with c.group(f"scale({kit._num(k)})"):
        shadow(c, 86, 140, 62, 9)
        c.path("M 120 128 C 170 130 168 84 140 90 C 122 94 136 112 150 106", stroke=OUTLINE,
               line=9)
        c.path("M 120 128 C 170 130 168 84 140 90 C 122 94 136 112 150 106", stroke=PINK,
               line=4)
        body = "M 40 136 C 26 100 50 62 88 62 C 126 62 142 100 128 136 Z"
        c.path(body, c.two_tone(MOUSE_FUR, 0.7))
        c.ellipse(86, 112, 26, 22, lighten(MOUSE_FUR, 0.5), line=0)
        for x in (66, 104):
            c.ellipse(x, 136, 14, 7, PINK, line=2.5)
        kit.face_mouse(c, 86, 50, 1.0)
    return c


# --- close-up "Door" -----------------------------------------------------------------------

CLOSE_DOOR_W, CLOSE_DOOR_H = 520, 800
GEAR_SLOT = (-130, 40)
SPRING_SLOT = (130, 40)
SLOT_SIZE = 150


def door_closeup_background():
    c = Pic(W, H)
    stone_blocks(c, 0, 0, W, H, bh=90, bw=180, seed=4)
    x0, y0 = room_xy(-CLOSE_DOOR_W / 2 - 30, CLOSE_DOOR_H / 2 + 20)
    c.rect(x0, y0, CLOSE_DOOR_W + 60, CLOSE_DOOR_H + 80, c.two_tone(shade(STONE, 0.85), 0.8),
           rx=8, line=LINE)
    c.rect(0, H - 70, W, 70, c.two_tone("#b08968", 0.6), line=LINE)
    return c


def slot(kind):
    """An empty hollow in the door, the faint shape of the gear or the mainspring in it."""
    c = Pic(SLOT_SIZE, SLOT_SIZE)
    m = SLOT_SIZE / 2
    c.circle(m, m, m - 6, c.two_tone(shade(STEEL, 0.8), 0.5), line=LINE)
    c.circle(m, m, m - 22, shade(DOOR_WOOD, 0.35), line=3)
    draw = items.draw_gear if kind == "gear" else items.draw_mainspring
    c._body.append('  <g opacity="0.3">')  # the ghost of what the hollow waits for
    c.item(draw, m, m, SLOT_SIZE - 40)
    c._body.append("  </g>")
    return c


def slot_item(draw):
    c = Pic(SLOT_SIZE, SLOT_SIZE)
    m = SLOT_SIZE / 2
    c.circle(m, m, m - 6, c.two_tone(shade(STEEL, 0.8), 0.5), line=LINE)
    c.circle(m, m, m - 22, shade(DOOR_WOOD, 0.35), line=3)
    c.item(draw, m, m, SLOT_SIZE - 40)
    return c


# --- close-up "Ivy" ------------------------------------------------------------------------

BARREL_BOX = (360, 400)
FACE_Y = 30  # the face plate's centre above the barrel's centre


def ivy_closeup_background():
    c = Pic(W, H)
    stone_blocks(c, 0, 0, W, 620, bh=80, bw=160, seed=7)
    c.rect(0, 600, W, H - 600, c.two_tone("#b08968", 0.7), line=LINE)
    for x, y in ((80, 700), (620, 720), (120, 940), (600, 960), (360, 980)):
        for j in range(6):
            a = math.radians(-130 + j * 16)
            c.path(f"M {x} {y} Q {x + 12 * math.cos(a)} {y - 14} {x + 34 * math.cos(a)} "
                   f"{y + 34 * math.sin(a)}", stroke=GRASS, line=5)
    ivy_bush(c, 80, 600, 140, 120, n=40, seed=9)
    ivy_bush(c, 650, 620, 130, 110, n=40, seed=5)
    return c


def face_plate(c, cx, cy, w, h, hole=False):
    """The barrel's face: a brass-rimmed plate with the six chevron panels, or (hole) the
    dark opening once the lock is solved."""
    c.rect(cx - w / 2, cy - h / 2, w, h, c.two_tone(BRASS, 0.7), rx=14)
    if hole:
        c.rect(cx - w / 2 + 12, cy - h / 2 + 12, w - 24, h - 24, shade(CAVE, 0.6), rx=10,
               line=3)
        c.ellipse(cx, cy + h / 2 - 30, w / 2 - 30, 14, shade(CAVE, 0.3), line=0)
        return
    c.rect(cx - w / 2 + 10, cy - h / 2 + 10, w - 20, h - 20, shade(WOOD, 0.7), rx=10, line=3)
    step = (w - 24) / 3
    for row in range(2):
        for col in range(3):
            x = cx - w / 2 + 12 + step * (col + 0.5)
            y = cy - h / 2 + 12 + (h - 24) / 2 * (row + 0.5)
            c.rect(x - step * 0.42, y - step * 0.42, step * 0.84, step * 0.84,
                   lighten(ROCK, 0.3), rx=6, line=2.5)
            room1_room12.chevron(c, x, y, 0, arm=step * 0.2, width=step * 0.1)


def big_barrel():
    w, h = BARREL_BOX
    c = Pic(w, h)
    shadow(c, w / 2, h - 14, w * 0.44, 16)
    c.item(items.draw_barrel, w / 2, h / 2 - 6, h * 1.08)
    face_plate(c, w / 2, h / 2 - FACE_Y, 200, 150)
    return c


def barrel_hole():
    c = Pic(200, 150)
    face_plate(c, 100, 75, 200, 150, hole=True)
    return c


def ivy_cover():
    c = Pic(520, 500)
    ivy_bush(c, 260, 236, 236, 200, n=150, seed=2)
    # Stems hanging over the top.
    for x in (120, 250, 390):
        c.path(f"M {x} 20 Q {x - 30} 120 {x + 10} 220", stroke=shade(IVY, 0.7), line=6)
    return c


# --- close-up "BarrelQuest" ----------------------------------------------------------------


def barrel_face_background():
    """The barrel's face up close: staves, two iron hoops, the brass plate of the lock."""
    c = Pic(W, H)
    staves = 6
    for i in range(staves):
        x = i * W / staves
        c.rect(x, -10, W / staves, H + 20, c.two_tone(shade(WOOD, 0.92 if i % 2 else 1), 0.86),
               line=3)
    for y in (90, 880):
        c.rect(-10, y, W + 20, 60, c.two_tone("#6d6875", 0.55), line=LINE)
        for x in range(40, W, 120):
            c.circle(x, y + 30, 7, shade("#6d6875", 0.6), line=2)
    x0, y0 = room_xy(-330, 260)
    c.rect(x0, y0, 660, 520, c.two_tone(BRASS, 0.8), rx=30, line=LINE)
    c.rect(x0 + 20, y0 + 20, 620, 480, shade(WOOD, 0.7), rx=20, line=3)
    return c


def barrel_panel_frame():
    """A panel's tile: it stays put, so its shadow and shade keep falling down and right."""
    c = Pic(PANEL_SIZE, PANEL_SIZE)
    s = PANEL_SIZE
    c.rect(10, 12, s - 14, s - 14, OUTLINE, rx=18, line=0, opacity=0.3)
    c.rect(7, 7, s - 14, s - 14, c.two_tone(lighten(ROCK, 0.3), 0.8), rx=18)
    return c


def barrel_panel():
    """The chevron on a panel's tile, about the tile's centre: the part that turns."""
    c = Pic(PANEL_SIZE, PANEL_SIZE)
    s = PANEL_SIZE
    room1_room12.chevron(c, s / 2, s / 2, 0, arm=s * 0.24, width=s * 0.11)
    return c


# --- close-up "Pillar" ---------------------------------------------------------------------


def pillar_closeup_background():
    c = Pic(W, H)
    stone_blocks(c, 0, 0, W, H, bh=100, bw=200, tone=shade(STONE, 0.9), seed=11)
    # The pillar itself, filling the middle.
    c.rect(80, -10, 560, H + 20, c.two_tone(STONE, 0.85), line=LINE)
    for x in (150, 570):
        c.line(x, 0, x, H, line=3, stroke=shade(STONE, 0.7))
    c.rect(60, 0, 600, 70, c.two_tone(lighten(STONE, 0.1), 0.7), line=LINE)
    c.rect(60, H - 70, 600, 70, c.two_tone(lighten(STONE, 0.1), 0.7), line=LINE)
    moss(c, 100, H - 80, 26)
    moss(c, 640, 90, 20)
    return c


def pillar_hole():
    s = TABLET_SIZE + 20
    c = Pic(s, s)
    c.rect(4, 4, s - 8, s - 8, shade(STONE, 0.55), rx=10, line=LINE)
    c.rect(24, 24, s - 48, s - 48, shade(STONE, 0.35), rx=8, line=0)
    c.path(f"M 24 {s - 24} L 24 24 L {s - 24} 24", stroke=shade(STONE, 0.25), line=10)
    return c


def tablet():
    s = TABLET_SIZE
    c = Pic(s, s)
    c.rect(6, 6, s - 12, s - 12, c.two_tone(ROCK, 0.85), rx=24)
    c.rect(20, 20, s - 40, s - 40, lighten(ROCK, 0.2), rx=14, line=3)
    return c


def plate(picture):
    """Plate picture n: its moon holding its animal, over its letter."""
    ch, phase, beast = PLATES[picture]
    s = PLATE_SIZE
    c = Pic(s, s)
    c.rect(5, 5, s - 10, s - 10, c.two_tone(lighten(ROCK, 0.3), 0.85), rx=14)
    moon(c, s / 2, 82, 66, phase)
    kit.animal(c, beast, s / 2, 82, 96)
    letter(c, ch, s / 2, 160, 200, width=11)
    return c


# --- all of it -----------------------------------------------------------------------------

PICTURES = {
    # room 10
    "Room10_Background": room_background,
    "Room10_DoorFrame": door_frame,
    "Room10_DoorLeft": lambda: door_leaf(-1, LEAF_W, DOOR_H),
    "Room10_DoorRight": lambda: door_leaf(1, LEAF_W, DOOR_H),
    "Room10_Pillar": room_pillar,
    "Room10_PillarPlate": lambda: room_pillar(True),
    "Room10_Barrel": room_barrel,
    "Room10_BarrelOpen": lambda: room_barrel(True),
    "Room10_Ivy": room_ivy,
    "Room10_Mouse": mouse,
    "Room10_Fukidashi_Mouse": lambda: kit.bubble_picture(150, 140, "left", items.draw_cheese, 0.8),
    "Room10_Spring": lambda: kit.item_picture(items.draw_mainspring, 70),
    "Room10_Shine": lambda: kit.corner_shine(110, 100),
    "Room10_Arrow": down_marker,
    # close-up "Door"
    "DetailDoor_Background": door_closeup_background,
    "DetailDoor_DoorLeft": lambda: door_leaf(-1, CLOSE_DOOR_W // 2, CLOSE_DOOR_H),
    "DetailDoor_DoorRight": lambda: door_leaf(1, CLOSE_DOOR_W // 2, CLOSE_DOOR_H),
    "DetailDoor_GearSlot": lambda: slot("gear"),
    "DetailDoor_SpringSlot": lambda: slot("spring"),
    "DetailDoor_Gear": lambda: slot_item(items.draw_gear),
    "DetailDoor_Spring": lambda: slot_item(items.draw_mainspring),
    # close-up "Ivy"
    "DetailIvy_Background": ivy_closeup_background,
    "DetailIvy_Barrel": big_barrel,
    "DetailIvy_BarrelHole": barrel_hole,
    "DetailIvy_Ivy": ivy_cover,
    "DetailIvy_Shine": lambda: kit.corner_shine(360, 380),
    "DetailIvy_StoneFukidashi":
        lambda: kit.bubble_picture(170, 160, "left", items.draw_sharp_stone, 0.95),
    # close-up "BarrelQuest"
    "DetailBarrelQuest_Background": barrel_face_background,
    "DetailBarrelQuest_PanelFrame": barrel_panel_frame,
    "DetailBarrelQuest_Panel": barrel_panel,
    # close-up "Pillar"
    "DetailPillar_Background": pillar_closeup_background,
    "DetailPillar_Hole": pillar_hole,
    "DetailPillar_Tablet": tablet,
    **{f"DetailPillar_Panel{n}": (lambda n=n: plate(n)) for n in PLATES},
}


# --- where things are: the templates ------------------------------------------------------

node = kit.node
SHINE = kit.SHINE

ROOM10 = node("Room10", components=["Room10Controller"], children=[
    node("Background", "Room10_Background"),
    node("DoorOpenCollider", pos=(DOOR_X, DOOR_Y), hit=(DOOR_W, DOOR_H), active=False),
    node("Doors", pos=(DOOR_X, DOOR_Y), scale=DOOR_SCALE, children=[
        node("DoorLeft", "Room10_DoorLeft", (-LEAF_CLOSED, 0), scale=1 / DOOR_SCALE),
        node("DoorRight", "Room10_DoorRight", (LEAF_CLOSED, 0), scale=1 / DOOR_SCALE)]),
    node("DoorFrame", "Room10_DoorFrame", (DOOR_X, DOOR_Y + 35)),
    node("DoorCloseCollider", pos=(DOOR_X, DOOR_Y), hit=(DOOR_W, DOOR_H)),
    node("PillarCollider", "Room10_Pillar", (-265, 80), hit=(130, 420)),
    node("Barrel", "Room10_Barrel", (-225, -150), hit=(250, 160)),
    # While it grows, the whole bush opens the close-up (the barrel's own area is smaller).
    node("Ivy", "Room10_Ivy", (-225, -180), hit=True),
    node("Mouse", "Room10_Mouse", (215, -215), hit=(170, 150)),
    node("MouseFukidashi", "Room10_Fukidashi_Mouse", (130, -70)),
    node("MouseShine", "Room10_Shine", (215, -330), template=SHINE, hit=(110, 100),
         active=False, children=[node("Spring", "Room10_Spring")]),
    node("Arrow", "Room10_Arrow", (0, -440), hit=True)])

DETAIL_DOOR = kit.close_up("Detail_Door", "DetailDoorController", "DetailDoor_Background", [
    node("DoorLeft", "DetailDoor_DoorLeft", (-CLOSE_DOOR_W / 4, 0)),
    node("DoorRight", "DetailDoor_DoorRight", (CLOSE_DOOR_W / 4, 0)),
    node("GearCollider", "DetailDoor_GearSlot", GEAR_SLOT, hit=True),
    node("Gear", "DetailDoor_Gear", GEAR_SLOT, active=False),
    node("SpringCollider", "DetailDoor_SpringSlot", SPRING_SLOT, hit=True),
    node("Spring", "DetailDoor_Spring", SPRING_SLOT, active=False)])

DETAIL_IVY = kit.close_up("Detail_Ivy", "DetailIvyController", "DetailIvy_Background", [
    node("Barrel", "DetailIvy_Barrel", (0, -40), hit=(300, 380), children=[
        node("BarrelCollider", pos=(0, FACE_Y), hit=(200, 150), active=False),
        node("BarrelHole", "DetailIvy_BarrelHole", (0, FACE_Y), active=False, children=[
            node("Shine", "DetailIvy_Shine", (0, -FACE_Y), template=SHINE)])]),
    node("Ivy", "DetailIvy_Ivy", (0, -130), hit=(480, 460)),
    node("StoneFukidashi", "DetailIvy_StoneFukidashi", (150, 190), active=False)])

DETAIL_BARREL_QUEST = kit.close_up(
    "Detail_BarrelQuest", "DetailBarrelQuestController", "DetailBarrelQuest_Background", [
        *[node(f"PanelFrame{n + 1}", "DetailBarrelQuest_PanelFrame",
               (PANEL_X[n % 3], PANEL_Y[n // 3])) for n in range(6)],
        *[node(f"Panel{n + 1}", "DetailBarrelQuest_Panel", (PANEL_X[n % 3], PANEL_Y[n // 3]),
               hit=(PANEL_SIZE - 14, PANEL_SIZE - 14)) for n in range(6)],
        node(template=kit.OK_BUTTON, pos=(0, -330))])

DETAIL_PILLAR = kit.close_up("Detail_Pillar", "DetailPillarController",
                             "DetailPillar_Background", [
    node("Hole", "DetailPillar_Hole", TABLET_POS),
    node("HoleCollider", pos=TABLET_POS, hit=(TABLET_SIZE, TABLET_SIZE)),
    node("StonePlate", active=False, children=[
        node("Tablet", "DetailPillar_Tablet", TABLET_POS),
        *[node(f"Panel{n + 1}", f"DetailPillar_Panel{n + 1}", (x, y, -4),
               hit=(PLATE_SIZE - 10, PLATE_SIZE - 10)) for n, (x, y) in enumerate(PLATE_POS)]])])

TEMPLATES = {
    "Prefabs/Room10/Room10": ROOM10,
    "Prefabs/Room10/Detail_Door": DETAIL_DOOR,
    "Prefabs/Room10/Detail_Ivy": DETAIL_IVY,
    "Prefabs/Room10/Detail_BarrelQuest": DETAIL_BARREL_QUEST,
    "Prefabs/Room10/Detail_Pillar": DETAIL_PILLAR,
}


def outputs():
    return kit.room_files("Room_Texture6", PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

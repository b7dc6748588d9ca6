#!/usr/bin/env python3
"""Star Isle pictures of the inside of the ruins (room 11) and its three close-ups.

    python3 tools/art/room11.py                 # rewrite the SVGs and the templates
    python3 tools/art/room11.py --preview DIR   # also PNG previews (rsvg-convert)

The pictures go into assets/Images/Room_Texture11 (Room11_*, DetailRightWallQuest_*,
DetailWallHole_*, DetailTreasureBoxQuest_* but the panels), and the treasure box's nine panel
pictures into assets/Images/Room_Texture6, the set the game swaps them from. Where each thing
stands is written once, in the templates at the end (room coordinates: origin at the centre,
y up).

The right wall's grid is three squares wide and five high; the lit blue crystal (item 28) shows
which to colour: its "5" (items.FIVE). The treasure box's panels show the nine animals of the
pillar's lithograph (kit.ANIMAL_PICTURES), joined by arrows in reading order.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import items  # noqa: E402  (the item drawings)
import kit  # noqa: E402
from kit import (  # noqa: E402
    BLUE, CAVE, GLOW, OUTLINE, ROCK, SAND, WHITE, WOOD, YELLOW, Pic, lighten, node, shade,
    sparkle)

PANEL_DIR = kit.IMAGES / "Room_Texture6"
W, H = 720, 1000  # the room area
STONE = "#b7a98f"  # the ruins' sandstone
MOSS = "#7d9a5a"

# The right wall's grid: square n (1..15) row by row from the top left.
CELL = 96
GRID_X = (-CELL, 0, CELL)
GRID_Y = (2 * CELL, CELL, 0, -CELL, -2 * CELL)
GRID_CENTRE = (0, -40)


def blocks(c, x0, y0, x1, y1, colour, row=64, col=120):
    """Sandstone blocks laid in courses between (x0, y0) and (x1, y1)."""
    c.rect(x0, y0, x1 - x0, y1 - y0, colour, line=0)
    y, course = y0, 0
    while y < y1:
        c.line(x0, y, x1, y, line=2.5, stroke=shade(colour, 0.72))
        x = x0 + (col / 2 if course % 2 else 0)
        while x < x1:
            c.line(x, y, x, min(y + row, y1), line=2.5, stroke=shade(colour, 0.72))
            x += col
        y += row
        course += 1


def background():
    """The hall of the ruins: block walls, a carved frieze, the floor, the doorway behind."""
    c = Pic(W, H)
    blocks(c, 0, 0, W, 680, STONE)
    c.rect(0, 0, W, 680, kit.vgrad(c, [(0, shade(STONE, 0.6)), (1, STONE)], "ruinsWall"), line=0,
           opacity=0.55)
    # A frieze of carved moons over the hall, as on the lithograph.
    c.rect(0, 80, W, 60, shade(STONE, 0.85), line=3)
    for i, phase in enumerate((0.25, 0.5, 0.75, 1.0, 0.75, 0.5, 0.25)):
        items.carved_moon(c, 60 + i * 100, 110, 18, phase, lighten(STONE, 0.3),
                          shade(STONE, 0.5))
    # Ivy trailing down from the roof.
    for x in (40, 330, 690):
        c.path(f"M {x} 0 Q {x + 20} 70 {x - 6} 150", stroke=shade(MOSS, 0.7), line=6)
        for k in range(4):
            c.ellipse(x + (8 if k % 2 else -8), 30 + k * 34, 12, 7, MOSS, line=2.5)
    # The floor, and the light of the doorway back to room 10.
    c.path("M 0 660 L 720 660 L 720 1000 L 0 1000 Z", c.two_tone(shade(SAND, 0.78), 0.6))
    for y in (740, 840, 950):
        c.line(0, y, W, y, line=2.5, stroke=shade(SAND, 0.6))
    c.path("M 250 1000 L 290 900 L 430 900 L 470 1000 Z", c.glow(GLOW, 0.5), line=0)
    c.line(0, 660, W, 660, line=4, stroke=OUTLINE)
    return c


def wall_section(opened, plate=False):
    """The left wall: a door-sized slab with a moon carved on it; opened, a dark hole, with
    the dirty lithograph standing in it while it is there (`plate`)."""
    c = Pic(230, 560)
    blocks(c, 0, 0, 230, 560, shade(STONE, 0.9), row=70, col=115)
    c.rect(0, 0, 230, 560, line=4)
    door = (45, 200, 140, 250)
    if opened:
        c.rect(*door, shade(CAVE, 0.6), rx=10, line=4)
        c.rect(door[0] + 10, door[1] + 10, door[2] - 20, 40, shade(CAVE, 0.4), line=0)
        if plate:
            c.item(items.draw_dirty_lithograph, 115, 380, 96)
    else:
        c.rect(*door, c.two_tone(STONE, 0.7), rx=10, line=3, stroke=shade(STONE, 0.55))
        items.carved_moon(c, 115, 300, 30, 0.5, lighten(STONE, 0.25), shade(STONE, 0.5))
        c.path("M 60 430 L 170 430", stroke=shade(STONE, 0.55), line=2)  # a worn seam
    return c


def right_wall(state="empty"):
    """The right wall, with a diamond-shaped hole at eye height and a faint grid below.
    `state` "crystal": the lit blue crystal sits in the hole; "open": the grid shows the
    crystal's 5 and a hole has opened above with the pepper in it; "taken": the pepper gone."""
    c = Pic(230, 560)
    blocks(c, 0, 0, 230, 560, shade(STONE, 0.9), row=70, col=115)
    c.rect(0, 0, 230, 560, line=4)
    c.polygon([(115, 190), (160, 260), (115, 330), (70, 260)], shade(CAVE, 0.5), line=4)
    c.polygon([(115, 206), (148, 260), (115, 314), (82, 260)], shade(CAVE, 0.3), line=0)
    if state != "empty":
        c.item(items.draw_blue_crystal_lit, 115, 260, 92)
    c.rect(40, 380, 150, 110, shade(STONE, 0.82), rx=6, line=3)  # the grid's frame, faint
    if state in ("open", "taken"):
        lit = kit.answer("RightWallQuest")
        for n, on in enumerate(lit):
            if on:
                x, y = 40 + 50 * (n % 3), 380 + 22 * (n // 3)
                c.rect(x + 3, y + 3, 44, 16, lighten(BLUE, 0.35), rx=3, line=0)
    for i in range(1, 3):
        c.line(40 + 50 * i, 380, 40 + 50 * i, 490, line=1.5, stroke=shade(STONE, 0.6))
    for i in range(1, 5):
        c.line(40, 380 + 22 * i, 190, 380 + 22 * i, line=1.5, stroke=shade(STONE, 0.6))
    if state in ("open", "taken"):
        c.rect(55, 60, 120, 96, shade(CAVE, 0.5), rx=10, line=4)
        c.rect(67, 72, 96, 72, shade(CAVE, 0.3), rx=6, line=0)
        if state == "open":
            c.item(items.draw_pepper, 115, 110, 76)
    return c


def treasure_box(opened):
    c = Pic(280, 230)
    kit.shadow(c, 140, 214, 126, 14)
    if not opened:
        kit.chest(c, 20, 20, 240, 190, lambda c, x, y: _panel_lock(c, x, y))
        return c
    # The lid thrown back, the inside dark; the star ball lies in it (a node of its own).
    c.path("M 30 20 L 250 20 L 236 82 L 44 82 Z", c.two_tone(lighten(WOOD, 0.12), 0.6))
    c.rect(20, 82, 240, 128, c.two_tone(WOOD, 0.74), rx=8)
    c.path("M 36 96 L 244 96 L 232 130 L 48 130 Z", shade(WOOD, 0.45), line=3)
    for x in (54, 206):
        c.rect(x, 82, 20, 128, c.two_tone("#c9a227", 0.6), line=3)
    return c


def _panel_lock(c, x, y):
    """The box's front: four small picture frames joined by arrows."""
    for i in range(4):
        px = x - 66 + i * 44
        c.rect(px - 16, y - 16, 32, 32, lighten(STONE, 0.2), rx=4, line=2.5)
        if i < 3:
            c.path(f"M {px + 18} {y} L {px + 26} {y}", line=2.5)


def star_ball():
    c = Pic(110, 110)
    c.item(items.draw_star_ball, 55, 55, 100)
    return c


def shine():
    return kit.corner_shine(120, 100)


# --- the right wall up close ----------------------------------------------------------------


def close_up_wall():
    c = Pic(W, H)
    blocks(c, 0, 0, W, H, shade(STONE, 0.92), row=90, col=160)
    c.rect(0, 0, W, H, kit.vgrad(c, [(0, shade(STONE, 0.7)), (1, STONE)], "wallNear"), line=0,
           opacity=0.5)
    return c


def dia_hole():
    c = Pic(200, 200)
    c.polygon([(100, 6), (194, 100), (100, 194), (6, 100)], shade(CAVE, 0.5), line=5)
    c.polygon([(100, 30), (170, 100), (100, 170), (30, 100)], shade(CAVE, 0.3), line=0)
    return c


def dia():
    """The blue crystal set in its hole, lit: its "5" shows which squares to colour."""
    c = Pic(200, 200)
    c.polygon([(100, 6), (194, 100), (100, 194), (6, 100)], shade(CAVE, 0.5), line=5)
    c.item(items.draw_blue_crystal_lit, 100, 100, 176)
    return c


def grid_base():
    """The grid's sunken frame with every square lit blue: the squares a player colours
    show through where their stone covers are gone."""
    side = 3 * CELL + 24, 5 * CELL + 24
    c = Pic(*side)
    c.rect(0, 0, *side, shade(STONE, 0.6), rx=14)
    for row in range(5):
        for col in range(3):
            x, y = 12 + col * CELL, 12 + row * CELL
            c.rect(x + 4, y + 4, CELL - 8, CELL - 8, lighten(BLUE, 0.35), rx=8, line=3)
            c.rect(x + 16, y + 14, CELL - 40, 12, WHITE, rx=5, line=0, opacity=0.45)
    return c


def square_cover():
    """A square's stone cover: shown while the square is not coloured."""
    c = Pic(CELL - 8, CELL - 8)
    c.rect(2, 2, CELL - 12, CELL - 12, c.two_tone(lighten(STONE, 0.1), 0.66), rx=8, line=3)
    c.circle((CELL - 8) / 2, (CELL - 8) / 2, 8, shade(STONE, 0.7), line=2)
    return c


# --- the wall hole up close -----------------------------------------------------------------


def close_up_hole(side):
    """Inside a wall of the ruins: a dark niche in the blocks."""
    c = Pic(W, H)
    blocks(c, 0, 0, W, H, shade(STONE, 0.92), row=90, col=160)
    c.rect(110, 220, 500, 560, shade(CAVE, 0.55), rx=30, line=5)
    c.rect(140, 620, 440, 130, shade(STONE, 0.6), rx=10, line=4)  # the niche's sill
    if side == "Right":
        for x, y in ((200, 300), (520, 320)):  # cracks where the grid wall gave way
            c.path(f"M {x} {y} l 20 30 l -14 24 l 16 30", stroke=shade(STONE, 0.5), line=3)
    return c


def hidden_door():
    """The niche's door: a sandstone slab with the half moon of the wall outside on it."""
    c = Pic(420, 480)
    c.rect(6, 6, 408, 468, c.two_tone(STONE, 0.72), rx=18, line=5)
    items.carved_moon(c, 210, 200, 80, 0.5, lighten(STONE, 0.25), shade(STONE, 0.5))
    c.path("M 60 380 L 360 380", stroke=shade(STONE, 0.55), line=3)
    c.circle(350, 250, 14, shade(STONE, 0.6), line=3)  # a worn grip
    return c


def item_picture(draw, size=220):
    def picture():
        c = Pic(size, size)
        kit.shadow(c, size / 2, size - 16, size * 0.36, 12)
        c.item(draw, size / 2, size / 2, size * 0.9)
        return c
    return picture


# --- the treasure box up close --------------------------------------------------------------

PANEL_X = (-255, -85, 85, 255)
PANEL = 112  # a panel picture's side
PANEL_Y = 40


def close_up_box():
    """The box's front up close: four frames, and arrows that give the reading order."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, shade(STONE, 0.7), line=0)
    c.rect(20, 220, 680, 560, c.two_tone(WOOD, 0.8), rx=24, line=5)
    for bx in (60, 620):
        c.rect(bx, 220, 40, 560, c.two_tone("#c9a227", 0.6), line=4)
    for i, x in enumerate(PANEL_X):
        cx, cy = 360 + x, 500 - PANEL_Y
        c.rect(cx - 62, cy - 62, 124, 124, shade(WOOD, 0.5), rx=14, line=4)
        if i < 3:  # the arrow to the next panel
            ax = cx + 70
            c.polygon([(ax, cy - 12), (ax + 14, cy - 12), (ax + 14, cy - 22), (ax + 30, cy),
                       (ax + 14, cy + 22), (ax + 14, cy + 12), (ax, cy + 12)],
                      c.two_tone(YELLOW, 0.6), line=3)
        c.circle(cx, cy + 100, 16, c.two_tone(YELLOW, 0.6), line=3)
        c.text(cx, cy + 108, str(i + 1), 22, fill=OUTLINE)
    return c


def panel(animal):
    def picture():
        c = Pic(PANEL, PANEL)
        c.rect(3, 3, PANEL - 6, PANEL - 6, lighten(SAND, 0.3), rx=12, line=4)
        kit.ANIMAL_PICTURES[animal - 1](c, PANEL / 2, PANEL / 2 + 3, 1.0)
        return c
    return picture


PICTURES = {
    "Room11_Background": background,
    "Room11_LeftWall1": lambda: wall_section(opened=False),
    "Room11_LeftWall2": lambda: wall_section(opened=True, plate=True),
    "Room11_LeftWall3": lambda: wall_section(opened=True),
    "Room11_RightWall": right_wall,
    "Room11_RightWallCrystal": lambda: right_wall("crystal"),
    "Room11_RightWallOpen": lambda: right_wall("open"),
    "Room11_RightWallTaken": lambda: right_wall("taken"),
    "Room11_TreasureBoxClose": lambda: treasure_box(opened=False),
    "Room11_TreasureBoxOpen": lambda: treasure_box(opened=True),
    "Room11_StarBall": star_ball,
    "Room11_Shine": shine,
    "DetailRightWallQuest_Background": close_up_wall,
    "DetailRightWallQuest_DiaHole": dia_hole,
    "DetailRightWallQuest_Dia": dia,
    "DetailRightWallQuest_Grid": grid_base,
    "DetailRightWallQuest_Square": square_cover,
    "DetailWallHole_BackgroundLeft": lambda: close_up_hole("Left"),
    "DetailWallHole_BackgroundRight": lambda: close_up_hole("Right"),
    "DetailWallHole_Door": hidden_door,
    "DetailWallHole_StonePlate": item_picture(items.draw_dirty_lithograph),
    "DetailWallHole_Pepper": item_picture(items.draw_pepper, 200),
    "DetailTreasureBoxQuest_Background": close_up_box,
}
PANELS = {f"DetailTreasureBoxQuest_Panel{n}": panel(n) for n in range(1, 10)}


# --- where things are: the templates ------------------------------------------------------

ROOM11 = node("Room11", components=["Room11Controller"], children=[
    node("Background", "Room11_Background"),
    node("LeftWall1", "Room11_LeftWall1", (-245, 30)),
    node("LeftWall2", "Room11_LeftWall2", (-245, 30), active=False),
    node("LeftWallCollider", pos=(-245, 5), hit=(170, 270)),
    node("RightWall", "Room11_RightWall", (245, 30), hit=(230, 560)),
    node("TreasureBoxClose", "Room11_TreasureBoxClose", (0, -250), hit=(260, 210)),
    node("TreasureBoxOpen", "Room11_TreasureBoxOpen", (0, -250), active=False, children=[
        node("StartSeed", "Room11_StarBall", (0, 40), hit=(110, 100), children=[
            node("StarBallShine", "Room11_Shine", template=kit.SHINE)])])])


def square(n):
    col, row = (n - 1) % 3, (n - 1) // 3
    return GRID_CENTRE[0] + GRID_X[col], GRID_CENTRE[1] + GRID_Y[row]


DETAIL_RIGHT_WALL = kit.close_up(
    "Detail_RightWallQuest", "DetailRightWallQuestController", "DetailRightWallQuest_Background", [
        node("DiaHoleCollider", "DetailRightWallQuest_DiaHole", (0, 350), hit=(180, 180)),
        node("Dia", "DetailRightWallQuest_Dia", (0, 350), active=False),
        node("Panels", active=False, children=[
            node("Grid", "DetailRightWallQuest_Grid", GRID_CENTRE),
            *(node(f"Panel{n}", "DetailRightWallQuest_Square", square(n)) for n in range(1, 16)),
            *(node(f"PanelCollider{n}", pos=square(n), hit=(CELL - 6, CELL - 6))
              for n in range(1, 16))]),
        node(template=kit.OK_BUTTON, pos=(0, -370), active=False)])

DETAIL_WALL_HOLE = kit.close_up(
    "Detail_WallHole", "DetailWallHoleController", "DetailWallHole_BackgroundLeft", [
        node("Left", active=False, children=[
            node("Door", "DetailWallHole_Door", (0, 0), hit=(400, 460)),
            node("StonePlate", "DetailWallHole_StonePlate", (0, -26), hit=(200, 170),
                 active=False)]),
        node("Right", active=False, children=[
            node("RightBackground", "DetailWallHole_BackgroundRight"),
            node("Pepper", "DetailWallHole_Pepper", (0, -36), hit=(170, 190), children=[
                node("PepperShine", "Room11_Shine", template=kit.SHINE, scale=1.6)])])])

DETAIL_TREASURE_BOX = kit.close_up(
    "Detail_TreasureBoxQuest", "DetailTreasureBoxQuestController",
    "DetailTreasureBoxQuest_Background", [
        *(node(f"Panel{i + 1}", "Room_Texture6/DetailTreasureBoxQuest_Panel1", (x, PANEL_Y),
               hit=(PANEL, PANEL)) for i, x in enumerate(PANEL_X)),
        node(template=kit.OK_BUTTON, pos=(0, -340))])

TEMPLATES = {
    "Prefabs/Room11/Room11": ROOM11,
    "Prefabs/Room11/Detail_RightWallQuest": DETAIL_RIGHT_WALL,
    "Prefabs/Room11/Detail_WallHole": DETAIL_WALL_HOLE,
    "Prefabs/Room11/Detail_TreasureBoxQuest": DETAIL_TREASURE_BOX,
}


def outputs():
    files = kit.room_files("Room_Texture11", PICTURES, TEMPLATES)
    files.update({PANEL_DIR / f"{name}.svg": draw().svg() for name, draw in PANELS.items()})
    return files


if __name__ == "__main__":
    kit.main(__doc__, outputs)

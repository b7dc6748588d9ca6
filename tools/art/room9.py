#!/usr/bin/env python3
"""Star Isle pictures of the back of the cave (room 9) and its stand close-up.

    python3 tools/art/room9.py                 # rewrite the SVGs and the templates
    python3 tools/art/room9.py --preview DIR   # also PNG previews (rsvg-convert)

Every picture goes into assets/Images/Room_Texture9, named Room9_* and DetailStandStar_*.
Where each one stands is written once, in ROOM9 and DETAIL_STAND_STAR at the end, and this
script writes them as the templates Prefabs/Room9/Room9 and Prefabs/Room9/Detail_StandStar
(room coordinates: origin at the centre, y up).

The room: a cave whose roof opens on the night sky, the sharp stone on the floor, the stranded
jellyfish in a shallow pool (its bubble shows the sea it wants), and the stand with three cups
for the star balls. The star that rises from the stand is a 2 x 2 sprite: the room grows it to
scale 120, and the renderer rasterises it at the size it is drawn.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import items  # noqa: E402  (the item drawings)
import kit  # noqa: E402
from kit import (  # noqa: E402
    CAVE, GLOW, OUTLINE, ROCK, SEA, SEA_DEEP, SKY, WHITE, YELLOW, Pic, lighten, node, shade,
    sparkle, star_points, wave)

W, H = 720, 1000  # the room area
NIGHT = "#16264a"  # the sky beyond the skylight

# Where the stand's cups are on the close-up's stand (picture units = reference pixels).
CUP_X = (-190, 0, 190)
CUP_Y = 60  # a seed's centre; it sits in its cup's hollow
BASE_Y = -60  # the stand's picture centre


def night_sky(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1 - x0, y1 - y0, NIGHT, line=0)
    for x, y, s in ((x0 + 40, y0 + 40, 5), (x0 + 120, y0 + 70, 3.5), (x1 - 70, y0 + 36, 4.5),
                    (x1 - 130, y0 + 90, 3), ((x0 + x1) / 2, y0 + 28, 3)):
        sparkle(c, x, y, s, color="#fff1b8")


def background():
    """The cave's back wall with its skylight, the floor, the pool and the way back down."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, shade(CAVE, 0.7), line=0)
    # The skylight: a ragged opening in the roof, where the star will hang.
    night_sky(c, 200, 0, 520, 230)
    c.path("M 0 0 L 210 0 C 230 80 250 160 300 220 C 330 250 390 250 420 220 "
           "C 470 160 490 80 510 0 L 720 0 L 720 620 L 0 620 Z", c.two_tone(CAVE, 0.82))
    c.path("M 210 0 C 230 80 250 160 300 220 C 330 250 390 250 420 220 C 470 160 490 80 510 0",
           stroke=OUTLINE, line=4)
    c.circle(360, 500, 230, c.glow(lighten(SKY, 0.3), 0.35), line=0)  # starlight on the wall
    for x, y, s in ((80, 300, 1.0), (640, 360, 0.8), (120, 520, 0.7), (600, 200, 0.9)):
        pts = [(x, y - 26 * s), (x + 12 * s, y), (x, y + 18 * s), (x - 12 * s, y)]
        c.polygon(pts, shade("#90e0ef", 0.55), line=3)
    c.path("M 150 0 L 164 70 L 178 0 Z", shade(CAVE, 0.7), line=3)  # stalactites
    c.path("M 560 0 L 574 90 L 590 0 Z", shade(CAVE, 0.7), line=3)
    # The floor.
    c.path("M 0 600 C 160 570 560 570 720 600 L 720 1000 L 0 1000 Z",
           c.two_tone(shade(ROCK, 0.62), 0.55))
    for x, y, rx, ry in ((90, 700, 26, 12), (640, 690, 22, 10), (300, 940, 30, 12),
                         (660, 960, 24, 10)):
        kit.pebble(c, x, y, rx, ry, shade(ROCK, 0.75))
    # The shallow pool at the right, where the jellyfish is stranded.
    c.ellipse(560, 800, 150, 62, shade(SEA_DEEP, 0.7))
    c.ellipse(560, 806, 130, 46, SEA, line=0, opacity=0.75)
    c.path(f"M 440 806 {wave(440, 680, 806, 4, 5)}", stroke=lighten(SEA, 0.5), line=3,
           opacity=0.7)
    # The way back down to the lit cave below.
    c.path("M 250 1000 C 270 930 450 930 470 1000 Z", shade(CAVE, 0.45), line=4)
    return c


def stand(cups=True):
    """A stone stand with three hollow cups on its top."""
    c = Pic(300, 220)
    kit.shadow(c, 150, 206, 130, 14)
    c.path("M 70 90 L 230 90 L 210 196 L 90 196 Z", c.two_tone(ROCK, 0.7))
    c.rect(30, 60, 240, 40, c.two_tone(lighten(ROCK, 0.15), 0.6), rx=14)
    if cups:
        for x in (70, 150, 230):
            c.ellipse(x, 60, 30, 14, shade(ROCK, 0.5))
            c.path(f"M {x - 30} 60 Q {x} 30 {x + 30} 60", c.two_tone(ROCK, 0.7))
            c.ellipse(x, 60, 22, 8, shade(ROCK, 0.35), line=2)
    for x, y in ((120, 130), (170, 160)):  # stars carved in the stone
        c.polygon(star_points(x, y, 10, 4.5), lighten(ROCK, 0.3), line=2)
    return c


def stone():
    c = Pic(110, 110)
    kit.shadow(c, 55, 92, 42, 9)
    c.item(items.draw_sharp_stone, 55, 55, 96, turn=-10)
    return c


def jellyfish():
    """The jellyfish the bag carries (item 26), stranded: it lies low in the shallow water."""
    c = Pic(140, 130)
    c.item(items.draw_jellyfish, 70, 62, 124)
    c.ellipse(70, 112, 62, 12, SEA, line=0, opacity=0.65)
    return c


def sea(c):
    """What the jellyfish wants: the open sea under a bright sky (a 112-unit drawing, as the
    items are, for the speech bubble)."""
    c.rect(6, 8, 100, 52, lighten(SKY, 0.2), rx=14, line=0)
    c.circle(80, 32, 12, "#fff1b8", line=2.5, stroke="#f3c969")
    c.path(f"M 6 60 {wave(6, 106, 60, 6, 4)} L 106 100 Q 106 106 100 106 L 12 106 "
           f"Q 6 106 6 100 Z", c.two_tone(SEA, 0.6), line=3)
    c.path(f"M 12 82 {wave(12, 100, 82, 4, 4)}", stroke=WHITE, line=3, opacity=0.8)


def star():
    """The star that rises from the stand: a glow with the fragment's star inside, drawn on a
    2 x 2 sprite so scale 120 makes it 240 px across."""
    c = kit.Pic(2, 2, 200, 200)
    c.circle(100, 100, 100, c.glow(GLOW, 1.0), line=0)
    c.polygon(star_points(100, 104, 62, 27), c.two_tone(YELLOW, 0.62), line=5)
    c.polygon(star_points(100, 104, 40, 17), "#fff1b8", line=0, opacity=0.8)
    kit.highlight(c, 80, 76, 10, 6, -40, 0.85)
    return c


def shine():
    return kit.corner_shine(120, 100)


def close_up_background():
    """The stand's top, seen from above the cave floor."""
    c = Pic(W, H)
    c.rect(0, 0, W, H, shade(CAVE, 0.75), line=0)
    night_sky(c, 160, 0, 560, 160)
    c.path("M 0 0 L 170 0 C 200 80 260 140 360 150 C 460 140 520 80 550 0 L 720 0 L 720 1000 "
           "L 0 1000 Z", c.two_tone(CAVE, 0.8))
    c.circle(360, 300, 300, c.glow(lighten(SKY, 0.3), 0.3), line=0)
    c.path("M 0 820 C 200 790 520 790 720 820 L 720 1000 L 0 1000 Z",
           c.two_tone(shade(ROCK, 0.62), 0.55))
    return c


def close_up_stand():
    """The stand's slab, big, with its three cups (CUP_X) in a row."""
    c = Pic(660, 520)
    kit.shadow(c, 330, 500, 300, 20)
    c.path("M 150 200 L 510 200 L 470 490 L 190 490 Z", c.two_tone(ROCK, 0.7))
    c.rect(20, 130, 620, 100, c.two_tone(lighten(ROCK, 0.15), 0.6), rx=30)
    for x in CUP_X:
        cx, cy = 330 + x, 260 - (CUP_Y - 30 - BASE_Y)  # picture y of a cup's rim
        c.ellipse(cx, cy, 78, 36, shade(ROCK, 0.5))
        c.path(f"M {cx - 78} {cy} Q {cx} {cy - 80} {cx + 78} {cy}", c.two_tone(ROCK, 0.7))
        c.ellipse(cx, cy, 58, 22, shade(ROCK, 0.35), line=3)
    for x, y in ((250, 330), (410, 380), (330, 440)):
        c.polygon(star_points(x, y, 22, 10), lighten(ROCK, 0.3), line=3)
    return c


def star_seed():
    """A star ball sitting in its cup: the bag's own drawing."""
    c = Pic(130, 130)
    c.item(items.draw_star_ball, 65, 60, 124)
    return c


PICTURES = {
    "Room9_Background": background,
    "Room9_Stand": stand,
    "Room9_Stone": stone,
    "Room9_Jellyfish": jellyfish,
    "Room9_Fukidashi_Jellyfish": lambda: kit.bubble_picture(150, 140, "left", sea, 0.85),
    "Room9_Star": star,
    "Room9_Shine": shine,
    "DetailStandStar_Background": close_up_background,
    "DetailStandStar_Base": close_up_stand,
    "DetailStandStar_StarSeed": star_seed,
    "Room9_StandSeed": lambda: kit.item_picture(items.draw_star_ball, 56),
}


# --- where things are: the templates ------------------------------------------------------

ROOM9 = node("Room9", components=["Room9Controller"], children=[
    node("Background", "Room9_Background"),
    node("StandStar", "Room9_Stand", (-20, -150), hit=(280, 200)),
    # The star balls placed on the stand, each in its cup, seen from the room too.
    *(node(f"StandSeed{i + 1}", "Room9_StandSeed", (x, -88), active=False)
      for i, x in enumerate((-100, -20, 60))),
    node("Stone", "Room9_Stone", (-240, -330), hit=(110, 100), children=[
        node("StoneShine", "Room9_Shine", template=kit.SHINE)]),
    node("Jellyfish", "Room9_Jellyfish", (200, -290), hit=(140, 120)),
    node("JellyfishFukidashi", "Room9_Fukidashi_Jellyfish", (272, -140)),
    # Hidden until the three balls are placed; the rise starts from here, small and clear.
    node("Star", "Room9_Star", (-20, -100, -2), scale=20, color=(1, 1, 1, 0), hit=(2, 2),
         active=False)])

DETAIL_STAND_STAR = kit.close_up(
    "Detail_StandStar", "DetailStandStarController", "DetailStandStar_Background", [
        node("Base", "DetailStandStar_Base", (0, BASE_Y), hit=(620, 480)),
        *(node(f"StarSeed{i + 1}", "DetailStandStar_StarSeed", (x, CUP_Y), active=False)
          for i, x in enumerate(CUP_X))])

TEMPLATES = {
    "Prefabs/Room9/Room9": ROOM9,
    "Prefabs/Room9/Detail_StandStar": DETAIL_STAND_STAR,
}


def outputs():
    return kit.room_files("Room_Texture9", PICTURES, TEMPLATES)


if __name__ == "__main__":
    kit.main(__doc__, outputs)

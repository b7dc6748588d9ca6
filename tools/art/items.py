#!/usr/bin/env python3
"""Star Isle item pictures.

The items are the rows of the game's catalogue, src/game/game/items.json (number, names,
combination, picture); the game reads the same file. Each row's "picture" names a drawing here,
draw_<picture>(c), on a 112 x 112 canvas. This script writes each item's drawing twice into
assets/Images/Item_Texture: Item_<n>.svg for the bag slot (112 px) and ItemGet_<n>.svg for the
item popup (400 px), both with viewBox 0 0 112 112, so the two pictures never drift apart.

    python3 tools/art/items.py                   # rewrite both SVG files of every item
    python3 tools/art/items.py --sheet out.png   # also a contact sheet (rsvg-convert, montage)

The game rasterises SVG with nanosvg, so the drawings keep to what it renders: plain shapes and
paths, groups with translate/rotate, and simple gradients whose coordinates are percentages of
the shape's box. Glows are transparent layers or radial gradients, never filters.

Look: outlines 4 px #3d2c29 with round joins, each fill with one darker tone on its lower side,
clue colours exact. Items that share a name share a drawing.
"""

import argparse
import json
import math
import shutil
import subprocess
import sys
import tempfile
from contextlib import contextmanager
from pathlib import Path

POPUP = 400  # reference pixels of the popup picture
sys.dont_write_bytecode = True  # importing kit leaves nothing behind in the tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
# The canvas, palette and shared pieces live in kit.py; they are re-exported here so the
# picture scripts that draw items keep one import.
from kit import *  # noqa: E402,F401,F403
from kit import ITEM_SIZE as SIZE  # noqa: E402
from kit import _hex, _num, _points, _rgb  # noqa: E402,F401

OUT_DIR = IMAGES / "Item_Texture"

# The lit blue crystal's "5" as it must be coloured on the right wall's grid, three squares wide
# and five high ('#' lit). Its bars are the seven-segment 5: top, upper left, middle, lower
# right, bottom.
# The right wall's answer, row by row.
FIVE = tuple("".join("#" if v else "." for v in answer("RightWallQuest")[row * 3:row * 3 + 3])
             for row in range(5))


# --- shared pieces ------------------------------------------------------------------------


def scallop(c, color=SHELL, line=LINE):
    """A scallop shell with its hinge at (0, 0), opening upwards, about 96 wide and 66 high."""
    radius, spread, ribs = 54.0, 55.0, 8
    rim = []
    for i in range(ribs + 1):
        a = math.radians(-spread + 2 * spread * i / ribs)
        rim.append((radius * math.sin(a), -radius * math.cos(a)))
    d = f"M 0 0 L {_num(rim[0][0])} {_num(rim[0][1])}"
    for i in range(ribs):
        a = math.radians(-spread + 2 * spread * (i + 0.5) / ribs)
        qx, qy = (radius + 11) * math.sin(a), -(radius + 11) * math.cos(a)
        d += f" Q {_num(qx)} {_num(qy)} {_num(rim[i + 1][0])} {_num(rim[i + 1][1])}"
    d += " Z"
    c.polygon([(-19, -9), (19, -9), (15, 6), (-15, 6)], c.two_tone(color, 0.5), line=line)
    c.path(d, c.two_tone(color, 0.66), line=line)
    for x, y in rim[1:-1]:
        c.line(x * 0.18, y * 0.18, x * 0.9, y * 0.9, line=line * 0.6)
    c.ellipse(-14, -38, 9, 5, WHITE, line=0, opacity=0.55, transform="rotate(-35 -14 -38)")


def lantern(c, lit):
    """The cave's glass lantern; lit, it holds the fireflies and shines yellow-green."""
    if lit:
        c.circle(56, 60, 56, c.glow(FIREFLY_GLOW, 0.95), line=0)
    metal = "#6d6875"
    # Ring handle and roof.
    c.path("M 44 24 C 44 6 68 6 68 24", stroke=OUTLINE, line=11)
    c.path("M 44 24 C 44 6 68 6 68 24", stroke=STEEL, line=4)
    c.polygon([(30, 38), (82, 38), (70, 22), (42, 22)], c.two_tone(metal, 0.6))
    c.rect(50, 16, 12, 8, metal, rx=2)
    # Glass.
    glass = c.glow("#fbffd0", 1.0) if lit else GLASS
    c.rect(34, 38, 44, 50, GLASS if not lit else "#f3fab0", line=0)
    if lit:
        c.rect(34, 38, 44, 50, glass, line=0)
        for x, y in ((45, 54), (66, 50), (58, 74), (44, 78)):
            c.circle(x, y, 9, c.glow(WHITE, 1.0), line=0)
            c.circle(x, y, 3.6, "#c8e63c", line=0)
            c.circle(x - 0.6, y - 0.6, 1.8, WHITE, line=0)
    else:
        c.polygon([(38, 84), (38, 62), (52, 42), (58, 42)], WHITE, line=0, opacity=0.7)
        c.polygon([(64, 84), (74, 66), (74, 74), (70, 84)], WHITE, line=0, opacity=0.6)
    c.rect(34, 38, 44, 50)
    c.line(56, 38, 56, 88, line=5)
    # Base.
    c.rect(28, 86, 56, 14, c.two_tone(metal, 0.55), rx=4)
    c.rect(38, 99, 36, 5, shade(metal), rx=2)


def crystal(c, lit):
    """The blue crystal, a diamond; lit by the fireflies it shows its "5" on the grid."""
    top, right, bottom, left = (56, 5), (96, 56), (56, 107), (16, 56)
    t, r, b, l = (56, 20), (82, 56), (56, 92), (30, 56)
    if lit:
        c.circle(56, 56, 56, c.glow("#a8e6ff", 0.8), line=0)
    upper = "#7cc4e4" if lit else "#3e8fb1"
    facets = [
        ([top, left, l, t], upper),
        ([top, right, r, t], lighten(BLUE, 0.18) if lit else BLUE),
        ([left, bottom, b, l], shade(BLUE, 0.82)),
        ([right, bottom, b, r], shade(BLUE, 0.66)),
        ([t, r, b, l], BLUE),
    ]
    for pts, color in facets:
        c.polygon(pts, color, line=2, stroke=shade(BLUE, 0.5))
    c.polygon([top, right, bottom, left])
    c.polygon([(56, 10), (24, 52), (32, 52)], WHITE, line=0, opacity=0.45 if lit else 0.25)
    if not lit:
        return
    c.polygon([t, r, b, l], c.glow(WHITE, 0.45), line=0)
    cell, gap = 11.0, 2.0
    x0, y0 = 56 - 1.5 * cell, 56 - 2.5 * cell
    for row, cells in enumerate(FIVE):
        for col, mark in enumerate(cells):
            x, y = x0 + col * cell + gap / 2, y0 + row * cell + gap / 2
            if mark == "#":
                side = cell - gap
                c.rect(x - 1.2, y - 1.2, side + 2.4, side + 2.4, "#caf0f8", line=0, opacity=0.35,
                       rx=2.5)
                c.rect(x, y, side, side, WHITE, line=1.2, stroke="#90e0ef", rx=1.5)
    sparkle(c, 97, 18, 7)
    sparkle(c, 15, 90, 5)
    sparkle(c, 92, 96, 4)


def carved_moon(c, x, y, r, phase, lit, carved):
    """A moon lit from the right: phase 0.25 a crescent, 0.5 a half, 0.75 gibbous, 1 full."""
    c.circle(x, y, r, lighten(ROCK, 0.1), line=1.5, stroke=carved)
    if phase >= 1:
        c.circle(x, y, r, lit, line=1.5, stroke=carved)
        return
    # The right half, closed by the terminator: straight for the half moon, else an elliptic
    # arc bulging right (crescent) or left (gibbous).
    if phase == 0.5:
        terminator = f"L {x} {y - r}"
    else:
        rx = _num(abs(1 - 2 * phase) * r)
        terminator = f"A {rx} {r} 0 0 {1 if phase > 0.5 else 0} {x} {y - r}"
    c.path(f"M {x} {y - r} A {r} {r} 0 0 1 {x} {y + r} {terminator} Z", lit, line=1.5,
           stroke=carved)


def carved_open(c, xs, top, bottom, carved):
    """The letters O, P, E, N, one centred on each of `xs`."""
    k = dict(line=2.6, stroke=carved)
    mid = (top + bottom) / 2
    o, p, e, n = xs
    c.ellipse(o, mid, 4.5, (bottom - top) / 2, **k)
    c.path(f"M {p - 4} {bottom} L {p - 4} {top} L {p + 1} {top} "
           f"C {p + 6} {top} {p + 6} {mid + 1} {p + 1} {mid + 1} L {p - 4} {mid + 1}", **k)
    c.path(f"M {e + 4} {top} L {e - 4} {top} L {e - 4} {bottom} L {e + 4} {bottom} "
           f"M {e - 4} {mid} L {e + 2} {mid}", **k)
    c.polyline([(n - 4, bottom), (n - 4, top), (n + 4, bottom), (n + 4, top)], **k)


def tablet(c, clean):
    """The lithograph: dirty from the wall hole, or washed clean to show its moons over OPEN."""
    c.rect(8, 20, 96, 74, c.two_tone(ROCK, 0.8), rx=7)
    c.rect(16, 28, 80, 56, lighten(ROCK, 0.28), line=2.5, rx=3)
    c.line(18, 84, 94, 84, line=2.5, stroke=shade(ROCK, 0.62))
    if clean:
        carved, lit = shade(ROCK, 0.55), "#f6e7b0"
        xs = (28, 46, 64, 82)
        for x, phase in zip(xs, (0.25, 0.5, 0.75, 1.0)):
            carved_moon(c, x, 46, 7, phase, lit, carved)
        carved_open(c, xs, 62, 76, carved)
    else:
        mud, dark_mud = "#8a5a36", "#6b4426"
        for cx, cy, r in ((30, 44, 13), (44, 36, 9), (58, 52, 16), (76, 42, 12), (88, 62, 10),
                          (36, 66, 12), (70, 72, 11), (52, 74, 8), (22, 78, 6), (94, 34, 6)):
            c.circle(cx, cy, r, mud, line=0, opacity=0.92)
        for cx, cy, r in ((34, 48, 6), (62, 56, 8), (74, 40, 5), (40, 70, 5), (86, 64, 4)):
            c.circle(cx, cy, r, dark_mud, line=0, opacity=0.9)
        c.ellipse(48, 32, 5, 2.5, WHITE, line=0, opacity=0.35)
        c.ellipse(80, 36, 3, 1.6, WHITE, line=0, opacity=0.35)
    c.rect(8, 20, 96, 74, rx=7)


# --- the items ----------------------------------------------------------------------------


def draw_shell(c):
    with c.group("translate(56 86)"):
        scallop(c)


def draw_string(c):
    # A coil of rope, three loops stacked, the loose end hanging to the right.
    loops = [(54, 76), (54, 60), (54, 44)]
    for cx, cy in loops:
        d = f"M {cx - 34} {cy} A 34 14 0 1 0 {cx + 34} {cy} A 34 14 0 1 0 {cx - 34} {cy} Z"
        cord(c, d, HEMP, 7)
        for i in range(10):
            a = 2 * math.pi * (i + 0.5) / 10
            x, y = cx + 34 * math.cos(a), cy + 14 * math.sin(a)
            c.line(x - 2.5, y - 3, x + 2.5, y + 3, line=1.8, stroke=shade(HEMP, 0.6))
    end = "M 86 50 C 100 60 102 80 94 98"
    cord(c, end, HEMP, 7)
    for dx in (-4, 0, 4):
        c.line(94, 98, 94 + dx, 105, line=2.2)


def draw_necklace(c):
    d = "M 56 12 C 10 12 8 56 26 74 C 38 86 74 86 86 74 C 104 56 102 12 56 12 Z"
    cord(c, d, HEMP, 4, line=3)
    for x, y, turn, color in ((26, 68, 130, "#f7c6c7"), (86, 68, -130, "#f7c6c7")):
        with c.group(f"translate({x} {y}) rotate({turn}) scale(0.4)"):
            scallop(c, color, line=7.5)
    with c.group("translate(56 80) rotate(180) scale(0.5)"):
        scallop(c, SHELL, line=7)


def draw_beautiful_stone(c):
    stone = "#d9b8e8"
    with c.group("rotate(-12 56 60)"):
        c.ellipse(56, 60, 42, 32, shade(stone), line=0)
        c.ellipse(54, 56, 39, 27.5, stone, line=0)
        c.path("M 18 64 C 40 50 70 76 96 56", stroke=lighten(stone, 0.45), line=5, opacity=0.8)
        c.ellipse(56, 60, 42, 32)
        highlight(c, 38, 46, 12, 6, -15, 0.85)
        c.circle(58, 38, 3, WHITE, line=0)
    sparkle(c, 94, 24, 9)
    sparkle(c, 20, 96, 5)


def draw_banana(c):
    outer = "M 84 22 C 96 58 64 100 16 86"
    inner = "C 22 80 40 80 56 70 C 70 60 78 46 74 24"
    c.path(f"{outer} {inner} Z", "#f6d55c", line=0)
    c.path(f"{outer} C 40 90 64 80 76 62 C 84 50 86 36 84 22 Z", shade("#f6d55c"), line=0)
    c.path(f"{outer} {inner} Z")
    c.path("M 80 28 C 84 48 74 70 52 80", stroke=shade("#f6d55c", 0.6), line=2.2)
    c.rect(72, 8, 12, 18, "#8a9a5b", rx=3, transform="rotate(-12 78 17)")
    c.circle(17, 85, 4, "#5c4033", line=2.5)
    c.path("M 40 60 C 52 56 62 46 66 32", stroke=WHITE, line=3.5, opacity=0.6)


def draw_beetle(c):
    # A rhinoceros beetle seen from the side, facing right, its forked horn raised.
    body = "#7a4a2e"
    with c.group("translate(-3 0)"):
        for pts in (((70, 78), (80, 92), (90, 96)), ((52, 82), (50, 96), (40, 102)),
                    ((32, 80), (20, 94), (10, 96))):
            c.polyline(pts, line=5)
        c.ellipse(38, 62, 30, 23, c.two_tone(body, 0.62))
        c.path("M 56 44 C 44 52 28 56 10 58", stroke=shade(body, 0.55), line=2)
        c.circle(70, 60, 16, c.two_tone(body, 0.62))
        c.path("M 92 80 C 104 76 110 60 108 40 L 110 30 L 104 35 L 99 27 L 100 40 "
               "C 100 58 94 66 82 70 Z", c.two_tone(body, 0.7))
        c.circle(86, 73, 9, shade(body))
        c.path("M 70 46 Q 84 38 96 42 Q 86 46 80 54 Z", body)
        highlight(c, 30, 50, 13, 5, -12, 0.55)
        highlight(c, 66, 50, 6, 3.5, -30, 0.55)


def draw_paper(c):
    paper = "#fdf3dc"
    with c.group("rotate(-7 56 56)"):
        c.path("M 18 10 L 80 10 L 94 24 L 94 102 L 18 102 Z", c.two_tone(paper, 0.8))
        c.path("M 80 10 L 80 24 L 94 24 Z", shade(paper, 0.85))
        # Rows of cipher marks: o ring, ^ triangle, # square, : two dots, x cross; some in red.
        rows = ("o#x^", ":o#x", "^:o#", "x^:o")
        for r, marks in enumerate(rows):
            y = 32 + 18 * r
            for k, mark in enumerate(marks):
                x = 32 + 16 * k
                ink = dict(line=2.4, stroke=RED if (r + k) % 4 == 0 else OUTLINE)
                if mark == "o":
                    c.circle(x, y, 5, **ink)
                elif mark == "^":
                    c.polygon([(x, y - 5), (x + 5, y + 4), (x - 5, y + 4)], **ink)
                elif mark == "#":
                    c.rect(x - 4.5, y - 4.5, 9, 9, **ink)
                elif mark == ":":
                    c.circle(x - 3.5, y, 2.2, ink["stroke"], line=0)
                    c.circle(x + 3.5, y, 2.2, ink["stroke"], line=0)
                else:
                    c.path(f"M {x - 4} {y - 4} L {x + 4} {y + 4} "
                           f"M {x + 4} {y - 4} L {x - 4} {y + 4}", **ink)


def draw_old_shovel(c):
    rust, rust_dark = "#b9703e", "#8c4a22"
    with c.group("rotate(-30 56 58)"):
        # Only a splintered stub is left of the handle.
        stub = [(51, 34), (51, 14), (53, 7), (55.5, 13), (58, 5), (61, 12), (61, 34)]
        c.polygon(stub, c.two_tone(WOOD, 0.7))
        c.line(56, 18, 56, 32, line=1.8, stroke=shade(WOOD, 0.6))
        c.path("M 47 52 L 65 52 L 62 30 L 50 30 Z", c.two_tone(STEEL, 0.6))
        c.circle(56, 40, 2.2, shade(STEEL, 0.6), line=0)
        blade = ("M 34 54 Q 34 50 38 50 L 74 50 Q 78 50 78 54 Q 80 78 76 92 "
                 "Q 68 104 56 110 Q 44 104 36 92 Q 32 78 34 54 Z")
        c.path(blade, c.two_tone(rust, 0.62), line=0)
        c.path("M 36 68 Q 42 62 48 68 Q 50 76 42 78 Q 34 76 36 68 Z", "#9aa2ab", line=0)
        c.path("M 62 84 Q 68 80 72 86 Q 70 92 64 92 Q 60 88 62 84 Z", "#9aa2ab", line=0)
        c.circle(68, 68, 4, rust_dark, line=0)
        c.circle(46, 92, 3.5, rust_dark, line=0)
        c.circle(70, 60, 2.2, rust_dark, line=0)
        c.path(blade)
        c.path("M 56 56 L 56 100", stroke=rust_dark, line=2)


def draw_shovel_handle(c):
    with c.group("rotate(32 56 56)"):
        # The shaft ends where it broke off the shovel.
        shaft = [(50, 36), (62, 36), (62, 92), (59, 100), (56, 93), (53, 99), (50, 92)]
        c.polygon(shaft, c.two_tone(WOOD, 0.7))
        for x in (54, 58.5):
            c.line(x, 44, x, 86, line=1.6, stroke=shade(WOOD, 0.6))
        c.rect(46, 30, 20, 10, c.two_tone(STEEL, 0.55), rx=2)
        c.rect(24, 14, 64, 18, c.two_tone(WOOD, 0.62), rx=9)
        c.line(32, 20, 80, 20, line=2, stroke=lighten(WOOD, 0.3))


def draw_acorn(c):
    nut = "#c98a4b"
    c.path("M 30 50 C 28 78 44 98 56 106 C 68 98 84 78 82 50 Z", c.two_tone(nut, 0.62))
    highlight(c, 42, 66, 5, 12, 10, 0.5)
    c.path("M 56 24 Q 54 14 62 8", stroke=OUTLINE, line=10)
    c.path("M 56 24 Q 54 14 62 8", stroke=WOOD, line=4)
    cap = "M 22 54 C 20 30 38 20 56 20 C 74 20 92 30 90 54 Q 56 64 22 54 Z"
    c.path(cap, c.two_tone(WOOD, 0.7))
    for y, xs in ((32, (44, 56, 68)), (43, (32, 44, 56, 68, 80))):
        for x in xs:
            c.path(f"M {x - 5} {y} Q {x} {y + 6} {x + 5} {y}", stroke=shade(WOOD, 0.6), line=2)


def draw_red_ball(c):
    ball(c, 56, 58, 42, RED)
    highlight(c, 38, 40, 11, 7, -40, 0.9)
    c.circle(56, 28, 3, WHITE, line=0, opacity=0.9)
    sparkle(c, 92, 20, 8)


def draw_insect_extract(c):
    amber = "#f3a23a"
    c.rect(24, 38, 64, 64, GLASS, rx=18, line=0)
    liquid = "M 26 62 L 86 62 L 86 86 Q 86 100 70 100 L 42 100 Q 26 100 26 86 Z"
    c.path(liquid, c.two_tone(amber, 0.6), line=0)
    c.path("M 26 62 L 86 62", stroke=shade(amber, 0.7), line=2)
    c.rect(24, 38, 64, 64, rx=18)
    c.rect(30, 44, 6, 40, WHITE, line=0, opacity=0.7, rx=3)
    c.rect(36, 26, 40, 14, c.two_tone("#c9a27e", 0.6), rx=4)
    c.rect(40, 12, 32, 16, c.two_tone("#b08058", 0.6), rx=4)
    # Label with a beetle on it.
    c.ellipse(58, 78, 16, 12, "#fdf3dc", line=2.5)
    for dy in (-4, 0, 4):
        c.line(50, 78 + dy, 66, 78 + dy * 1.4, line=1.6)
    c.ellipse(58, 80, 5, 6, OUTLINE, line=0)
    c.circle(58, 72, 3, OUTLINE, line=0)


def draw_butterfly_net(c):
    handle = "M 18 100 L 50 62"
    c.path(handle, stroke=OUTLINE, line=13)
    c.path(handle, stroke=WOOD, line=5)
    mesh = "#eef6e4"
    bag = "M 42 44 C 36 82 70 108 96 96 C 108 88 100 62 94 38 Z"
    c.path(bag, mesh, opacity=0.92)
    threads = "#8bb39a"
    for d in ("M 52 58 C 56 82 76 98 94 96", "M 66 60 C 72 80 86 94 98 92",
              "M 80 56 C 86 74 94 86 100 86", "M 46 70 Q 70 68 98 60", "M 52 86 Q 76 86 100 78"):
        c.path(d, stroke=threads, line=1.8)
    cx, cy, rx, ry = 68, 38, 28, 22
    c.ellipse(cx, cy, rx, ry, mesh, line=0, opacity=0.55)
    for k in range(-2, 3):
        x = cx + k * 10
        h = ry * math.sqrt(1 - (k * 10 / rx) ** 2)
        c.line(x, cy - h, x, cy + h, line=1.6, stroke=threads)
        y = cy + k * 8
        w = rx * math.sqrt(1 - (k * 8 / ry) ** 2)
        c.line(cx - w, y, cx + w, y, line=1.6, stroke=threads)
    c.ellipse(cx, cy, rx, ry, line=10)
    c.ellipse(cx, cy, rx, ry, line=4, stroke=STEEL)


def draw_firefly(c):
    c.circle(38, 78, 34, c.glow(FIREFLY_GLOW, 0.9), line=0)
    with c.group("translate(58 54) rotate(38)"):
        c.ellipse(-14, 0, 13, 26, WHITE, line=2.5, opacity=0.6, transform="rotate(18 -14 0)")
        c.ellipse(14, 0, 13, 26, WHITE, line=2.5, opacity=0.6, transform="rotate(-18 14 0)")
        c.ellipse(0, 24, 10, 13, "#f4ff9c")
        c.ellipse(0, 28, 6, 7, WHITE, line=0, opacity=0.8)
        c.ellipse(0, 2, 13, 20, c.two_tone("#4e3d36", 0.6))
        c.line(0, -16, 0, 20, line=2, stroke="#2a1f1c")
        c.ellipse(0, -20, 11, 7, "#f4845f")
        c.circle(0, -20, 3, OUTLINE, line=0)
        c.circle(0, -29, 5, OUTLINE, line=0)
        c.path("M -2 -32 Q -6 -42 -12 -44 M 2 -32 Q 6 -42 12 -44", line=2.2)
    sparkle(c, 20, 56, 5, "#fbffd0")
    sparkle(c, 58, 98, 4, "#fbffd0")


def draw_pickaxe(c):
    with c.group("translate(58 62) rotate(38)"):
        c.rect(-6, -30, 12, 78, c.two_tone(WOOD, 0.6), rx=5)
        c.line(0, -18, 0, 40, line=1.8, stroke=shade(WOOD, 0.6))
        head = "M -46 -10 Q -20 -44 0 -44 Q 20 -44 46 -10 Q 18 -32 0 -32 Q -18 -32 -46 -10 Z"
        c.path(head, c.two_tone(STEEL, 0.55))
        c.rect(-9, -44, 18, 20, c.two_tone("#6d6875", 0.6), rx=3)
        c.path("M -32 -26 Q -18 -38 -4 -40", stroke=WHITE, line=2.5, opacity=0.8)


def draw_lantern(c):
    lantern(c, lit=False)


def draw_firefly_lantern(c):
    lantern(c, lit=True)
    sparkle(c, 16, 30, 6, "#fbffd0")
    sparkle(c, 96, 70, 5, "#fbffd0")


def draw_sharp_stone(c):
    # A long flint shard: a lit upper face and a darker lower face meeting at a ridge.
    flint = "#7d8797"
    tip, ridge, heel = (100, 10), (56, 56), (18, 100)
    upper = [(76, 20), (52, 32), (30, 54), (16, 82)]
    lower = [(44, 94), (68, 78), (86, 54), (96, 32)]
    edge = shade(flint, 0.5)
    c.polygon([tip, *upper, heel, ridge], lighten(flint, 0.3), line=2, stroke=edge)
    c.polygon([tip, ridge, heel, *lower], shade(flint, 0.8), line=2, stroke=edge)
    for d in ("M 44 84 Q 54 80 58 70", "M 66 66 Q 74 62 76 52", "M 82 44 Q 88 40 88 32"):
        c.path(d, stroke=edge, line=1.8)
    c.polygon([tip, *upper, heel, *lower])
    c.path("M 34 52 L 54 34 L 74 24", stroke=WHITE, line=2.5, opacity=0.85)
    sparkle(c, 100, 10, 7)


def draw_wooden_board(c, note=False):
    with c.group("rotate(-20 56 56)"):
        c.rect(8, 39, 96, 32, c.two_tone(WOOD, 0.66), rx=3)
        grain = shade(WOOD, 0.62)
        c.path("M 12 48 C 30 44 44 52 60 48 S 86 44 100 48", stroke=grain, line=2)
        c.path("M 12 62 C 26 60 36 64 50 62 M 74 62 C 84 60 92 64 100 62", stroke=grain, line=2)
        if note:  # a quarter note (solid head) painted where the knot would be, edged white
            c.line(59, 62, 59, 42, line=7, stroke=WHITE)
            c.line(59, 62, 59, 42, line=3)
            c.ellipse(51, 63, 9, 6.5, OUTLINE, line=2.5, stroke=WHITE,
                      transform="rotate(-20 51 63)")
        else:
            c.ellipse(62, 62, 8, 4, shade(WOOD, 0.85), line=2, stroke=grain)
        c.circle(16, 55, 2.5, OUTLINE, line=0)
        c.circle(96, 55, 2.5, OUTLINE, line=0)
        c.line(10, 42, 100, 42, line=2, stroke=lighten(WOOD, 0.3))


def draw_note_board(c):
    """The sheep's board: the same plank with a quarter note painted on it, so it never looks
    like the fence's."""
    draw_wooden_board(c, note=True)


def draw_child_frog(c):
    frog = "#80b918"
    for x in (34, 78):
        c.ellipse(x, 96, 12, 6, shade(frog))
    # Eye bumps and body: all outlines first, then all fills, so they read as one silhouette.
    blobs = [(34, 40, 15, 15), (78, 40, 15, 15), (56, 68, 40, 30)]
    for blob in blobs:
        c.ellipse(*blob, line=8)
    for blob in blobs:
        c.ellipse(*blob, c.two_tone(frog, 0.64), line=0)
    c.ellipse(56, 84, 22, 11, "#d9ed92", line=0)
    for x in (34, 78):
        c.circle(x, 38, 9, WHITE, line=2.5)
        c.circle(x + 1, 39, 5, OUTLINE, line=0)
        c.circle(x + 3, 36.5, 1.8, WHITE, line=0)
    c.path("M 44 64 Q 56 74 68 64", line=3)
    c.ellipse(30, 62, 6, 3.5, "#ff8fa3", line=0, opacity=0.8)
    c.ellipse(82, 62, 6, 3.5, "#ff8fa3", line=0, opacity=0.8)
    highlight(c, 50, 48, 8, 3.5, -10, 0.45)


def draw_wound_medicine(c):
    c.rect(24, 42, 64, 58, c.two_tone(WHITE, 0.7), rx=12)
    c.rect(20, 22, 72, 24, c.two_tone("#90cdd8", 0.6), rx=8)
    c.line(28, 29, 84, 29, line=2.5, stroke=WHITE, opacity=0.8)
    c.circle(56, 72, 16, WHITE, line=2.5)
    c.path("M 51 62 L 61 62 L 61 67 L 66 67 L 66 77 L 61 77 L 61 82 L 51 82 L 51 77 L 46 77 "
           "L 46 67 L 51 67 Z", RED, line=2)
    c.rect(30, 50, 6, 40, WHITE, line=0, opacity=0.9, rx=3)


def draw_barrel(c):
    body = "M 28 16 Q 14 58 28 100 L 84 100 Q 98 58 84 16 Z"
    c.path(body, c.two_tone(WOOD, 0.66))
    for x0, xm in ((42, 38), (56, 56), (70, 74)):
        c.path(f"M {x0} 16 Q {xm} 58 {x0} 100", stroke=shade(WOOD, 0.62), line=2.2)
    hoop = "#6d6875"
    for y in (30, 86):
        band = (f"M 24.8 {y - 5} Q 56 {y + 1} 87.2 {y - 5} "
                f"L 88.2 {y + 5} Q 56 {y + 11} 23.8 {y + 5} Z")
        c.path(band, c.two_tone(hoop, 0.55))
    c.ellipse(56, 16, 28, 8, lighten(WOOD, 0.25))
    c.ellipse(56, 16, 18, 4.5, line=1.8, stroke=shade(WOOD, 0.7))
    c.path("M 28 46 Q 25 60 28 74", stroke=WHITE, line=3, opacity=0.45)


def draw_jellyfish(c):
    pink = "#ffafcc"
    for x, wobble in ((34, 6), (46, -5), (56, 6), (66, -5), (78, 6)):
        d = f"M {x} 56 Q {x + wobble} 68 {x} 78 Q {x - wobble} 88 {x} 100"
        c.path(d, stroke=OUTLINE, line=8, opacity=0.85)
        c.path(d, stroke="#a2d2ff", line=3.5)
    bell = ("M 20 58 C 18 26 38 10 56 10 C 74 10 94 26 92 58 Q 86 64 80 58 Q 74 64 68 58 "
            "Q 62 64 56 58 Q 50 64 44 58 Q 38 64 32 58 Q 26 64 20 58 Z")
    c.path(bell, c.two_tone(pink, 0.7), opacity=0.92)
    c.path("M 30 48 C 30 28 42 20 56 20 C 70 20 82 28 82 48 Z", lighten(pink, 0.4), line=0,
           opacity=0.6)
    c.circle(46, 40, 3.5, OUTLINE, line=0)
    c.circle(66, 40, 3.5, OUTLINE, line=0)
    c.path("M 52 46 Q 56 50 60 46", line=2.5)
    c.ellipse(40, 47, 4, 2.5, "#ff7aa8", line=0, opacity=0.7)
    c.ellipse(72, 47, 4, 2.5, "#ff7aa8", line=0, opacity=0.7)
    highlight(c, 36, 26, 8, 4, -35, 0.7)


def draw_blue_crystal(c):
    crystal(c, lit=False)


def draw_blue_crystal_lit(c):
    crystal(c, lit=True)


def draw_gear(c):
    cx, cy, teeth = 56, 56, 10
    outer, root = 48.0, 38.0
    pts = []
    for i in range(teeth):
        base = 360 * i / teeth
        for da, r in ((-11, root), (-7, outer), (7, outer), (11, root)):
            a = math.radians(base + da)
            pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    c.polygon(pts, c.two_tone(BRASS, 0.64))
    c.circle(cx, cy, 26, line=2.5, stroke=shade(BRASS, 0.6))
    for i in range(5):
        a = math.radians(72 * i + 36)
        c.circle(cx + 17 * math.sin(a), cy - 17 * math.cos(a), 4.5, shade(BRASS, 0.6), line=2)
    c.circle(cx, cy, 9, "#6d6875", line=3)
    c.path("M 26 36 Q 34 22 48 18", stroke=WHITE, line=3, opacity=0.6)


def draw_cheese(c):
    cheese = "#ffd166"
    a, b, cc = (10, 60), (88, 28), (104, 46)
    a2, c2, b2 = (10, 88), (104, 84), (88, 66)
    c.polygon([cc, b, b2, c2], shade(cheese, 0.9))
    c.polygon([a, cc, c2, a2], shade(cheese, 0.82))
    c.polygon([a, b, cc], cheese)
    holes = shade(cheese, 0.68)
    for x, y, rx, ry in ((36, 74, 6, 5), (62, 80, 5, 4), (86, 70, 7, 6), (52, 52, 6, 3),
                         (78, 40, 4, 2.2)):
        c.ellipse(x, y, rx, ry, holes, line=2)
    c.path("M 22 88 A 5 5 0 0 1 32 88", holes, line=2)
    c.path("M 24 58 L 80 33", stroke=WHITE, line=2.5, opacity=0.7)


def draw_mainspring(c):
    cx, cy = 48, 60
    pts = []
    turns, r0, r1 = 3.3, 7.0, 38.0
    steps = 160
    for i in range(steps + 1):
        t = i / steps
        a = 2 * math.pi * turns * t
        r = r0 + (r1 - r0) * t
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.92))
    d = "M " + " L ".join(f"{_num(x)} {_num(y)}" for x, y in pts)
    cord(c, d, STEEL, 4.5, line=3)
    ex, ey = pts[-1]
    c.circle(ex - 2, ey + 6, 5, line=7)
    c.circle(ex - 2, ey + 6, 5, line=3, stroke=STEEL)
    c.rect(cx - 6, cy - 6, 12, 12, "#6d6875", rx=2, line=3)
    # The winding key sits on the spring's arbour.
    with c.group(f"translate({cx} {cy}) rotate(45)"):
        c.rect(-4, -40, 8, 36, c.two_tone(BRASS, 0.5), rx=2, line=3)
        c.path("M 0 -40 C -22 -36 -26 -58 -12 -62 C -4 -64 0 -54 0 -48 C 0 -54 4 -64 12 -62 "
               "C 26 -58 22 -36 0 -40 Z", c.two_tone(BRASS, 0.62), line=3)
        c.circle(-11, -52, 3.2, shade(BRASS, 0.7), line=1.8)
        c.circle(11, -52, 3.2, shade(BRASS, 0.7), line=1.8)


def draw_dirty_lithograph(c):
    tablet(c, clean=False)


def draw_pepper(c):
    with c.group("rotate(-24 56 60)"):
        c.rect(34, 36, 44, 66, GLASS, rx=14, line=0)
        ground = "M 36 56 L 76 56 L 76 88 Q 76 100 64 100 L 48 100 Q 36 100 36 88 Z"
        c.path(ground, c.two_tone("#5a5350", 0.6), line=0)
        for x, y in ((44, 64), (56, 70), (68, 62), (48, 80), (62, 86), (70, 76), (52, 92)):
            c.circle(x, y, 1.6, "#c9c0b8", line=0)
        c.rect(34, 36, 44, 66, rx=14)
        c.rect(39, 42, 5, 40, WHITE, line=0, opacity=0.75, rx=2.5)
        c.path("M 32 38 Q 32 12 56 12 Q 80 12 80 38 Z", c.two_tone(STEEL, 0.7))
        c.rect(30, 34, 52, 8, c.two_tone(STEEL, 0.5), rx=3)
        for x, y in ((48, 22), (56, 19), (64, 22), (52, 29), (60, 29)):
            c.circle(x, y, 1.8, OUTLINE, line=0)
    for x, y, r in ((26, 18, 2.4), (18, 30, 2), (34, 8, 1.8), (12, 16, 1.6), (24, 40, 1.5)):
        c.circle(x, y, r, "#3a3330", line=0)


def draw_lithograph(c):
    tablet(c, clean=True)


def draw_star_ball(c):
    """The star ball, the giant flower's golden seed, with a star on it."""
    c.path("M 56 24 Q 54 14 60 8", stroke=OUTLINE, line=9)
    c.path("M 56 24 Q 54 14 60 8", stroke=WOOD, line=3.5)
    c.path("M 60 14 C 66 4 82 4 88 10 C 80 20 66 20 60 14 Z", c.two_tone(GRASS, 0.55))
    c.path("M 62 14 Q 74 10 86 10", stroke=shade(GRASS, 0.7), line=1.8)
    ball(c, 56, 64, 40, YELLOW)
    c.polygon(star_points(56, 66, 24, 10.5), "#fff1b8", line=3)
    c.polygon(star_points(56, 66, 24, 10.5)[5:8] + [(56, 66)], "#f8d477", line=0)
    highlight(c, 36, 42, 9, 5.5, -40, 0.85)
    c.circle(50, 32, 2.5, WHITE, line=0)


def draw_star_fragment(c):
    # A star whose lower right point has broken off halfway; its crumbs lie beside the break.
    c.circle(56, 58, 56, c.glow("#fff3b0", 0.9), line=0)
    cx, cy = 54, 58
    p = star_points(cx, cy, 50, 23, turn=-8)

    def along(a, b, t):
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    a, b = along(p[3], p[4], 0.4), along(p[5], p[4], 0.4)
    crack = [a, along(a, b, 0.3), along(a, b, 0.45), along(a, b, 0.7), b]
    crack[1] = (crack[1][0] + 4, crack[1][1] + 3)  # jag outwards
    crack[3] = (crack[3][0] + 4, crack[3][1] + 4)
    outline = [p[0], p[1], p[2], p[3], *crack, p[5], p[6], p[7], p[8], p[9]]
    centre = (cx, cy)
    c.polygon(outline, "#ffe08a", line=0)
    dark = shade(YELLOW, 0.84)
    for pts in ([centre, p[0], p[1]], [centre, p[2], p[3]], [centre, p[3], *crack[:3]],
                [centre, p[6], p[7]], [centre, p[8], p[9]]):
        c.polygon(pts, dark, line=0)
    for tip in (p[0], p[2], crack[2], p[6], p[8]):
        c.line(cx, cy, *tip, line=1.6, stroke=shade(YELLOW, 0.62))
    c.polygon(outline)
    for x, y, s in ((94, 96, 5.5), (104, 84, 3.5), (84, 106, 3)):
        c.polygon([(x - s, y - s * 0.4), (x + s, y - s), (x + s * 0.3, y + s)], YELLOW, line=2.5)
    c.path(f"M {_num(p[0][0] - 3)} {_num(p[0][1] + 12)} L {_num(p[0][0] - 7)} {_num(p[0][1] + 28)}",
           stroke=WHITE, line=2.5, opacity=0.85)
    sparkle(c, p[0][0], p[0][1], 9)
    sparkle(c, 14, 20, 6)
    sparkle(c, 100, 100, 5)


# The game's item catalogue: one row per item, numbered 1, 2, 3, ... Each row's "picture" names
# its drawing here, draw_<picture>; items that share a name share a drawing.
CATALOGUE = ROOT / "src" / "game" / "game" / "items.json"


def drawings():
    """{item number: draw function} for the rows of the catalogue."""
    where = CATALOGUE.relative_to(ROOT)
    found = {}
    for row in json.loads(CATALOGUE.read_text(encoding="utf-8"))["items"]:
        number, picture = row["number"], row["picture"]
        draw = globals().get(f"draw_{picture}")
        if not callable(draw):
            sys.exit(f"{where}: item {number} has \"picture\": \"{picture}\", but "
                     f"tools/art/items.py has no draw_{picture}(c); add it there")
        found[number] = draw
    return found


ITEMS = drawings()


def render(number):
    canvas = Canvas()
    ITEMS[number](canvas)
    return canvas


def write_all(out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    for number in ITEMS:
        canvas = render(number)
        (out_dir / f"Item_{number}.svg").write_text(canvas.svg(SIZE))
        (out_dir / f"ItemGet_{number}.svg").write_text(canvas.svg(POPUP))


def outputs():
    """{path: text} of every file this script writes (the regeneration check reads it)."""
    files = {}
    for number in ITEMS:
        canvas = render(number)
        files[OUT_DIR / f"Item_{number}.svg"] = canvas.svg(SIZE)
        files[OUT_DIR / f"ItemGet_{number}.svg"] = canvas.svg(POPUP)
    return files


def write_sheet(out_dir, sheet):
    """All items at bag size, eight to a row, on the bag strip's sand."""
    for tool in ("rsvg-convert", "montage"):
        if not shutil.which(tool):
            sys.exit(f"items.py: --sheet needs {tool}")
    with tempfile.TemporaryDirectory() as tmp:
        tiles = []
        for number in ITEMS:
            png = Path(tmp) / f"{number:02d}.png"
            svg = out_dir / f"Item_{number}.svg"
            subprocess.run(["rsvg-convert", "-o", str(png), str(svg)], check=True)
            tiles += ["-label", str(number), str(png)]
        subprocess.run(
            ["montage", *tiles, "-tile", "8x", "-geometry", "112x112+8+6", "-background", SAND,
             "-pointsize", "12", "-depth", "8", "-strip", "PNG24:" + str(sheet)],
            check=True,
        )


# --- scripts ------------------------------------------------------------------------------


def command_line(doc, out_dir, write_all, also, also_flag="--preview",
                 also_help="also write PNG previews here"):
    """A picture script's command line: `write_all(folder)` into --out (`out_dir` unless
    given), then `also(folder, path)` when `also_flag` names a path."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--out", type=Path, default=out_dir, help="folder for the SVG files")
    parser.add_argument(also_flag, type=Path, dest="also", metavar=also_flag[2:].upper(),
                        help=also_help)
    args = parser.parse_args()
    write_all(args.out)
    if args.also:
        also(args.out, args.also)


def main():
    command_line(__doc__, OUT_DIR, write_all, write_sheet, "--sheet",
                 "also write a PNG contact sheet here")


if __name__ == "__main__":
    main()

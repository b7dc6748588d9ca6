#!/usr/bin/env python3
"""Star Isle hint screen pictures.

Writes the hint screen's art:
  assets/Images/GameUI_Texture/                 the screen's background and frames, the menu
                                                buttons (locked and open), the padlock, and the
                                                four answer pictures HintImage4/9/12/13
  assets/Images/GameUI_Texture_Oversea/HintText            the menu's description, Japanese
  assets/Images/Overseas/GameUI_Texture_Oversea/HintText   the same in English

    python3 tools/art/hints.py                  # rewrite the SVG files
    python3 tools/art/hints.py --preview DIR    # also PNG previews (rsvg-convert)

The answer pictures show exactly what the island's own clues show (the ladybug's bars, the
animal panel, the frog's song, the crab's chevrons), so the answer and the island never
disagree. Writing is plain <text> with x, y, font-size, fill, text-anchor and font-weight:
the game's sprite loader draws it, since nanosvg skips text. Labels of buttons are text nodes
of the screen, not part of these pictures.
"""

import argparse
import math
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  (the shared canvas and palette)
import kit  # noqa: E402  (the animal faces the totem pole and its clue share)
from items import (  # noqa: E402
    BLUE, BRASS, GRASS, LINE, OUTLINE, RED, ROCK, SAND, STEEL, WHITE, WOOD, YELLOW, lighten,
    shade)

ROOT = Path(__file__).resolve().parents[2]
UI_DIR = ROOT / "assets" / "Images" / "GameUI_Texture"
JA_DIR = ROOT / "assets" / "Images" / "GameUI_Texture_Oversea"
EN_DIR = ROOT / "assets" / "Images" / "Overseas" / "GameUI_Texture_Oversea"

GREEN = "#43aa8b"
SKY = "#bde0fe"
SEA = "#48cae4"
FOLIAGE = "#386641"
PAPER = "#fff8e7"
CRAB = "#f4845f"

_n = items._num


class Picture(items.Canvas):
    """A canvas of any size, with text."""

    def __init__(self, width, height, origin=(0, 0)):
        super().__init__()
        self.width, self.height = width, height
        self.origin = origin  # the viewBox's top-left corner

    def text(self, x, y, value, size, fill=OUTLINE, anchor="middle", bold=False):
        value = value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        weight = ' font-weight="bold"' if bold else ""
        self._body.append(
            "  " * self._depth + f'<text x="{_n(x)}" y="{_n(y)}" font-size="{_n(size)}" '
            f'fill="{fill}" text-anchor="{anchor}"{weight}>{value}</text>')

    def document(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="{_n(self.origin[0])} {_n(self.origin[1])} '
                f'{self.width} {self.height}">')
        defs = ["  " + d for d in self._defs.values()]
        return "\n".join([head, *defs, *self._body, "</svg>"]) + "\n"


def plate(c, x, y, w, h, color, r=22, line=LINE):
    """A rounded slab: its lower part in the darker tone, a light rim along the top."""
    c.rect(x, y, w, h, c.two_tone(color, 0.7), rx=r, line=line)
    c.path(f"M {_n(x + r)} {_n(y + 7)} L {_n(x + w - r)} {_n(y + 7)}", stroke=lighten(color, 0.5),
           line=4, opacity=0.8)


# --- screen furniture ---------------------------------------------------------------------


def background():
    """The whole screen: a sky over the sea, a sandy lower half, a wooden bar at the top.

    It reaches past the 720 x 1280 frame (x -120..840, y -160..1440) so that tall phones and
    tablets show no bars; the frame's drawing is in frame coordinates."""
    c = Picture(960, 1600, origin=(-120, -160))
    c.rect(-120, -160, 960, 1600, SKY, line=0)
    c.rect(-120, 820, 960, 120, SEA, line=0)
    c.rect(-120, 900, 960, 40, shade(SEA, 0.8), line=0)
    c.path("M -120 930 L 0 930 Q 180 900 360 930 T 720 930 L 840 930 L 840 1440 L -120 1440 Z",
           SAND, line=0)
    c.path("M -120 1130 L 0 1130 Q 200 1100 400 1140 T 720 1120 L 840 1120 L 840 1440 L -120 1440 Z",
           shade(SAND, 0.9), line=0)
    # Soft clouds and a few stars of the island's name.
    for cx, cy, s in ((130, 200, 1.0), (560, 320, 0.8), (420, 150, 0.6)):
        for dx, dy, r in ((-40, 8, 34), (0, -10, 44), (42, 6, 32)):
            c.circle(cx + dx * s, cy + dy * s, r * s, WHITE, line=0, opacity=0.75)
    for x, y, s in ((70, 420, 12), (650, 520, 10), (600, 130, 9), (250, 560, 8)):
        items.sparkle(c, x, y, s, WHITE, 0.9)
    # Palm leaves from the lower corners.
    for x, y, turns in ((0, 1280, (-80, -55, -30)), (720, 1280, (-100, -125, -150))):
        for t in turns:
            with c.group(f"translate({x} {y}) rotate({t})"):
                c.path("M 0 0 Q 90 -40 190 0 Q 90 20 0 0 Z", c.two_tone(GRASS, 0.5), line=LINE)
                c.path("M 10 0 Q 90 -10 180 0", stroke=shade(GRASS, 0.7), line=3)
    # The top bar (reference y 560..640), its wood up to the display's top.
    c.rect(-130, -170, 980, 252, c.two_tone(WOOD, 0.9), line=LINE)
    for x in (140, 300, 460, 620):
        c.line(x, 8, x + 18, 8, stroke=lighten(WOOD, 0.35), line=3)
    return c


def panel_frame():
    """The paper sheet of a hint panel, in a wooden frame."""
    c = Picture(660, 1060)
    c.rect(6, 6, 648, 1048, c.two_tone(WOOD, 0.93), rx=34)
    c.rect(26, 26, 608, 1008, PAPER, rx=20, line=3)
    c.path("M 46 1000 L 614 1000", stroke=shade(PAPER, 0.9), line=6)
    for x, y in ((22, 22), (638, 22), (22, 1038), (638, 1038)):
        c.circle(x, y, 9, BRASS, line=3)
    return c


def ribbon():
    """The banner under a panel's heading."""
    c = Picture(400, 96)
    c.polygon([(4, 24), (60, 24), (60, 88), (4, 88), (24, 56)], shade(RED, 0.75), line=LINE)
    c.polygon([(396, 24), (340, 24), (340, 88), (396, 88), (376, 56)], shade(RED, 0.75), line=LINE)
    c.rect(36, 8, 328, 72, c.two_tone(lighten(RED, 0.15), 0.72), rx=10)
    return c


def menu_base(open_):
    """A menu button: sunny yellow once open; locked it is stone grey with a video badge."""
    c = Picture(560, 120)
    plate(c, 4, 4, 552, 112, YELLOW if open_ else ROCK, r=26)
    if not open_:
        # A small screen with a play mark: a video opens this.
        c.rect(26, 34, 64, 50, shade(ROCK, 0.6), rx=10, line=3)
        c.polygon([(50, 45), (50, 73), (72, 59)], WHITE, line=2.5)
    else:
        items.sparkle(c, 40, 36, 11, WHITE, 0.9)
    return c


def padlock():
    """The key icon on a locked button."""
    c = Picture(80, 96)
    c.path("M 20 46 L 20 30 A 20 20 0 0 1 60 30 L 60 46", stroke=OUTLINE, line=14)
    c.path("M 20 46 L 20 30 A 20 20 0 0 1 60 30 L 60 46", stroke=STEEL, line=7)
    c.rect(8, 42, 64, 48, c.two_tone(BRASS, 0.66), rx=10)
    c.circle(40, 60, 7, OUTLINE, line=0)
    c.rect(37, 62, 6, 16, OUTLINE, rx=2, line=0)
    c.ellipse(22, 52, 6, 3, WHITE, line=0, opacity=0.6)
    return c


def back_button():
    """The top bar's way back: an arrow on a round wooden plate."""
    c = Picture(112, 72)
    plate(c, 4, 4, 104, 64, lighten(WOOD, 0.25), r=30)
    c.polygon([(22, 36), (52, 14), (52, 28), (88, 28), (88, 44), (52, 44), (52, 58)], WHITE, line=3.5)
    return c


def tutorial_button():
    """The menu's how-to-play button: sea green with a little open book."""
    c = Picture(420, 96)
    plate(c, 4, 4, 412, 88, GREEN, r=24)
    c.path("M 24 30 Q 44 22 60 32 L 60 72 Q 44 62 24 70 Z", WHITE, line=3)
    c.path("M 96 30 Q 76 22 60 32 L 60 72 Q 76 62 96 70 Z", WHITE, line=3)
    return c


def menu_return_button():
    """A panel's button back to the menu."""
    c = Picture(400, 96)
    plate(c, 4, 4, 392, 88, lighten(WOOD, 0.45), r=24)
    # Three lines of a list.
    for y in (32, 48, 64):
        c.circle(32, y, 4, OUTLINE, line=0)
        c.line(44, y, 72, y, line=5)
    return c


# --- answer pictures ----------------------------------------------------------------------


def bar(c, cx, cy, kind, half=30):
    """The bar of a dial: '/', '\\', '|' or '-' through (cx, cy); y runs down in SVG."""
    d = half * math.sqrt(0.5)
    ends = {"/": (cx - d, cy + d, cx + d, cy - d), "\\": (cx - d, cy - d, cx + d, cy + d),
            "|": (cx, cy - half, cx, cy + half), "-": (cx - half, cy, cx + half, cy)}[kind]
    c.line(*ends, stroke=OUTLINE, line=16)
    c.line(*ends, stroke=WHITE, line=9)


def hint_image_4():
    """Stage 4: the ladybug's five spots, each with its bar, as the stele's dials are set."""
    c = Picture(560, 380)
    # Legs and feelers first, the shell over them.
    for side in (-1, 1):
        for y, dx in ((150, 214), (220, 226), (290, 210)):
            c.path(f"M {280 + side * 150} {y} L {280 + side * dx} {y + 22}", stroke=OUTLINE, line=8)
        c.path(f"M {280 + side * 40} 46 Q {280 + side * 70} 4 {280 + side * 104} 12",
               stroke=OUTLINE, line=6)
        c.circle(280 + side * 104, 12, 7, OUTLINE, line=0)
    c.ellipse(280, 66, 88, 56, c.two_tone("#4a4e69", 0.7))
    c.circle(240, 56, 12, WHITE, line=3)
    c.circle(320, 56, 12, WHITE, line=3)
    c.ellipse(280, 214, 190, 156, c.two_tone(RED, 0.74))
    c.line(280, 60, 280, 368, line=LINE)
    c.ellipse(200, 110, 40, 16, WHITE, line=0, opacity=0.45, transform="rotate(-25 200 110)")
    places = ((190, 150), (370, 150), (280, 226), (190, 296), (370, 296))  # Dial1..Dial5
    spots = [(x, y, kit.STATUE_BARS[v]) for (x, y), v in zip(places, kit.answer("StatueQuest"))]
    for x, y, kind in spots:
        c.circle(x, y, 40, OUTLINE, line=0)
        c.circle(x, y, 40, line=3, stroke=shade(OUTLINE, 0.6))
        bar(c, x, y, kind)
    return c


def hint_image_9():
    """Stage 9: the totem pole's panels from the top down, as the animal panel shows them."""
    c = Picture(560, 380)
    c.rect(206, 0, 148, 380, c.two_tone(WOOD, 0.85), rx=12)
    faces = tuple(kit.ANIMAL_FACES[name] for name in kit.totem_answer_faces())
    for i, draw in enumerate(faces):
        top = 6 + i * 93
        c.rect(214, top, 132, 87, lighten(WOOD, 0.55), rx=10, line=3)
        draw(c, 280, top + 48, 0.95)
    # The order runs down the pole.
    c.path("M 160 30 L 160 330", stroke=OUTLINE, line=6)
    c.polygon([(144, 326), (176, 326), (160, 356)], OUTLINE, line=0)
    return c


def note_head(c, x, y, color):
    """A note's head in its colour, carrying the colour's emblem as the frog's song does."""
    c.ellipse(x, y, 15, 11, color, line=3.5, transform=f"rotate(-22 {_n(x)} {_n(y)})")
    kit.emblem(c, color, x, y, 6.5, line=2)


def stem(c, x, top, bottom, color):
    c.rect(x - 3.5, top, 7, bottom - top, color, line=2.5)


def note_flags(c, x, top, count, color):
    for k in range(count):
        y = top + k * 18
        c.path(f"M {_n(x + 3)} {_n(y)} Q {_n(x + 32)} {_n(y + 16)} {_n(x + 22)} {_n(y + 40)} "
               f"Q {_n(x + 20)} {_n(y + 22)} {_n(x + 3)} {_n(y + 16)} Z", color, line=3)


def eye(c, x, y, color):
    """The statue's eye in its colour, the pupil its emblem (as the statue's eyes are drawn)."""
    c.ellipse(x, y, 34, 24, WHITE, line=3.5)
    c.circle(x, y, 19, color, line=3)
    kit.emblem(c, color, x, y, 11, line=2.5)


def hint_image_12():
    """Stage 12: while the eye is red enter the red note, and so on — the frog's song in order:
    red sixteenth, blue eighth, yellow pair of beamed eighths, green quarter."""
    c = Picture(560, 380)
    cards = tuple(zip((RED, BLUE, YELLOW, GREEN), kit.frog_answer_notes()))
    for i, (color, kind) in enumerate(cards):
        left = 10 + i * 140
        c.rect(left, 10, 120, 360, PAPER, rx=16, line=3.5)
        cx = left + 60
        eye(c, cx, 68, color)
        c.line(cx, 112, cx, 136, line=4)
        c.polygon([(cx - 10, 132), (cx + 10, 132), (cx, 146)], OUTLINE, line=0)
        # The note, its head at the foot of the card.
        if kind == "beamed":
            for hx in (cx - 26, cx + 20):
                stem(c, hx + 12, 188, 318, color)
                note_head(c, hx, 320, color)
            c.polygon([(cx - 17, 182), (cx + 36, 182), (cx + 36, 200), (cx - 17, 200)], color, line=3)
        else:
            stem(c, cx + 12, 176, 318, color)
            note_head(c, cx, 320, color)
            flags = {"sixteenth": 2, "eighth": 1, "quarter": 0}[kind]
            if flags:
                note_flags(c, cx + 12, 178, flags, color)
        if i < 3:
            c.polygon([(left + 124, 180), (left + 136, 190), (left + 124, 200)], OUTLINE, line=0)
    return c


def chevron(c, cx, cy, game_rotation):
    """The barrel's "<" at a rotation of the game (counter-clockwise degrees, y up)."""
    with c.group(f"translate({cx} {cy}) rotate({-game_rotation})"):
        pts = [(18, -30), (-20, 0), (18, 30)]
        c.polyline(pts, stroke=OUTLINE, line=22)
        c.polyline(pts, stroke=WHITE, line=12)


def hint_image_13():
    """Stage 13: the barrel's six panels as the crab's face shows them — eyes '>' '<', a 'v'
    nose, and a '^ ^ ^' mouth (rotations -180, 0, -270 / -90, -90, -90)."""
    c = Picture(560, 380)
    # The crab behind the panels: legs, claws raised at the sides, the shell.
    for side in (-1, 1):
        for k in range(3):
            y = 250 + k * 34
            c.path(f"M {280 + side * 170} {y} L {280 + side * 236} {y + 10} L {280 + side * 252} {y + 40}",
                   stroke=OUTLINE, line=14)
            c.path(f"M {280 + side * 170} {y} L {280 + side * 236} {y + 10} L {280 + side * 252} {y + 40}",
                   stroke=CRAB, line=7)
        x = 280 + side * 232
        c.path(f"M {280 + side * 180} 170 Q {x} 160 {x} 100", stroke=OUTLINE, line=20)
        c.path(f"M {280 + side * 180} 170 Q {x} 160 {x} 100", stroke=CRAB, line=11)
        c.path(f"M {x - 26} 108 Q {x - 30} 56 {x - 4} 30 L {x + 2} 70 L {x + 24} 40 "
               f"Q {x + 34} 84 {x + 22} 108 Q {x} 122 {x - 26} 108 Z", c.two_tone(CRAB, 0.7), line=3.5)
    c.ellipse(280, 200, 210, 172, c.two_tone(CRAB, 0.8))
    rotations = kit.barrel_answer_turns()
    for i, rot in enumerate(rotations):
        row, col = divmod(i, 3)
        x, y = 140 + col * 140, 128 + row * 140
        c.rect(x - 56, y - 56, 112, 112, c.two_tone(lighten(ROCK, 0.25), 0.8), rx=14, line=3.5)
        chevron(c, x, y, rot)
    return c


# --- the description of the menu --------------------------------------------------------------

DESCRIPTION = {
    "Japanese": {
        "lines": ["次にすることのヒントが3つあります。", "ヒント１で行き先がわかります。",
                  "動画でヒント２、次に答えが開きます。", "一度開いたヒントはいつでも見られます。"],
        "size": 26,
    },
    "English": {
        "lines": ["Three hints for your next step.", "Hint 1 tells you where to go.",
                  "Videos open Hint 2, then the answer.", "Opened hints stay open."],
        "size": 26,
    },
}


def description(language):
    spec = DESCRIPTION[language]
    c = Picture(640, 220)
    c.rect(6, 6, 628, 208, PAPER, rx=22)
    c.rect(6, 6, 628, 208, line=3, rx=22, stroke=shade(PAPER, 0.75))
    # Badges: the first hint is free, a video opens the others.
    c.circle(64, 70, 34, c.two_tone(YELLOW, 0.7), line=3.5)
    items.sparkle(c, 64, 70, 18, WHITE)
    c.rect(32, 122, 64, 50, shade(ROCK, 0.6), rx=10, line=3.5)
    c.polygon([(56, 133), (56, 161), (78, 147)], WHITE, line=2.5)
    lines = spec["lines"]
    pitch = 176 / len(lines)
    for i, value in enumerate(lines):
        c.text(126, 22 + pitch * (i + 0.5) + spec["size"] * 0.36, value, spec["size"],
               anchor="start", bold=(i == 0))
    return c


PICTURES = {
    UI_DIR / "HintBackground.svg": background,
    UI_DIR / "HintPanelFrame.svg": panel_frame,
    UI_DIR / "HintRibbon.svg": ribbon,
    UI_DIR / "HintMenuBaseBefore.svg": lambda: menu_base(False),
    UI_DIR / "HintMenuBaseAfter.svg": lambda: menu_base(True),
    UI_DIR / "HintMenuKeyBefore.svg": padlock,
    UI_DIR / "HintButtonBack.svg": back_button,
    UI_DIR / "HintButtonTutorial.svg": tutorial_button,
    UI_DIR / "HintButtonMenu.svg": menu_return_button,
    UI_DIR / "HintImage4.svg": hint_image_4,
    UI_DIR / "HintImage9.svg": hint_image_9,
    UI_DIR / "HintImage12.svg": hint_image_12,
    UI_DIR / "HintImage13.svg": hint_image_13,
    JA_DIR / "HintText.svg": lambda: description("Japanese"),
    EN_DIR / "HintText.svg": lambda: description("English"),
}


def outputs():
    """{path: text} of every file this script writes (the regeneration check reads it)."""
    return {path: draw().document() for path, draw in PICTURES.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=Path, help="also write PNG previews into this folder")
    args = parser.parse_args()
    for path, draw in PICTURES.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(draw().document(), encoding="utf-8")
        print(path.relative_to(ROOT))
    if args.preview:
        if not shutil.which("rsvg-convert"):
            sys.exit("rsvg-convert is needed for previews")
        args.preview.mkdir(parents=True, exist_ok=True)
        for path in PICTURES:
            name = path.stem + ("_en" if path.parent == EN_DIR else "")
            subprocess.run(["rsvg-convert", "-o", str(args.preview / f"{name}.png"), str(path)],
                           check=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Star Isle tutorial pages.

Two pages of 640 x 900 reference pixels explain the controls with pictures and short captions:
page 1 looking around, looking closer and taking items; page 2 selecting, using and combining
items. Each page is drawn once and written twice, with Japanese captions into
assets/Images/GameUI_Texture and English ones into assets/Images/Overseas/GameUI_Texture_Oversea,
so the two languages never show different pictures.

    python3 tools/art/tutorial.py                  # rewrite the four SVG files
    python3 tools/art/tutorial.py --preview DIR    # also PNG previews (rsvg-convert)

The items in the pictures are the bag's own drawings (items.py). Writing is plain <text> with
x, y, font-size, fill, text-anchor and font-weight only: the game's sprite loader draws those
with its font, since nanosvg skips text.
"""

import argparse
import math
import shutil
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
import items  # noqa: E402  (the item drawings and the shared canvas)
from items import FOLIAGE, SEA, SKY  # noqa: E402  (the island palette)
from items import GRASS, LINE, OUTLINE, RED, ROCK, SAND, WHITE, WOOD, YELLOW, shade  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
JA_DIR = ROOT / "assets" / "Images" / "GameUI_Texture"
EN_DIR = ROOT / "assets" / "Images" / "Overseas" / "GameUI_Texture_Oversea"

WIDTH, HEIGHT = 640, 900

PAPER = "#fff8e7"
PANEL = "#fdeccb"
SKIN = "#ffd6a5"
FLOW = "#e76f51"  # the arrows that show what happens next
SLOT = "#fdf6e3"

CAPTIONS = {
    "Japanese": {
        "title": "あそびかた",
        "look": ("みまわす", ["左右の矢印で", "となりの場所へ", "移動します"]),
        "closer": ("しらべる", ["気になる物を", "タップすると", "近くで見られます"]),
        "take": ("ひろう", ["キラキラを", "タップすると", "アイテムがバッグへ"]),
        "select": ("えらぶ", ["バッグのアイテムを", "タップすると枠が", "出て選ばれます"]),
        "use": ("つかう", ["選んだまま", "使いたい所を", "タップします"]),
        "combine": "組み合わせる",
        "steps": [["選んだアイテムを", "もう一度タップ"], ["2つめの", "アイテムを選ぶ"],
                  ["絵をタップで", "組み合わせ！"]],
        "next": "タップしてつぎへ",
        "close": "タップしてとじる",
    },
    "English": {
        "title": "How to play",
        "look": ("Look around", ["Tap the arrows", "at the edges to", "change rooms"]),
        "closer": ("Look closer", ["Tap something", "to see it", "up close"]),
        "take": ("Take items", ["Tap a sparkle:", "the item goes", "into your bag"]),
        "select": ("Select", ["Tap an item in", "the bag: a frame", "shows it is chosen"]),
        "use": ("Use", ["With the item", "selected, tap", "where to use it"]),
        "combine": "Combine",
        "steps": [["Tap the selected", "item again"], ["Select a", "second item"],
                  ["Tap the picture", "to combine!"]],
        "next": "Tap to continue",
        "close": "Tap to close",
    },
}


def _n(v):
    return items._num(float(v))


class Page(items.Canvas):
    """A page: the item canvas with text, items placed anywhere, and a page-sized document."""

    def text(self, x, y, value, size, fill=OUTLINE, anchor="start", bold=False):
        value = value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        weight = ' font-weight="bold"' if bold else ""
        self._body.append(
            "  " * self._depth + f'<text x="{_n(x)}" y="{_n(y)}" font-size="{_n(size)}" '
            f'fill="{fill}" text-anchor="{anchor}"{weight}>{value}</text>'
        )

    def item(self, number, x, y, size):
        """Item `number` as the bag draws it, in the square at (x, y) of side `size`."""
        with self.group(f"translate({_n(x)} {_n(y)}) scale({_n(size / items.SIZE)})"):
            items.ITEMS[number](self)

    def page_svg(self):
        return self.document(WIDTH, HEIGHT)


# --- small pictures -----------------------------------------------------------------------


def rounded_bands(c, x, y, w, h, bands, r=10):
    """A picture frame filled with horizontal bands [(colour, height share), ...], top to
    bottom; only the outer corners are rounded (nanosvg has no clipping)."""
    total = sum(share for _, share in bands)
    top = y
    for i, (color, share) in enumerate(bands):
        bh = h * share / total
        first, last = i == 0, i == len(bands) - 1
        tr = r if first else 0
        br = r if last else 0
        d = (f"M {_n(x + tr)} {_n(top)} L {_n(x + w - tr)} {_n(top)} "
             f"Q {_n(x + w)} {_n(top)} {_n(x + w)} {_n(top + tr)} "
             f"L {_n(x + w)} {_n(top + bh - br)} Q {_n(x + w)} {_n(top + bh)} {_n(x + w - br)} {_n(top + bh)} "
             f"L {_n(x + br)} {_n(top + bh)} Q {_n(x)} {_n(top + bh)} {_n(x)} {_n(top + bh - br)} "
             f"L {_n(x)} {_n(top + tr)} Q {_n(x)} {_n(top)} {_n(x + tr)} {_n(top)} Z")
        c.path(d, color, line=0)
        top += bh
    c.rect(x, y, w, h, rx=r)


def beach(c, x, y, w, h):
    rounded_bands(c, x, y, w, h, [(SKY, 5), (SEA, 2), (shade(SEA, 0.75), 0.6), (SAND, 4)])
    # A palm on the sand.
    px, py = x + w * 0.72, y + h * 0.88
    c.path(f"M {_n(px)} {_n(py)} Q {_n(px + 6)} {_n(py - h * 0.3)} {_n(px - 4)} {_n(py - h * 0.52)}",
           stroke=OUTLINE, line=9)
    c.path(f"M {_n(px)} {_n(py)} Q {_n(px + 6)} {_n(py - h * 0.3)} {_n(px - 4)} {_n(py - h * 0.52)}",
           stroke=WOOD, line=4)
    tx, ty = px - 4, py - h * 0.52
    for turn in (-150, -100, -40, 10):
        with c.group(f"translate({_n(tx)} {_n(ty)}) rotate({turn})"):
            c.path("M 0 0 Q 14 -10 30 0 Q 14 4 0 0 Z", c.two_tone(GRASS, 0.5), line=3)


def grove(c, x, y, w, h):
    rounded_bands(c, x, y, w, h, [(SKY, 3), (GRASS, 4), (shade(GRASS), 1)])
    for fx, s in ((0.3, 1.0), (0.7, 0.8)):
        cx, base = x + w * fx, y + h * 0.8
        c.rect(cx - 5 * s, base - 40 * s, 10 * s, 40 * s, c.two_tone(WOOD, 0.6), line=3)
        items.ball(c, cx, base - 52 * s, 22 * s, FOLIAGE, line=3)


def arrow_button(c, cx, cy, direction, s=1.0, lit=False):
    """The navigation arrow: a white chevron on a dark round plate."""
    c.circle(cx, cy, 15 * s, "#3d2c29", line=0, opacity=0.35)
    sign = 1 if direction == "right" else -1
    pts = [(cx - 6 * s * sign, cy - 10 * s), (cx + 8 * s * sign, cy), (cx - 6 * s * sign, cy + 10 * s)]
    c.polygon(pts, YELLOW if lit else WHITE, line=3)


def finger(c, x, y, angle=-20, s=1.0, taps=True):
    """A pointing hand whose fingertip touches (x, y); tap marks around the tip."""
    if taps:
        for a in (-150, -90, -30):
            r = math.radians(a + angle)
            c.line(x + 13 * s * math.cos(r), y + 13 * s * math.sin(r),
                   x + 24 * s * math.cos(r), y + 24 * s * math.sin(r), line=3.5)
    hand = ("M -8 34 L -8 2 A 8 8 0 0 1 8 2 L 8 26 "
            "C 10 20 22 20 22 28 C 24 22 35 23 35 31 C 37 26 47 28 46 37 "
            "L 45 56 C 43 72 32 80 18 80 L 4 80 C -7 80 -14 72 -19 64 "
            "L -31 45 C -35 38 -27 32 -21 37 L -8 48 Z")
    with c.group(f"translate({_n(x)} {_n(y)}) rotate({_n(angle)}) scale({_n(s)})"):
        c.path(hand, c.two_tone(SKIN, 0.7), line=3.5)
        c.path("M 8 26 L 8 38", line=2.5)
        c.path("M 22 28 L 22 40", line=2.5)
        c.path("M 35 31 L 35 42", line=2.5)
        c.path("M -4 -1 Q 0 -4 4 -1", stroke=WHITE, line=2.5, opacity=0.9)


def flow_arrow(c, d, head_at, head_angle):
    """A thick arrow along path `d`, its head at `head_at` pointing at `head_angle` degrees."""
    c.path(d, stroke=OUTLINE, line=10)
    c.path(d, stroke=FLOW, line=5)
    hx, hy = head_at
    with c.group(f"translate({_n(hx)} {_n(hy)}) rotate({_n(head_angle)})"):
        c.polygon([(12, 0), (-8, -11), (-8, 11)], FLOW, line=3)


def twinkle(c, x, y, s):
    """The sparkle of a takeable thing: a yellow four-pointed star with an outline."""
    q = s * 0.22
    c.path(
        f"M {_n(x)} {_n(y - s)} Q {_n(x + q)} {_n(y - q)} {_n(x + s)} {_n(y)} "
        f"Q {_n(x + q)} {_n(y + q)} {_n(x)} {_n(y + s)} Q {_n(x - q)} {_n(y + q)} {_n(x - s)} {_n(y)} "
        f"Q {_n(x - q)} {_n(y - q)} {_n(x)} {_n(y - s)} Z",
        YELLOW, line=2.5)


def bag(c, x, y, slot, contents, selected=None, gap=6):
    """A piece of the bag strip: slots of side `slot` holding item numbers (0: empty)."""
    n = len(contents)
    w = n * slot + (n + 1) * gap
    c.rect(x, y, w, slot + 2 * gap, c.two_tone(WOOD, 0.7), rx=8)
    for i, number in enumerate(contents):
        sx = x + gap + i * (slot + gap)
        sy = y + gap
        c.rect(sx, sy, slot, slot, c.two_tone(SLOT, 0.8), rx=6, line=3)
        if number:
            c.item(number, sx + slot * 0.08, sy + slot * 0.08, slot * 0.84)
        if selected == i:
            # the game's selection frame (Common_Texture/ItemSelect) is red
            c.rect(sx - 2, sy - 2, slot + 4, slot + 4, rx=8, stroke=RED, line=6)
            c.rect(sx - 6, sy - 6, slot + 12, slot + 12, rx=10, line=2.5)
    return [(x + gap + i * (slot + gap) + slot / 2, y + gap + slot / 2) for i in range(n)]


def chest(c, x, y, s=1.0):
    """A small wooden chest with a brass lock, bottom centre at (x, y)."""
    with c.group(f"translate({_n(x)} {_n(y)}) scale({_n(s)})"):
        c.rect(-30, -34, 60, 34, c.two_tone(WOOD, 0.65), rx=4)
        c.path("M -30 -34 L -30 -42 Q 0 -58 30 -42 L 30 -34 Z", c.two_tone(shade(WOOD, 0.9), 0.7))
        c.rect(-7, -40, 14, 16, c.two_tone(items.BRASS, 0.6), rx=3, line=3)
        c.circle(0, -33, 2.5, OUTLINE, line=0)


def cracked_rock(c, x, y, s=1.0):
    """A boulder with a crack, bottom centre at (x, y)."""
    with c.group(f"translate({_n(x)} {_n(y)}) scale({_n(s)})"):
        c.path("M -40 0 Q -46 -30 -22 -44 Q 0 -56 24 -42 Q 46 -28 40 0 Z", c.two_tone(ROCK, 0.62))
        c.path("M -4 -50 L 2 -34 L -6 -22 L 4 -8", line=3)
        c.ellipse(-18, -34, 8, 4, WHITE, line=0, opacity=0.5, transform="rotate(-30 -18 -34)")


def popup_card(c, x, y, w, h, number):
    """The item popup: a white card over the room showing one item large."""
    c.rect(x, y, w, h, c.two_tone(WHITE, 0.86), rx=10)
    side = min(w, h) - 16
    c.item(number, x + (w - side) / 2, y + (h - side) / 2, side)


# --- page parts ---------------------------------------------------------------------------


def card(c, t, page):
    c.rect(4, 4, WIDTH - 8, HEIGHT - 8, c.two_tone(PAPER, 0.96), rx=32)
    c.rect(24, 20, WIDTH - 48, 80, c.two_tone(WOOD, 0.8), rx=20)
    c.text(WIDTH / 2, 74, t["title"], 40, fill=PAPER, anchor="middle", bold=True)
    c.text(WIDTH - 48, 72, f"{page}/2", 28, fill=PAPER, anchor="end", bold=True)


def panel(c, y, h, number):
    c.rect(24, y, WIDTH - 48, h, c.two_tone(PANEL, 0.93), rx=20, line=3)
    c.circle(52, y + 30, 20, c.two_tone(YELLOW, 0.7), line=3)
    c.text(52, y + 40, str(number), 28, anchor="middle", bold=True)


def caption(c, y, heading, lines, x=316):
    c.text(x, y + 62, heading, 34, bold=True)
    for i, line in enumerate(lines):
        c.text(x, y + 106 + i * 34, line, 25)


def footer(c, value, page):
    # Right-aligned so the play mark (drawn: fonts differ in their arrows) follows the words
    # in any language.
    c.text(WIDTH - 72, 852, value, 28, anchor="end", bold=True)
    mx = WIDTH - 52
    c.polygon([(mx - 7, 832), (mx + 9, 842), (mx - 7, 852)], FLOW, line=2.5)
    for i in (1, 2):
        c.circle(WIDTH / 2 + (i - 1.5) * 28, 878, 7, OUTLINE if i == page else PAPER, line=2.5)


# --- the pages ----------------------------------------------------------------------------


def page1(t):
    c = Page()
    card(c, t, 1)

    # 1: look around — the right arrow leads from the beach to the grove.
    y = 116
    panel(c, y, 228, 1)
    beach(c, 48, y + 54, 112, 160)
    arrow_button(c, 146, y + 134, "right", lit=True)
    arrow_button(c, 62, y + 134, "left")
    flow_arrow(c, f"M 168 {y + 134} L 190 {y + 134}", (196, y + 134), 0)
    grove(c, 212, y + 54, 88, 160)
    finger(c, 152, y + 142, angle=-40, s=0.7)
    caption(c, y, *t["look"])

    # 2: look closer — a tap on the chest opens its close-up.
    y = 356
    panel(c, y, 228, 2)
    beach(c, 48, y + 54, 112, 160)
    chest(c, 82, y + 196, 0.62)
    c.polygon([(110, y + 150), (200, y + 48), (200, y + 212), (110, y + 196)], WHITE, line=0, opacity=0.55)
    c.line(110, y + 150, 200, y + 48, line=2.5)
    c.line(110, y + 196, 200, y + 212, line=2.5)
    rounded_bands(c, 200, y + 48, 100, 164, [(SKY, 2), (SAND, 3)])
    chest(c, 250, y + 186, 1.3)
    finger(c, 100, y + 184, angle=-50, s=0.58)
    caption(c, y, *t["closer"])

    # 3: take items — the sparkling shell flies into the bag.
    y = 596
    panel(c, y, 228, 3)
    beach(c, 48, y + 54, 140, 104)
    c.item(1, 62, y + 104, 46)
    twinkle(c, 104, y + 110, 11)
    twinkle(c, 66, y + 100, 7)
    finger(c, 100, y + 138, angle=-35, s=0.55, taps=False)
    centres = bag(c, 170, y + 158, 52, [1, 0])
    flow_arrow(c, f"M 190 {y + 92} Q 236 {y + 92} {_n(centres[0][0])} {y + 150}",
               (centres[0][0], y + 152), 90)
    caption(c, y, *t["take"])

    footer(c, t["next"], 1)
    return c


def page2(t):
    c = Page()
    card(c, t, 2)

    # 4: select — a tap on a slot frames it.
    y = 116
    panel(c, y, 190, 4)
    centres = bag(c, 56, y + 66, 66, [1, 2, 17], selected=0)
    finger(c, centres[0][0] + 6, centres[0][1] + 10, angle=-20, s=0.75)
    head, lines = t["select"]
    c.text(316, y + 56, head, 34, bold=True)
    for i, line in enumerate(lines):
        c.text(316, y + 98 + i * 32, line, 25)

    # 5: use — with the pickaxe selected, tap the rock.
    y = 318
    panel(c, y, 190, 5)
    rounded_bands(c, 84, y + 14, 160, 104, [(SKY, 2), (GRASS, 3)])
    cracked_rock(c, 150, y + 108, 0.9)
    finger(c, 156, y + 70, angle=-20, s=0.6)
    centres = bag(c, 96, y + 124, 42, [1, 17], selected=1, gap=5)
    flow_arrow(c, f"M {_n(centres[1][0] + 26)} {_n(centres[1][1])} Q 276 {y + 110} 236 {y + 80}",
               (232, y + 76), -140)
    head, lines = t["use"]
    c.text(316, y + 56, head, 34, bold=True)
    for i, line in enumerate(lines):
        c.text(316, y + 98 + i * 32, line, 25)

    # 6: combine — tap the selected shell again, select the string, tap the picture.
    y = 520
    panel(c, y, 290, 6)
    c.text(84, y + 42, t["combine"], 34, bold=True)
    cols = [40 + i * 196 for i in range(3)]
    for i, x0 in enumerate(cols):
        c.circle(x0 + 14, y + 72, 13, WHITE, line=2.5)
        c.text(x0 + 14, y + 80, str(i + 1), 20, anchor="middle", bold=True)
    for i, selected in ((0, 0), (1, 1)):
        x0 = cols[i]
        popup_card(c, x0 + 44, y + 58, 88, 80, 1)
        slots = bag(c, x0 + 24, y + 146, 52, [1, 2], selected=selected)
        finger(c, slots[selected][0] + 6, slots[selected][1] + 2, angle=-30, s=0.5)
    # the tapped picture becomes the necklace
    x0 = cols[2]
    popup_card(c, x0 + 34, y + 58, 116, 116, 3)
    twinkle(c, x0 + 42, y + 70, 10)
    twinkle(c, x0 + 148, y + 120, 8)
    finger(c, x0 + 128, y + 150, angle=-35, s=0.5)
    for i in (0, 1):
        flow_arrow(c, f"M {cols[i] + 166} {y + 106} L {cols[i] + 184} {y + 106}",
                   (cols[i] + 188, y + 106), 0)
    for i, (l1, l2) in enumerate(t["steps"]):
        cx = cols[i] + 88
        # both lines above the panel's darker band (from y + 270)
        c.text(cx, y + 238, l1, 21, anchor="middle")
        c.text(cx, y + 262, l2, 21, anchor="middle")

    footer(c, t["close"], 2)
    return c


def outputs():
    """{path: text} of every file this script writes (the regeneration check reads it)."""
    return {folder / f"{name}.svg": build(CAPTIONS[language]).page_svg()
            for language, folder in (("Japanese", JA_DIR), ("English", EN_DIR))
            for name, build in (("Tutorial1", page1), ("Tutorial2", page2))}


def write_all():
    out = []
    for language, folder in (("Japanese", JA_DIR), ("English", EN_DIR)):
        folder.mkdir(parents=True, exist_ok=True)
        t = CAPTIONS[language]
        for name, build in (("Tutorial1", page1), ("Tutorial2", page2)):
            path = folder / f"{name}.svg"
            path.write_text(build(t).page_svg(), encoding="utf-8")
            out.append((language, name, path))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=Path, help="also write PNG previews into this folder")
    args = parser.parse_args()
    written = write_all()
    if args.preview:
        if not shutil.which("rsvg-convert"):
            sys.exit("tutorial.py: --preview needs rsvg-convert")
        args.preview.mkdir(parents=True, exist_ok=True)
        for language, name, path in written:
            png = args.preview / f"{name}-{language[:2].lower()}.png"
            subprocess.run(["rsvg-convert", "-o", str(png), str(path)], check=True)


if __name__ == "__main__":
    main()

"""Star Isle art kit: the canvas, the palette and the drawings every picture script shares.

A picture script (a room generator, items.py, hints.py, …) draws with these and lists what it
writes as outputs() -> {path: text}; `main(__doc__, outputs)` is its command line. The look
(DESIGN.md 6, "Look and sound"): outlines LINE px in OUTLINE with round joins, each fill with
one darker tone on its lower side (`Canvas.two_tone`), the island palette below, clue colours
exact. nanosvg draws the files, so
only plain shapes, paths, groups with translate/rotate/scale and gradients in bounding-box
percentages are used: no filters, masks or clipping.

Index
  answers        answer(flag), answers(): each lock's answer as its room's answers.h declares
                 it (src/game/island/room<N>/answers.h); clues are drawn from these, never
                 from a copy
  palette        OUTLINE, LINE, clue colours, island colours, GLOW
  colour         shade, lighten
  Canvas         shapes, two_tone, glow and vertical paints, groups, item() (a bag item at
                 a size), document()
  Pic            a picture of its own size (w x h pixels, one unit a pixel or showing
                 vw x vh units), with centred text; what a generator's PICTURES return
  clue shapes    EMBLEMS (the shape of each clue colour), shape_points, clue_shape, emblem
  pieces         ball, cord, sparkle, highlight, star_points, twinkle, twinkle_halo, shadow,
                 pebble, wave, wavy, vgrad
  scenery        palm, palm_fronds, sky_cloud, puffy_cloud, haze_band, chest, corner_shine
  bubble         the speech bubble that shows what an animal wants; bubble_picture, one alone
  item_picture   a bag item's drawing alone in a picture, over its shadow if it lies on the ground
  animal faces   face_bear … face_raccoon_dog; ANIMAL_FACES (the totem pole's pictures 1-6, the
                 animal panel that is its clue and the hint screen's answer draw these);
                 totem_answer_faces, barrel_answer_turns, frog_answer_notes (NOTE_KINDS),
                 STATUE_BARS: answers in the terms their clues are drawn in;
                 ANIMAL_PICTURES and animal(c, n, …) (the treasure box's pictures 1-9 and the
                 pillar's lithograph that is its clue)
  buttons        up_arrow (the way on), slab_arrow (left/right stone buttons)
  templates      node(), close_up(), template_files(): room templates written from the
                 generator's list; CLOSE_BUTTON, OK_BUTTON, SHINE, CLOSE_UP_BACKGROUND;
                 room_files(): a room generator's outputs(), its pictures and templates
  output         write(), main() (the command line: --out, --preview)
"""

import argparse
import json
import math
import re
import shutil
import subprocess
import sys
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
IMAGES = ROOT / "assets" / "Images"
TEMPLATES = ROOT / "assets" / "templates"
ITEM_SIZE = 112  # drawing units of an item; the bag slot shows one unit as one reference pixel

# --- the locks' answers -------------------------------------------------------------------
# Each lock's answer is declared once, in its room's src/game/island/room<N>/answers.h, as
# `inline constexpr std::array k<Flag>Answer{...};`; a clue is drawn from it, never from a
# copy. <Flag> is the puzzle's solved flag without "Clear" ("PrisonQuest").

_ANSWER = re.compile(r"inline\s+constexpr\s+std::array\s+k(\w+)Answer\s*\{([^}]*)\}\s*;")


def answers():
    """{flag stem: tuple of values} from every room's answers.h."""
    found = {}
    for path in sorted((ROOT / "src" / "game" / "island").glob("room*/answers.h")):
        for m in _ANSWER.finditer(re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))):
            if m.group(1) in found:
                sys.exit(f"{path}: k{m.group(1)}Answer is declared twice; keep one")
            found[m.group(1)] = tuple(int(v) for v in m.group(2).replace(",", " ").split())
    return found


# The answers some generator drew a clue from: check_generated.py fails on a declared answer
# that no picture draws, so a clue with its own copy of the answer cannot pass unseen.
ASKED = set()


def answer(name):
    """The answer of the lock whose solved flag is `name` + "Clear", as answers.h declares it."""
    ASKED.add(name)
    table = answers()
    if name not in table:
        sys.exit(f"no k{name}Answer in src/game/island/room*/answers.h: declare it there "
                 f"(known: {', '.join(sorted(table))})")
    return table[name]


# --- palette ------------------------------------------------------------------------------

OUTLINE = "#3d2c29"
LINE = 4

# Clue colours (the ones the items use): puzzles elsewhere are read by these exact values.
RED = "#e63946"
BLUE = "#277da1"
YELLOW = "#f9c74f"
PURPLE = "#7b2cbf"
WHITE = "#f8f9fa"

# Island palette; the room, tutorial and front-end pictures take theirs from here too.
SAND = "#f4d58d"
WOOD = "#8b5e3c"
ROCK = "#8d99ae"
GRASS = "#6a994e"
SKY = "#bde0fe"
SEA = "#48cae4"
SEA_DEEP = "#2a9d8f"
FOLIAGE = "#386641"
CAVE = "#1d3557"
GREEN = "#43aa8b"
STEEL = "#adb5bd"
BRASS = "#e0a458"
HEMP = "#d9a066"
GLASS = "#dff3f8"
FIREFLY_GLOW = "#e9ff70"
SHELL = "#f6a978"
GLOW = "#fff3b0"  # the warm light round things worth taking


# --- colour -------------------------------------------------------------------------------

def _rgb(color):
    return tuple(int(color[i : i + 2], 16) for i in (1, 3, 5))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def shade(color, k=0.78):
    """The darker tone of a fill, used on its lower side."""
    return _hex(v * k for v in _rgb(color))


def lighten(color, k=0.35):
    return _hex(v + (255 - v) * k for v in _rgb(color))


def _num(v):
    if isinstance(v, float):
        text = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text
    return str(v)


def _points(pts):
    return " ".join(f"{_num(float(x))},{_num(float(y))}" for x, y in pts)


class Canvas:
    """Collects one drawing: gradients first (nanosvg wants them before use), then shapes."""

    def __init__(self):
        self._defs = {}
        self._body = []
        self._depth = 1

    # Paints.

    def two_tone(self, color, split=0.62):
        """A fill whose lower part, below `split` of the shape's height, is the darker tone."""
        gid = f"tt{color[1:]}_{round(split * 100)}"
        if gid not in self._defs:
            dark = shade(color)
            self._defs[gid] = (
                f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
                f'<stop offset="0" stop-color="{color}"/>'
                f'<stop offset="{_num(float(split))}" stop-color="{color}"/>'
                f'<stop offset="{_num(float(split))}" stop-color="{dark}"/>'
                f'<stop offset="1" stop-color="{dark}"/></linearGradient>'
            )
        return f"url(#{gid})"

    def glow(self, color, strength=0.85):
        """A radial light that fades out at the shape's edge."""
        gid = f"gl{color[1:]}_{round(strength * 100)}"
        if gid not in self._defs:
            self._defs[gid] = (
                f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
                f'<stop offset="0" stop-color="{color}" stop-opacity="{_num(float(strength))}"/>'
                f'<stop offset="0.45" stop-color="{color}" '
                f'stop-opacity="{_num(strength * 0.55)}"/>'
                f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>'
            )
        return f"url(#{gid})"

    def vertical(self, gid, stops):
        """A top-to-bottom gradient of (offset, colour, opacity) stops, for water that fades."""
        if gid not in self._defs:
            parts = "".join(f'<stop offset="{_num(float(o))}" stop-color="{col}" '
                            f'stop-opacity="{_num(float(a))}"/>' for o, col, a in stops)
            self._defs[gid] = (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
                               f"{parts}</linearGradient>")
        return f"url(#{gid})"

    # Shapes. `line` is the outline width (0 for none); extra keywords become attributes with
    # underscores turned into hyphens.

    def shape(self, tag, geometry, fill="none", line=LINE, stroke=OUTLINE, **extra):
        attrs = dict(geometry)
        attrs["fill"] = fill
        if line:
            attrs["stroke"] = stroke
            attrs["stroke-width"] = line
            attrs["stroke-linejoin"] = "round"
            attrs["stroke-linecap"] = "round"
        for key, value in extra.items():
            attrs[key.replace("_", "-")] = value
        text = " ".join(f'{k}="{_num(v) if isinstance(v, (int, float)) else v}"'
                        for k, v in attrs.items())
        self._body.append("  " * self._depth + f"<{tag} {text}/>")

    def path(self, d, fill="none", **kw):
        self.shape("path", {"d": " ".join(d.split())}, fill, **kw)

    def circle(self, cx, cy, r, fill="none", **kw):
        self.shape("circle", {"cx": cx, "cy": cy, "r": r}, fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill="none", **kw):
        self.shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill, **kw)

    def rect(self, x, y, w, h, fill="none", rx=0, **kw):
        geometry = {"x": x, "y": y, "width": w, "height": h}
        if rx:
            geometry.update(rx=rx, ry=rx)
        self.shape("rect", geometry, fill, **kw)

    def polygon(self, pts, fill="none", **kw):
        self.shape("polygon", {"points": _points(pts)}, fill, **kw)

    def polyline(self, pts, **kw):
        self.shape("polyline", {"points": _points(pts)}, "none", **kw)

    def line(self, x1, y1, x2, y2, **kw):
        self.shape("line", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, "none", **kw)

    def item(self, draw, x, y, size, turn=0):
        """An item drawing of items.py (items.draw_banana…), `size` units wide, centred at
        (x, y): a thing lying in a room looks exactly as the bag shows it."""
        k = size / ITEM_SIZE
        with self.group(f"translate({x} {y}) rotate({turn}) scale({_num(k)}) "
                        f"translate({-ITEM_SIZE / 2} {-ITEM_SIZE / 2})"):
            draw(self)

    @contextmanager
    def group(self, transform):
        self._body.append("  " * self._depth + f'<g transform="{transform}">')
        self._depth += 1
        yield
        self._depth -= 1
        self._body.append("  " * self._depth + "</g>")

    def document(self, w, h, vw=None, vh=None):
        """The SVG file: `w` x `h` reference pixels showing `vw` x `vh` drawing units (the
        same by default)."""
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {vw or w} {vh or h}">'
        )
        defs = ["  " + d for d in self._defs.values()]
        return "\n".join([head, *defs, *self._body, "</svg>"]) + "\n"

    def svg(self, size):
        """An item's file at `size` reference pixels."""
        return self.document(size, size, ITEM_SIZE, ITEM_SIZE)


def ball(c, cx, cy, r, color, line=LINE):
    """A round body: the darker tone shows as a crescent on its lower right."""
    c.circle(cx, cy, r, shade(color), line=0)
    d = r * 0.11
    c.circle(cx - d * 0.6, cy - d, r - d * 1.17, color, line=0)
    c.circle(cx, cy, r, line=line)


def cord(c, d, color, width, line=LINE):
    """A rope or strip along a path: outline, darker underside, lit top."""
    c.path(d, stroke=OUTLINE, line=width + 2 * line)
    c.path(d, stroke=shade(color), line=width)
    with c.group(f"translate(0 {_num(-width * 0.22)})"):
        c.path(d, stroke=color, line=width * 0.6)


def sparkle(c, x, y, s, color=WHITE, opacity=1.0):
    """A four-pointed twinkle."""
    q = s * 0.18
    c.path(
        f"M {x} {y - s} Q {x + q} {y - q} {x + s} {y} Q {x + q} {y + q} {x} {y + s} "
        f"Q {x - q} {y + q} {x - s} {y} Q {x - q} {y - q} {x} {y - s} Z",
        color,
        line=0,
        opacity=opacity,
    )


def highlight(c, cx, cy, rx, ry, angle=-30, opacity=0.8):
    """A white gloss spot, tilted by `angle` degrees."""
    c.ellipse(cx, cy, rx, ry, WHITE, line=0, opacity=opacity,
              transform=f"rotate({angle} {cx} {cy})")


def star_points(cx, cy, outer, inner, n=5, turn=0.0):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return pts


# The shape of each clue colour (CLUES.md): drawn on whatever carries the colour, so a player
# who cannot tell red from green reads a clue by its shapes alone.
EMBLEMS = {RED: "circle", BLUE: "diamond", YELLOW: "square", GREEN: "triangle", PURPLE: "star",
           WHITE: "ring"}


def shape_points(shape, cx, cy, r):
    """The corners of a clue shape of radius `r` about (cx, cy) (diamond, square, triangle,
    star); circles and rings have none."""
    if shape == "diamond":
        return [(cx, cy - r), (cx + r * 0.78, cy), (cx, cy + r), (cx - r * 0.78, cy)]
    if shape == "square":
        s = r * 0.8
        return [(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s), (cx - s, cy + s)]
    if shape == "triangle":
        return [(cx, cy - r), (cx + r * 0.94, cy + r * 0.66), (cx - r * 0.94, cy + r * 0.66)]
    if shape == "star":
        return star_points(cx, cy, r, r * 0.45)
    return []


def clue_shape(c, shape, cx, cy, r, fill, line=LINE):
    """One clue shape, filled and outlined."""
    if shape in ("circle", "ring"):
        c.circle(cx, cy, r, fill, line=line)
        if shape == "ring":
            c.circle(cx, cy, r * 0.5, "none", line=line)
    else:
        c.polygon(shape_points(shape, cx, cy, r), fill, line=line)


def emblem(c, colour, cx, cy, r, line=None):
    """The shape of a clue colour in white, outlined, on the part that carries the colour."""
    clue_shape(c, EMBLEMS[colour], cx, cy, r, WHITE, line=line or max(1.5, r * 0.24))


# --- pieces and scenery ----------------------------------------------------------------------

def wave(x0, x1, y, amp, n):
    """A wavy line from (x0, y) to (x1, y) with n humps, as path commands after an M."""
    step = (x1 - x0) / n
    d = ""
    for i in range(n):
        xa = x0 + step * i
        d += f" Q {_num(xa + step / 2)} {_num(y - amp)} {_num(xa + step)} {_num(y)}"
    return d


def twinkle_halo(c, cx, cy, r):
    """The sparkle that marks something to take: a soft light and four-pointed twinkles."""
    c.circle(cx, cy, r, c.glow(GLOW, 0.95), line=0)
    sparkle(c, cx - r * 0.45, cy - r * 0.5, r * 0.34)
    sparkle(c, cx + r * 0.55, cy - r * 0.25, r * 0.24)
    sparkle(c, cx + r * 0.3, cy + r * 0.55, r * 0.2)


def palm(c, base, top, lean, leaves=7):
    """A palm tree from `base` to `top`, its trunk bowed by `lean`."""
    (bx, by), (tx, ty) = base, top
    mx, my = (bx + tx) / 2 + lean, (by + ty) / 2
    d = f"M {bx} {by} Q {_num(mx)} {_num(my)} {tx} {ty}"
    c.path(d, stroke=OUTLINE, line=30)
    c.path(d, stroke=shade(WOOD), line=22)
    with c.group("translate(-3 0)"):
        c.path(d, stroke=WOOD, line=12)
    for i in range(1, 8):  # the trunk's rings
        t = i / 8
        x = (1 - t) ** 2 * bx + 2 * (1 - t) * t * mx + t ** 2 * tx
        y = (1 - t) ** 2 * by + 2 * (1 - t) * t * my + t ** 2 * ty
        c.line(x - 10, y + 2, x + 10, y - 2, line=2.5, stroke=shade(WOOD, 0.6))
    for i in range(leaves):
        a = math.radians(-170 + i * (160 / (leaves - 1)))
        ex, ey = tx + 95 * math.cos(a), ty + 95 * math.sin(a) + 55 * abs(math.cos(a))
        cx1, cy1 = tx + 50 * math.cos(a - 0.5), ty + 50 * math.sin(a - 0.5) - 20
        cx2, cy2 = tx + 50 * math.cos(a + 0.5), ty + 50 * math.sin(a + 0.5) - 4
        leaf = (f"M {tx} {ty} Q {_num(cx1)} {_num(cy1)} {_num(ex)} {_num(ey)} "
                f"Q {_num(cx2)} {_num(cy2)} {tx} {ty} Z")
        c.path(leaf, c.two_tone(GRASS if i % 2 else FOLIAGE, 0.5))
        c.path(f"M {tx} {ty} Q {_num((cx1 + cx2) / 2)} {_num((cy1 + cy2) / 2 - 6)} "
               f"{_num(ex)} {_num(ey)}", stroke=shade(FOLIAGE, 0.7), line=2)
    for dx, dy in ((-9, 8), (8, 10), (0, 16)):  # coconuts
        c.circle(tx + dx, ty + dy, 9, c.two_tone(WOOD, 0.5), line=3)


def sky_cloud(c, small=False):
    """A cloud (drawn at twice the size it is placed at: the sky layer doubles it)."""
    if small:
        d = ("M 20 84 C 4 84 4 58 24 56 C 26 34 56 28 68 44 C 80 22 118 24 124 50 "
             "C 150 46 162 80 140 84 Z")
    else:
        d = ("M 24 92 C 4 92 2 62 26 58 C 26 30 62 20 80 40 C 94 12 146 12 156 42 "
             "C 178 26 214 40 210 66 C 236 70 236 92 214 92 Z")
    c.path(d, c.two_tone(WHITE, 0.7))
    c.path(d, line=LINE)


def bubble(c, w, h, tail, draw, scale=1.0):
    """A speech bubble ("Fukidashi") filling a `w` x `h` sprite, its tail at the lower `tail`
    side ("left" or "right"), holding what the animal wants: an item drawing of items.py (112
    units) scaled by `scale`."""
    bw, bh = w - 8, h - 30
    x0, y0 = 4, 4
    tx = w * (0.28 if tail == "left" else 0.72)
    tip = (w * (0.1 if tail == "left" else 0.9), h - 4)
    body = (f"M {x0 + 24} {y0} L {x0 + bw - 24} {y0} Q {x0 + bw} {y0} {x0 + bw} {y0 + 24} "
            f"L {x0 + bw} {y0 + bh - 24} Q {x0 + bw} {y0 + bh} {x0 + bw - 24} {y0 + bh} "
            f"L {_num(tx + 14)} {y0 + bh} L {_num(tip[0])} {_num(tip[1])} "
            f"L {_num(tx - 14)} {y0 + bh} L {x0 + 24} {y0 + bh} Q {x0} {y0 + bh} {x0} "
            f"{y0 + bh - 24} L {x0} {y0 + 24} Q {x0} {y0} {x0 + 24} {y0} Z")
    c.path(body, c.two_tone(WHITE, 0.86))
    size = 112 * scale
    with c.group(f"translate({_num((w - size) / 2)} {_num(y0 + (bh - size) / 2)}) "
                 f"scale({_num(scale)})"):
        draw(c)


def up_arrow(c):
    """A pale chevron pointing up, in the style of the screen's arrows (a way on)."""
    c.rect(4, 4, 132, 80, fill=OUTLINE, rx=24, line=0, fill_opacity=0.35)
    d = "M 30 58 L 70 30 L 110 58"
    c.path(d, stroke=OUTLINE, line=28)
    c.path(d, stroke="#dee2e6", line=18)
    c.path("M 70 30 L 110 58", stroke=WHITE, line=18)


class Pic(Canvas):
    """A picture `w` x `h` reference pixels big; one drawing unit is one pixel unless it shows
    `vw` x `vh` units (a picture drawn large and shown small, or a 2 x 2 sprite scaled up)."""

    def __init__(self, w, h, vw=None, vh=None):
        super().__init__()
        self.w, self.h = w, h
        self.vw, self.vh = vw, vh

    def text(self, x, y, value, size, fill=WHITE, bold=True):
        weight = ' font-weight="bold"' if bold else ""
        self._body.append(
            "  " * self._depth + f'<text x="{x}" y="{y}" font-size="{size}" fill="{fill}" '
            f'text-anchor="middle"{weight}>{value}</text>'
        )

    def svg(self):
        return self.document(self.w, self.h, self.vw, self.vh)


def bubble_picture(w, h, tail, draw, scale=1.0):
    """A speech bubble alone in its `w` x `h` picture (see bubble)."""
    c = Pic(w, h)
    bubble(c, w, h, tail, draw, scale)
    return c


def item_picture(draw, size, turn=0, shadow_under=None):
    """A bag item's drawing (see Canvas.item) alone in its `size` x `size` picture, turned by
    `turn` degrees; over a shadow at (y, rx, ry), parts of `size`, when one is given."""
    c = Pic(size, size)
    if shadow_under:
        y, rx, ry = shadow_under
        shadow(c, size / 2, size * y, size * rx, size * ry)
    c.item(draw, size / 2, size / 2, size, turn=turn)
    return c


def arrow_picture():
    """The way on alone in its 140 x 88 picture (see up_arrow)."""
    c = Pic(140, 88)
    up_arrow(c)
    return c


def vgrad(c, stops, gid):
    """A top-to-bottom gradient through (offset, colour) stops."""
    if gid not in c._defs:
        body = "".join(f'<stop offset="{o}" stop-color="{col}"/>' for o, col in stops)
        c._defs[gid] = (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
                        f"{body}</linearGradient>")
    return f"url(#{gid})"


def wavy(x0, x1, y, amp, n):
    """A path along y from x0 to x1 that waves up and down n times."""
    step = (x1 - x0) / n
    d = f"M {x0} {y}"
    for i in range(n):
        xa = x0 + step * (i + 0.5)
        xb = x0 + step * (i + 1)
        d += f" Q {xa:.1f} {y - amp if i % 2 == 0 else y + amp} {xb:.1f} {y}"
    return d


def twinkle(c, x, y, s):
    """A four-pointed twinkle with a soft glow, outlined so it reads on sand."""
    c.circle(x, y, s * 1.25, c.glow(GLOW, 0.9), line=0)
    q = s * 0.2
    c.path(f"M {x} {y - s} Q {x + q} {y - q} {x + s} {y} Q {x + q} {y + q} {x} {y + s} "
           f"Q {x - q} {y + q} {x - s} {y} Q {x - q} {y - q} {x} {y - s} Z", WHITE, line=2.5)


def shadow(c, x, y, rx, ry, opacity=0.22):
    c.ellipse(x, y, rx, ry, OUTLINE, line=0, opacity=opacity)


def pebble(c, x, y, rx, ry, color=ROCK):
    c.ellipse(x, y + 2, rx, ry, shade(color), line=0)
    c.ellipse(x - 1, y - 1, rx - 2, ry - 2.5, color, line=0)
    c.ellipse(x, y, rx, ry, line=3)


def palm_fronds(c, x, y, k=1.0, flip=1):
    """Leaves hanging in from a corner, drawn from (x, y)."""
    for ang, ln in ((15, 220), (40, 200), (65, 170), (-10, 190)):
        a = math.radians(ang)
        ex, ey = x + flip * ln * k * math.cos(a), y + ln * k * math.sin(a)
        mx, my = (x + ex) / 2, (y + ey) / 2 - 30 * k
        nx, ny = -(ey - y), (ex - x)
        norm = math.hypot(nx, ny) or 1
        nx, ny = nx / norm * 26 * k, ny / norm * 26 * k
        d = (f"M {x} {y} Q {mx + nx:.1f} {my + ny:.1f} {ex:.1f} {ey:.1f} "
             f"Q {mx - nx:.1f} {my - ny:.1f} {x} {y} Z")
        c.path(d, c.two_tone(GRASS, 0.5))
        c.path(f"M {x} {y} Q {mx:.1f} {my:.1f} {ex:.1f} {ey:.1f}", stroke=FOLIAGE, line=2.5)


def puffy_cloud(w, h):
    """A puffy cloud with a flat, slightly shaded underside."""
    c = Pic(w, h)
    kx, ky = w / 96, h / 52
    pts = ((8, 44), (6, 32), (20, 27), (24, 14), (42, 13), (52, 4), (68, 12), (84, 16),
           (84, 30), (92, 36), (88, 44))
    (x0, y0), rest = pts[0], pts[1:]
    d = f"M {x0 * kx:.1f} {y0 * ky:.1f}"
    for i in range(0, len(rest) - 1, 2):
        (qx, qy), (ex, ey) = rest[i], rest[i + 1]
        d += f" Q {qx * kx:.1f} {qy * ky:.1f} {ex * kx:.1f} {ey * ky:.1f}"
    d += " Z"
    c.path(d, vgrad(c, [(0, WHITE), (0.74, WHITE), (0.75, "#dbe4ee"), (1, "#dbe4ee")], "cloud"))
    c.path(f"M {26 * kx:.1f} {26 * ky:.1f} Q {34 * kx:.1f} {18 * ky:.1f} {44 * kx:.1f} "
           f"{20 * ky:.1f}", stroke="#dbe4ee", line=3)
    return c


def haze_band():
    c = Pic(560, 40)
    c.ellipse(280, 20, 278, 18, c.glow(WHITE, 0.5), line=0)
    return c


def chest(c, x, y, w, h, plate):
    """A closed wooden chest, lid domed, brass bands; `plate` draws its lock plate."""
    lid_h = h * 0.36
    body = (x, y + lid_h, w, h - lid_h)
    c.rect(*body, c.two_tone(WOOD, 0.74), rx=w * 0.03)
    for k in (0.34, 0.67):
        c.line(x + 6, y + lid_h + (h - lid_h) * k, x + w - 6, y + lid_h + (h - lid_h) * k,
               line=2, stroke=shade(WOOD, 0.6))
    c.path(f"M {x} {y + lid_h} L {x} {y + lid_h * 0.5} Q {x + w / 2} {y - lid_h * 0.45} "
           f"{x + w} {y + lid_h * 0.5} L {x + w} {y + lid_h} Z", c.two_tone(lighten(WOOD, 0.12),
                                                                          0.7))
    band = w * 0.08
    for bx in (x + w * 0.14, x + w * 0.86 - band):
        c.path(f"M {bx} {y + lid_h} L {bx} {y + lid_h * 0.5 - 6} Q {bx + band / 2} "
               f"{y + lid_h * 0.5 - 12} {bx + band} {y + lid_h * 0.5 - 6} L {bx + band} "
               f"{y + h} L {bx} {y + h} Z", c.two_tone(BRASS, 0.7), line=3)
    c.rect(x - 4, y + lid_h - 6, w + 8, 12, c.two_tone(BRASS, 0.5), rx=4, line=3)
    plate(c, x + w / 2, y + lid_h + (h - lid_h) * 0.5)


def corner_shine(w, h):
    """Twinkles at the corners of a thing worth taking; the thing itself shows between."""
    c = Pic(w, h)
    k = min(w / 120, h / 100)
    twinkle(c, 16 * k, 20 * k, 13 * k)
    twinkle(c, w - 16 * k, 16 * k, 9 * k)
    twinkle(c, w - 14 * k, h - 20 * k, 12 * k)
    twinkle(c, 14 * k, h - 14 * k, 7 * k)
    return c


def slab_arrow(direction):
    """A stone slab with a white arrow: Arrow1 points left (-1), Arrow2 right (+1)."""
    c = Pic(200, 150)
    c.rect(12, 18, 180, 124, OUTLINE, rx=30, line=0, opacity=0.28)
    c.rect(8, 8, 180, 124, c.two_tone(ROCK, 0.74), rx=30)
    cx, cy = 98, 66
    pts = [(-60, 0), (-6, -44), (-6, -20), (56, -20), (56, 20), (-6, 20), (-6, 44)]
    c.polygon([(cx + direction * -x, cy + y) for x, y in pts], c.two_tone(WHITE, 0.7),
              line=LINE)
    return c


# --- animal faces -------------------------------------------------------------------------
#
# One drawing per face, centred at (cx, cy), about 80 * s wide; `w` scales every outline (1:
# the hint screen's 3 px lines; 4 / 3: the island's LINE). The totem pole's pictures, the bird
# statue's animal panel (its clue) and the hint screen's answer all draw these, so they show the
# very same animals.

FUR_BROWN = "#a0522d"
FACE = "#f2cc8f"
CAT_GREY = "#b8b8c8"
BIRD = "#ffd166"
BEAK = "#f77f00"
FROG = "#80b918"  # the child frog of the bag
BEAR_FUR = "#8b5e3c"
TURTLE_SKIN = "#a7c957"  # room 1's turtle
TURTLE_SHELL = "#6a994e"
CHEEK = "#ff8fab"


def face_cat(c, cx, cy, s, w=1):
    c.polygon([(cx - 34 * s, cy - 10 * s), (cx - 30 * s, cy - 44 * s), (cx - 8 * s, cy - 28 * s)],
              CAT_GREY, line=3 * w)
    c.polygon([(cx + 34 * s, cy - 10 * s), (cx + 30 * s, cy - 44 * s), (cx + 8 * s, cy - 28 * s)],
              CAT_GREY, line=3 * w)
    c.ellipse(cx, cy, 38 * s, 32 * s, c.two_tone(CAT_GREY, 0.75), line=3 * w)
    for ex in (-14, 14):
        c.ellipse(cx + ex * s, cy - 6 * s, 5 * s, 8 * s, "#9ef01a", line=2.5 * w)
        c.line(cx + ex * s, cy - 11 * s, cx + ex * s, cy - 1 * s, line=2.5 * w)
    c.polygon([(cx - 5 * s, cy + 6 * s), (cx + 5 * s, cy + 6 * s), (cx, cy + 11 * s)], CHEEK,
              line=2 * w)
    c.path(f"M {_num(cx - 8 * s)} {_num(cy + 15 * s)} Q {_num(cx - 4 * s)} {_num(cy + 19 * s)} "
           f"{_num(cx)} {_num(cy + 12 * s)} Q {_num(cx + 4 * s)} {_num(cy + 19 * s)} "
           f"{_num(cx + 8 * s)} {_num(cy + 15 * s)}", line=2.5 * w)
    for side in (-1, 1):
        for dy in (6, 13):
            c.line(cx + side * 14 * s, cy + dy * s, cx + side * 44 * s,
                   cy + (dy - 3 + (dy - 9)) * s, line=2 * w)


def face_bird(c, cx, cy, s, w=1):
    for dx in (-8, 0, 8):
        crest = (f"M {_num(cx + dx * s)} {_num(cy - 28 * s)} Q {_num(cx + (dx + 6) * s)} "
                 f"{_num(cy - 46 * s)} {_num(cx + (dx + 12) * s)} {_num(cy - 40 * s)}")
        c.path(crest, stroke=OUTLINE, line=5 * w)
        c.path(crest, stroke=BEAK, line=2.5 * w)
    c.circle(cx, cy, 34 * s, c.two_tone(BIRD, 0.72), line=3 * w)
    for ex in (-14, 14):
        c.circle(cx + ex * s, cy - 8 * s, 6 * s, OUTLINE, line=0)
        c.circle(cx + ex * s + 2 * s, cy - 10 * s, 2 * s, WHITE, line=0)
    c.polygon([(cx - 12 * s, cy + 2 * s), (cx + 12 * s, cy + 2 * s), (cx, cy + 26 * s)],
              c.two_tone(BEAK, 0.55), line=3 * w)
    c.line(cx - 11 * s, cy + 8 * s, cx + 11 * s, cy + 8 * s, line=2 * w)


def face_monkey(c, cx, cy, s, w=1):
    for side in (-1, 1):
        c.circle(cx + side * 38 * s, cy - 2 * s, 14 * s, FUR_BROWN, line=3 * w)
        c.circle(cx + side * 38 * s, cy - 2 * s, 7 * s, FACE, line=0)
    c.circle(cx, cy, 36 * s, c.two_tone(FUR_BROWN, 0.75), line=3 * w)
    c.path(f"M {_num(cx)} {_num(cy - 18 * s)} C {_num(cx - 30 * s)} {_num(cy - 34 * s)} "
           f"{_num(cx - 36 * s)} {_num(cy + 4 * s)} {_num(cx - 20 * s)} {_num(cy + 20 * s)} "
           f"Q {_num(cx)} {_num(cy + 34 * s)} {_num(cx + 20 * s)} {_num(cy + 20 * s)} "
           f"C {_num(cx + 36 * s)} {_num(cy + 4 * s)} {_num(cx + 30 * s)} {_num(cy - 34 * s)} "
           f"{_num(cx)} {_num(cy - 18 * s)} Z", FACE, line=3 * w)
    for ex in (-11, 11):
        c.circle(cx + ex * s, cy - 8 * s, 5 * s, OUTLINE, line=0)
    c.circle(cx - 4 * s, cy + 6 * s, 2 * s, OUTLINE, line=0)
    c.circle(cx + 4 * s, cy + 6 * s, 2 * s, OUTLINE, line=0)
    c.path(f"M {_num(cx - 12 * s)} {_num(cy + 14 * s)} Q {_num(cx)} {_num(cy + 24 * s)} "
           f"{_num(cx + 12 * s)} {_num(cy + 14 * s)}", line=3 * w)


def face_frog(c, cx, cy, s, w=1):
    for ex in (-18, 18):
        c.circle(cx + ex * s, cy - 24 * s, 14 * s, FROG, line=3 * w)
    c.ellipse(cx, cy + 2 * s, 42 * s, 28 * s, c.two_tone(FROG, 0.72), line=3 * w)
    for ex in (-18, 18):
        c.circle(cx + ex * s, cy - 24 * s, 8 * s, WHITE, line=2 * w)
        c.circle(cx + ex * s, cy - 23 * s, 4.5 * s, OUTLINE, line=0)
    c.path(f"M {_num(cx - 26 * s)} {_num(cy + 4 * s)} Q {_num(cx)} {_num(cy + 22 * s)} "
           f"{_num(cx + 26 * s)} {_num(cy + 4 * s)}", line=3 * w)
    for ex in (-26, 26):
        c.circle(cx + ex * s, cy + 12 * s, 5 * s, CHEEK, line=0, opacity=0.7)


def face_bear(c, cx, cy, s, w=1):
    for side in (-1, 1):
        c.circle(cx + side * 27 * s, cy - 27 * s, 12 * s, c.two_tone(BEAR_FUR, 0.7), line=3 * w)
        c.circle(cx + side * 27 * s, cy - 26 * s, 6 * s, lighten(BEAR_FUR, 0.45), line=0)
    c.circle(cx, cy, 35 * s, c.two_tone(BEAR_FUR, 0.75), line=3 * w)
    c.ellipse(cx, cy + 12 * s, 16 * s, 12 * s, lighten(BEAR_FUR, 0.55), line=2.5 * w)
    c.ellipse(cx, cy + 7 * s, 5.5 * s, 4 * s, OUTLINE, line=0)
    c.path(f"M {_num(cx)} {_num(cy + 11 * s)} L {_num(cx)} {_num(cy + 16 * s)} "
           f"M {_num(cx - 6 * s)} {_num(cy + 17 * s)} Q {_num(cx)} {_num(cy + 21 * s)} "
           f"{_num(cx + 6 * s)} {_num(cy + 17 * s)}", line=2.5 * w)
    for ex in (-13, 13):
        c.circle(cx + ex * s, cy - 6 * s, 4.5 * s, OUTLINE, line=0)
        c.circle(cx + ex * s + 1.5 * s, cy - 7.5 * s, 1.5 * s, WHITE, line=0)


def face_turtle(c, cx, cy, s, w=1):
    # The shell's rim behind the neck, then the head with its eyes at the sides.
    c.path(f"M {_num(cx - 40 * s)} {_num(cy + 38 * s)} Q {_num(cx - 36 * s)} {_num(cy + 14 * s)} "
           f"{_num(cx)} {_num(cy + 14 * s)} Q {_num(cx + 36 * s)} {_num(cy + 14 * s)} "
           f"{_num(cx + 40 * s)} {_num(cy + 38 * s)} Z", c.two_tone(TURTLE_SHELL, 0.7),
           line=3 * w)
    c.path(f"M {_num(cx - 36 * s)} {_num(cy + 30 * s)} Q {_num(cx)} {_num(cy + 20 * s)} "
           f"{_num(cx + 36 * s)} {_num(cy + 30 * s)}", stroke="#dda15e", line=4 * w)
    c.ellipse(cx, cy - 6 * s, 24 * s, 26 * s, c.two_tone(TURTLE_SKIN, 0.74), line=3 * w)
    for dx, dy, r in ((-8, -20, 4), (7, -19, 3), (1, -26, 2.5)):  # spots
        c.circle(cx + dx * s, cy + dy * s, r * s, shade(TURTLE_SKIN, 0.85), line=0)
    for ex in (-13, 13):
        c.circle(cx + ex * s, cy - 7 * s, 6.5 * s, WHITE, line=2 * w)
        c.circle(cx + ex * s, cy - 6 * s, 3.5 * s, OUTLINE, line=0)
    c.path(f"M {_num(cx - 11 * s)} {_num(cy + 6 * s)} Q {_num(cx)} {_num(cy + 13 * s)} "
           f"{_num(cx + 11 * s)} {_num(cy + 6 * s)}", line=2.5 * w)


# The totem pole's pictures 1 to 6, in that order (CLUES.md): bear, monkey, turtle, frog, bird,
# cat.
ANIMAL_FACES = {
    "bear": face_bear,
    "monkey": face_monkey,
    "turtle": face_turtle,
    "frog": face_frog,
    "bird": face_bird,
    "cat": face_cat,
}



def totem_answer_faces():
    """The totem pole's answer as ANIMAL_FACES names, top to bottom."""
    names = tuple(ANIMAL_FACES)
    return tuple(names[v - 1] for v in answer("TotemPoleQuest"))


def barrel_answer_turns():
    """The barrel's answer as the six chevrons' rotations (step 1 is 0, each next a quarter
    turn clockwise), top row then bottom row."""
    return tuple(-90 * (v - 1) for v in answer("BarrelQuest"))


# The frog statue's keys (Panel0..Panel6) as their notes.
NOTE_KINDS = ("half", "quarter", "eighth", "beamed", "whole", "dotted", "sixteenth")


def frog_answer_notes():
    """The frog statue's answer as NOTE_KINDS names, for the eyes red, blue, yellow, green."""
    return tuple(NOTE_KINDS[key] for key in answer("StatueFrogQuest"))


# The stele's dial values 1..4 as their bars.
STATUE_BARS = {1: "|", 2: "/", 3: "-", 4: "\\"}


MOUSE_FUR = "#adb5bd"
SHEEP_WOOL = "#f1f3f5"
RACCOON_FUR = "#8d7b68"


def face_mouse(c, cx, cy, s, w=1):
    for side in (-1, 1):  # big round ears
        c.circle(cx + side * 30 * s, cy - 26 * s, 18 * s, c.two_tone(MOUSE_FUR, 0.7), line=3 * w)
        c.circle(cx + side * 30 * s, cy - 26 * s, 10 * s, CHEEK, line=0, opacity=0.8)
    c.path(f"M {_num(cx - 30 * s)} {_num(cy - 4 * s)} Q {_num(cx - 30 * s)} {_num(cy - 30 * s)} "
           f"{_num(cx)} {_num(cy - 30 * s)} Q {_num(cx + 30 * s)} {_num(cy - 30 * s)} "
           f"{_num(cx + 30 * s)} {_num(cy - 4 * s)} Q {_num(cx + 26 * s)} {_num(cy + 20 * s)} "
           f"{_num(cx)} {_num(cy + 32 * s)} Q {_num(cx - 26 * s)} {_num(cy + 20 * s)} "
           f"{_num(cx - 30 * s)} {_num(cy - 4 * s)} Z", c.two_tone(MOUSE_FUR, 0.75), line=3 * w)
    for ex in (-11, 11):
        c.circle(cx + ex * s, cy - 6 * s, 4.5 * s, OUTLINE, line=0)
    c.circle(cx, cy + 26 * s, 5 * s, CHEEK, line=2 * w)
    for side in (-1, 1):  # whiskers
        for k in (-1, 1):
            c.line(cx + side * 8 * s, cy + 20 * s + k * 2 * s, cx + side * 34 * s,
                   cy + 16 * s + k * 7 * s, line=1.8 * w)


def face_sheep(c, cx, cy, s, w=1):
    for dx, dy in ((-26, -22), (0, -32), (26, -22), (-34, 0), (34, 0)):  # the woolly crown
        c.circle(cx + dx * s, cy + dy * s, 15 * s, c.two_tone(SHEEP_WOOL, 0.75), line=3 * w)
    for side in (-1, 1):
        c.ellipse(cx + side * 36 * s, cy + 4 * s, 14 * s, 7 * s, OUTLINE, line=0)
    c.ellipse(cx, cy + 6 * s, 24 * s, 28 * s, c.two_tone("#5c4b51", 0.7), line=3 * w)
    for ex in (-9, 9):
        c.circle(cx + ex * s, cy - 2 * s, 5 * s, WHITE, line=0)
        c.circle(cx + ex * s, cy - 1 * s, 2.6 * s, OUTLINE, line=0)
    c.path(f"M {_num(cx - 7 * s)} {_num(cy + 20 * s)} Q {_num(cx)} {_num(cy + 26 * s)} "
           f"{_num(cx + 7 * s)} {_num(cy + 20 * s)}", stroke=WHITE, line=2 * w)


def face_raccoon_dog(c, cx, cy, s, w=1):
    for side in (-1, 1):
        c.polygon([(cx + side * 20 * s, cy - 26 * s), (cx + side * 34 * s, cy - 40 * s),
                   (cx + side * 36 * s, cy - 16 * s)], RACCOON_FUR, line=3 * w)
    c.circle(cx, cy, 36 * s, c.two_tone(RACCOON_FUR, 0.75), line=3 * w)
    for side in (-1, 1):  # the dark mask round each eye
        c.ellipse(cx + side * 14 * s, cy - 2 * s, 13 * s, 10 * s, "#3d3431", line=0)
        c.circle(cx + side * 13 * s, cy - 3 * s, 4 * s, WHITE, line=0)
    c.ellipse(cx, cy + 16 * s, 16 * s, 12 * s, lighten(RACCOON_FUR, 0.6), line=2 * w)
    c.ellipse(cx, cy + 11 * s, 6 * s, 4 * s, OUTLINE, line=0)


# The treasure box's pictures 1 to 9 and the lithograph that is its clue (CLUES.md): the
# totem's six faces, then the mouse, the sheep and the raccoon dog.
ANIMAL_PICTURES = (face_bear, face_monkey, face_turtle, face_frog, face_bird, face_cat,
                   face_mouse, face_sheep, face_raccoon_dog)


def animal(c, number, x, y, size):
    """Animal `number` (1..9) of ANIMAL_PICTURES, about `size` units wide, centred at (x, y)."""
    ANIMAL_PICTURES[number - 1](c, x, y, size / 100)


# --- templates ----------------------------------------------------------------------------
#
# A room generator lists its objects once, with their pictures' names and positions; the
# template it writes is where the game reads them, so nothing is placed by hand twice.

_KEYS = ("template", "name", "pos", "rot", "scale", "sprite", "color", "size", "hit", "active",
         "raycast", "components", "children")


def node(name=None, sprite=None, pos=None, *, template=None, active=True, hit=None, scale=None,
         color=None, components=(), children=(), **extra):
    """One template node. `sprite` is a picture of the room's texture set ("Room2_Box") or a
    "Set/Name"; `pos` (x, y) in room coordinates (origin at the centre, y up); `hit` True for
    the picture's rect or (w, h); `scale` a number or (x, y); `components` dicts or type names;
    `template` nests a prefab (e.g. CLOSE_BUTTON) whose root the other fields override."""
    n = {"template": template, "name": name}
    if pos is not None:
        n["pos"] = [*pos, 0] if len(pos) == 2 else list(pos)
    if scale is not None:
        n["scale"] = [scale, scale, 1] if isinstance(scale, (int, float)) else [*scale, 1]
    n["sprite"] = sprite
    n["color"] = list(color) if color is not None else None
    n["hit"] = list(hit) if isinstance(hit, tuple) else hit
    if not active:
        n["active"] = False
    n["components"] = [c if isinstance(c, dict) else {"type": c} for c in components] or None
    n["children"] = list(children) or None
    n.update(extra)
    return {k: v for k, v in sorted(n.items(), key=lambda kv: _KEYS.index(kv[0])
                                    if kv[0] in _KEYS else len(_KEYS)) if v is not None}


# The prefabs every close-up shares (assets/templates/Prefabs/Common).
CLOSE_BUTTON = "Prefabs/Common/CloseButton"  # "ButtonBatsu" at the top right
OK_BUTTON = "Prefabs/Common/OKButton"  # "ButtonOK"; give its pos
SHINE = "Prefabs/Common/Shine"  # a blinking FlashingAnimationController; give sprite and name
CLOSE_UP_BACKGROUND = "Prefabs/Common/CloseUpBackground"  # "Background" that takes the taps


def close_up(name, controller, background, children):
    """A close-up: its background, what it shows, and the close button on top."""
    return node(name, components=[controller], children=[
        node(template=CLOSE_UP_BACKGROUND, sprite=background), *children,
        node(template=CLOSE_BUTTON)])


def _qualify(n, texture, pictures, path):
    """Sprite names of the room's own set get their set; an unknown one is an error."""
    here = f"{path}/{n.get('name') or n.get('template')}"
    out = dict(n)
    sprite = n.get("sprite")
    if sprite and "/" not in sprite:
        if sprite not in pictures:
            raise SystemExit(f"{here}: sprite {sprite!r} is not a picture of this generator")
        out["sprite"] = f"{texture}/{sprite}"
    if "children" in n:
        out["children"] = [_qualify(c, texture, pictures, here) for c in n["children"]]
    return out


def _node_json(n, indent):
    flat = {k: v for k, v in n.items() if k != "children"}
    head = json.dumps(flat, ensure_ascii=False)
    if "children" not in n:
        return head
    kids = ",\n".join(" " * (indent + 2) + _node_json(c, indent + 2) for c in n["children"])
    return f'{head[:-1]}, "children": [\n{kids} ] }}'


def template_json(root):
    """A template file's text: one node a line, children indented under their parent."""
    return _node_json(root, 0) + "\n"


def template_files(texture, templates, pictures):
    """{path: text} of the templates {"Prefabs/Room2/Room2": root node}; sprites without a set
    are pictures of `texture` and must be among `pictures`."""
    return {TEMPLATES / f"{res}.json": template_json(_qualify(root, texture, pictures, res))
            for res, root in templates.items()}


# --- output -------------------------------------------------------------------------------


def picture_file(pic):
    """The SVG text of a picture a generator lists: a Pic, or a canvas whose document() needs
    no size (hints.Picture)."""
    if isinstance(pic, Pic):
        return pic.svg()
    return pic.document()


def room_files(texture, pictures, templates):
    """A room generator's outputs(): each of `pictures` ({sprite name: draw()}) as
    Images/<texture>/<name>.svg, then its templates (template_files)."""
    files = {IMAGES / texture / f"{name}.svg": picture_file(draw())
             for name, draw in pictures.items()}
    files.update(template_files(texture, templates, pictures))
    return files


def write(files, root=None):
    """Writes {path under the repository: text}; with `root`, under that folder instead."""
    for path, text in files.items():
        target = Path(root) / path.relative_to(ROOT) if root else path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")


def main(doc, outputs):
    """A generator's command line: write what `outputs()` lists, optionally PNG previews."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--out", type=Path, help="write under this folder, not the repository")
    parser.add_argument("--preview", type=Path, help="also write PNG previews of the SVGs here")
    args = parser.parse_args()
    files = outputs()
    write(files, args.out)
    if args.preview:
        if not shutil.which("rsvg-convert"):
            sys.exit("--preview needs rsvg-convert")
        args.preview.mkdir(parents=True, exist_ok=True)
        for path in files:
            if path.suffix == ".svg":
                src = Path(args.out) / path.relative_to(ROOT) if args.out else path
                subprocess.run(["rsvg-convert", "-o", str(args.preview / f"{path.stem}.png"),
                                str(src)], check=True)

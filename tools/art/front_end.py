#!/usr/bin/env python3
"""Star Isle front-end pictures: the title, the ending, their popups and the game-over notice.

Pictures with writing are drawn once and written twice, Japanese into the screen's own set and
English into the matching set under assets/Images/Overseas, so both languages show the same
drawing:

    Images/Title_Texture/                  title, start-over popup, rating request (Japanese)
    Images/Overseas/Title_Texture_Oversea/ English logo, title buttons, clear picture and buttons
    Images/Overseas/GameUI_Texture_OverSeas/ English rating request
    Images/Clear_Texture/                  ending (Japanese)
    Images/GameOver_Texture/               game-over animation and retry screen (no writing)

    python3 tools/art/front_end.py                  # rewrite every SVG file
    python3 tools/art/front_end.py --preview DIR    # also PNG previews (rsvg-convert)

Writing is plain <text> with x, y, font-size, fill, text-anchor and font-weight: the sprite
loader draws those with the game's font (nanosvg skips text). Everything else keeps to what
nanosvg draws: paths, rects, circles, ellipses and polygons in flat colours.
"""

import argparse
import math
import shutil
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # importing items.py leaves nothing behind in the tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
# The outline and the island palette are the item pictures' (shade() here is this set's own).
from items import BLUE, GREEN, LINE, OUTLINE, RED, WHITE, YELLOW  # noqa: E402
from items import FOLIAGE, GRASS, ROCK, SAND, SEA, SEA_DEEP, SKY, WOOD  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
IMAGES = ROOT / "assets" / "Images"
TITLE_JA = IMAGES / "Title_Texture"
TITLE_EN = IMAGES / "Overseas" / "Title_Texture_Oversea"
REVIEW_EN = IMAGES / "Overseas" / "GameUI_Texture_OverSeas"
CLEAR_JA = IMAGES / "Clear_Texture"
GAMEOVER = IMAGES / "GameOver_Texture"

PAPER = "#fff8e7"
SKIN = "#ffd6a5"
SUNSET = "#ffb677"


def shade(color, k=0.78):
    """The darker tone of a fill, for its lower side."""
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def stroke(width=LINE):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


# Backgrounds reach past the 720 x 1280 frame, so 9:20 phones and 3:4 tablets show no bars:
# drawn in frame coordinates, over x -120..840 and y -160..1440.
BLEED_X, BLEED_Y = 120, 160


def backdrop_svg(body):
    w, h = 720 + 2 * BLEED_X, 1280 + 2 * BLEED_Y
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{-BLEED_X} {-BLEED_Y} {w} {h}">\n{body}</svg>\n')


def text(x, y, value, size, fill=OUTLINE, anchor="middle", bold=True, shadow=None):
    """Writing; `shadow` draws a dark copy 4 px lower first, for light writing on pictures."""
    weight = ' font-weight="bold"' if bold else ""
    out = ""
    if shadow:
        out += (f'<text x="{x + 3}" y="{y + 4}" font-size="{size}" fill="{shadow}" '
                f'text-anchor="{anchor}"{weight}>{value}</text>\n')
    out += (f'<text x="{x}" y="{y}" font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}"{weight}>{value}</text>\n')
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def star(cx, cy, r, fill=YELLOW, width=LINE):
    return (f'<polygon points="{star_points(cx, cy + r * 0.08, r, r * 0.45)}" fill="{shade(fill)}"/>\n'
            f'<polygon points="{star_points(cx, cy, r, r * 0.45)}" fill="{fill}" {stroke(width)}/>\n')


def panel(x, y, w, h, fill, rx=None, band=10):
    """A rounded shape with a darker band on its lower side and a soft shadow below."""
    rx = h / 2 if rx is None else rx
    return (f'<rect x="{x + 2}" y="{y + 7}" width="{w}" height="{h}" rx="{rx}" fill="{OUTLINE}" fill-opacity="0.28"/>\n'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{shade(fill)}"/>\n'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h - band}" rx="{rx}" fill="{fill}"/>\n'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="none" {stroke()}/>\n'
            f'<path d="M{x + rx * 0.7} {y + 12} H{x + w - rx * 0.7}" stroke="#ffffff" stroke-opacity="0.55" '
            f'stroke-width="6" stroke-linecap="round" fill="none"/>\n')


def button(w, h, fill, label, size, icon="", label_x=None, text_fill=OUTLINE):
    """A pill button 8 px inside its canvas (room for the outline and the shadow)."""
    body = panel(6, 4, w - 12, h - 16, fill)
    lx = w / 2 if label_x is None else label_x
    body += icon
    body += text(lx, h / 2 + size * 0.30, label, size, text_fill)
    return svg(w, h, body)


# ------------------------------------------------------------------------- title scene

def palm(x, y, height, lean=1, scale=1.0):
    """A palm tree whose trunk foot stands at (x, y)."""
    top_x, top_y = x + lean * 34 * scale, y - height
    trunk = (f'<path d="M{x - 9 * scale} {y} Q{x + lean * 10 * scale} {y - height * 0.5} {top_x - 5 * scale} {top_y} '
             f'L{top_x + 7 * scale} {top_y + 2} Q{x + lean * 24 * scale} {y - height * 0.5} {x + 9 * scale} {y} Z" '
             f'fill="{WOOD}" {stroke()}/>\n')
    for i in range(4):
        ty = y - height * (0.2 + 0.18 * i)
        trunk += (f'<path d="M{x + lean * (4 + 8 * i) * scale - 7 * scale} {ty} h{14 * scale}" '
                  f'stroke="{shade(WOOD)}" stroke-width="4" stroke-linecap="round"/>\n')
    leaves = ""
    for ang, length in ((-160, 1.0), (-120, 0.9), (-60, 0.9), (-20, 1.0), (-95, 0.75)):
        a = math.radians(ang)
        ex, ey = top_x + math.cos(a) * 92 * scale * length, top_y + math.sin(a) * 60 * scale * length + 34 * scale
        cx, cy = top_x + math.cos(a) * 50 * scale * length, top_y - 30 * scale * length
        leaves += (f'<path d="M{top_x} {top_y} Q{cx} {cy - 10 * scale} {ex} {ey} '
                   f'Q{cx} {cy + 22 * scale} {top_x} {top_y + 6 * scale} Z" fill="{GRASS}" {stroke()}/>\n')
    leaves += f'<circle cx="{top_x - 8 * scale}" cy="{top_y + 10 * scale}" r="{9 * scale}" fill="{WOOD}" {stroke(3)}/>\n'
    leaves += f'<circle cx="{top_x + 8 * scale}" cy="{top_y + 12 * scale}" r="{9 * scale}" fill="{shade(WOOD)}" {stroke(3)}/>\n'
    return trunk + leaves


def island(cx, base, width, hill):
    """The island seen from the sea: beach, a green hill and a star-shaped rock on top."""
    half = width / 2
    body = (f'<path d="M{cx - half} {base} Q{cx - half * 0.7} {base - 40} {cx - half * 0.45} {base - 44} '
            f'L{cx + half * 0.5} {base - 44} Q{cx + half * 0.75} {base - 40} {cx + half} {base} Z" fill="{SAND}" {stroke()}/>\n'
            f'<path d="M{cx - half + 20} {base - 6} H{cx + half - 20}" stroke="{shade(SAND)}" stroke-width="10" stroke-linecap="round"/>\n')
    body += (f'<path d="M{cx - half * 0.55} {base - 40} C{cx - half * 0.45} {base - hill} {cx + half * 0.05} {base - hill - 20} '
             f'{cx + half * 0.2} {base - hill + 10} C{cx + half * 0.35} {base - hill + 30} {cx + half * 0.55} {base - 70} '
             f'{cx + half * 0.62} {base - 40} Z" fill="{GRASS}" {stroke()}/>\n'
             f'<path d="M{cx - half * 0.45} {base - 46} C{cx - half * 0.2} {base - 90} {cx + half * 0.3} {base - 80} '
             f'{cx + half * 0.56} {base - 46} Z" fill="{shade(GRASS)}"/>\n')
    body += (f'<path d="M{cx - 18} {base - hill + 20} L{cx + 6} {base - hill - 4} L{cx + 40} {base - hill + 16} '
             f'L{cx + 30} {base - hill + 44} L{cx - 12} {base - hill + 44} Z" fill="{ROCK}" {stroke()}/>\n')
    body += star(cx + 12, base - hill - 34, 30)
    body += palm(cx - half * 0.62, base - 38, 120, lean=-1, scale=0.9)
    body += palm(cx + half * 0.72, base - 36, 140, lean=1, scale=1.0)
    return body


def title_background():
    w, h = 720, 1280
    left, right, top, bottom = -BLEED_X, w + BLEED_X, -BLEED_Y, h + BLEED_Y
    horizon = 700
    # flat bands of sky, lighter towards the horizon
    body = ""
    for y0, color in ((top, "#8ecdf7"), (220, "#a5d6fa"), (440, SKY)):
        body += f'<rect x="{left}" y="{y0}" width="{right - left}" height="{horizon - y0}" fill="{color}"/>\n'
    # the sun, low on the right
    body += f'<circle cx="636" cy="604" r="62" fill="#ffe8a3"/>\n<circle cx="636" cy="604" r="44" fill="{YELLOW}" {stroke()}/>\n'
    body += f'<rect x="{left}" y="{horizon}" width="{right - left}" height="{bottom - horizon}" fill="{SEA}"/>\n'
    body += f'<rect x="{left}" y="{horizon + 260}" width="{right - left}" height="{bottom - horizon - 260}" fill="{SEA_DEEP}"/>\n'
    body += f'<path d="M{left} {horizon} H{right}" {stroke()}/>\n'
    # glints on the sea
    for x, y, l in ((80, 760, 60), (520, 790, 80), (210, 860, 50), (620, 900, 56), (120, 990, 70),
                    (420, 1030, 64), (600, 1100, 48), (260, 1130, 58)):
        body += f'<path d="M{x} {y} h{l}" stroke="#ffffff" stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/>\n'
    # the beach the castaway stands on, at the bottom
    body += (f'<path d="M{left} 1186 L0 1180 Q200 1150 360 1166 Q540 1182 720 1150 L{right} 1140 V{bottom} H{left} Z" '
             f'fill="{SAND}" {stroke()}/>\n'
             f'<path d="M{left} 1238 L0 1236 Q260 1214 720 1230 L{right} 1232 V{bottom} H{left} Z" fill="{shade(SAND)}"/>\n')
    body += star(90, 1214, 16, fill=SUNSET, width=3) + star(640, 1206, 13, fill=RED, width=3)
    return backdrop_svg(body)


# The island stands in front of the drifting clouds, so it is a picture of its own: the frame's
# part x 96..656, y 440..740 (its node sits at reference (16, 50)).
TITLE_ISLAND_BOX = (96, 440, 560, 300)


def title_island():
    x, y, w, h = TITLE_ISLAND_BOX
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n'
            + island(360, 714, 420, 150) + '</svg>\n')


def cloud(w, h):
    body = (f'<path d="M{w * 0.12} {h * 0.86} C{w * 0.0} {h * 0.86} {w * 0.0} {h * 0.5} {w * 0.18} {h * 0.5} '
            f'C{w * 0.2} {h * 0.18} {w * 0.5} {h * 0.1} {w * 0.56} {h * 0.36} C{w * 0.7} {h * 0.2} {w * 0.9} {h * 0.36} '
            f'{w * 0.86} {h * 0.56} C{w} {h * 0.58} {w} {h * 0.86} {w * 0.86} {h * 0.86} Z" fill="#ffffff" {stroke()}/>\n'
            f'<path d="M{w * 0.14} {h * 0.8} H{w * 0.86}" stroke="#dcecf8" stroke-width="8" stroke-linecap="round"/>\n')
    return svg(w, h, body)


def wave(w, h, alpha):
    d = f"M0 {h / 2}"
    step = 60
    for x in range(0, w, step):
        d += f" Q{x + step / 4} {h / 2 - 12} {x + step / 2} {h / 2} Q{x + step * 3 / 4} {h / 2 + 12} {x + step} {h / 2}"
    return svg(w, h, f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="{alpha}" '
                     f'stroke-width="6" stroke-linecap="round"/>\n')


def ribbon(x0, x1, y, h, fill):
    """A banner ribbon with notched tails, its band from x0 to x1."""
    tail = 34
    body = (f'<polygon points="{x0 - tail},{y + 10} {x0 + 8},{y + 10} {x0 + 8},{y + h + 10} {x0 - tail},{y + h + 10} '
            f'{x0 - tail + 16},{y + h / 2 + 10}" fill="{shade(fill)}" {stroke()}/>\n'
            f'<polygon points="{x1 + tail},{y + 10} {x1 - 8},{y + 10} {x1 - 8},{y + h + 10} {x1 + tail},{y + h + 10} '
            f'{x1 + tail - 16},{y + h / 2 + 10}" fill="{shade(fill)}" {stroke()}/>\n')
    body += (f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{h}" rx="6" fill="{shade(fill, 0.9)}"/>\n'
             f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{h - 8}" rx="6" fill="{fill}"/>\n'
             f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{h}" rx="6" fill="none" {stroke()}/>\n')
    return body


def logo(lang):
    w, h = 640, 320
    body = ""
    # a driftwood sign with a ribbon under it, between two stars
    body += (f'<path d="M30 92 Q320 40 610 92 L596 236 Q320 210 44 236 Z" fill="{shade(WOOD)}" {stroke()}/>\n'
             f'<path d="M30 92 Q320 40 610 92 L602 176 Q320 140 38 176 Z" fill="{WOOD}"/>\n'
             f'<path d="M30 92 Q320 40 610 92 L596 236 Q320 210 44 236 Z" fill="none" {stroke()}/>\n'
             f'<path d="M80 120 Q200 100 300 104 M360 100 Q470 98 560 118" stroke="{shade(WOOD, 0.9)}" '
             f'stroke-width="5" stroke-linecap="round" fill="none"/>\n')
    body += ribbon(110, 530, 238, 58, PAPER)
    body += star(54, 80, 44) + star(590, 78, 38, fill=SUNSET)
    if lang == "ja":
        # six full-width letters: 76 px keeps them inside the sign and clear of the left star
        body += text(330, 172, "スターアイル", 76, PAPER, shadow=OUTLINE)
        body += text(320, 278, "〜 星の島からの脱出 〜", 30, WOOD)
    else:
        body += text(322, 186, "Star Isle", 118, PAPER, shadow=OUTLINE)
        body += text(320, 277, "Escape from the island of stars", 27, WOOD)
    return svg(w, h, body)


def play_icon(x, y, r, fill):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {stroke()}/>\n'
            f'<polygon points="{x - r * 0.3},{y - r * 0.45} {x + r * 0.5},{y} {x - r * 0.3},{y + r * 0.45}" fill="{WHITE}" {stroke(3)}/>\n')


def title_buttons(lang):
    ja = lang == "ja"
    start = button(440, 140, YELLOW, "はじめから" if ja else "New Game", 50 if ja else 52,
                   icon=star(64, 60, 30, fill=SUNSET), label_x=236)
    cont = button(440, 140, WHITE, "つづきから" if ja else "Continue", 50 if ja else 52,
                  icon=play_icon(64, 60, 30, GREEN), label_x=236)
    policy = button(300, 84, WHITE, "プライバシーポリシー" if ja else "Privacy Policy",
                    25 if ja else 29)
    return start, cont, policy


def other_apps_icon(x, y, s):
    body = ""
    for i, color in enumerate((RED, YELLOW, BLUE, GREEN)):
        cx, cy = x + (i % 2) * s * 1.15, y + (i // 2) * s * 1.15
        body += f'<rect x="{cx}" y="{cy}" width="{s}" height="{s}" rx="{s * 0.28}" fill="{color}" {stroke(3)}/>\n'
    return body


def other_apps_button():
    w, h = 200, 112
    body = panel(6, 4, w - 12, h - 16, WHITE)
    body += other_apps_icon(62, 20, 32)
    body += f'<path d="M146 44 v24 M134 56 h24" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>\n'
    return svg(w, h, body)


def first_game_badge():
    w, h = 250, 96
    body = (f'<path d="M14 8 H236 Q246 8 246 18 V58 Q246 68 236 68 H150 L128 90 L120 68 H14 Q4 68 4 58 V18 Q4 8 14 8 Z" '
            f'fill="{RED}" {stroke()}/>\n')
    body += text(125, 48, "はじめての方はこちら", 24, WHITE)
    return svg(w, h, body)


def speaker(on):
    w = h = 112
    body = (f'<circle cx="56" cy="60" r="48" fill="{OUTLINE}" fill-opacity="0.28"/>\n'
            f'<circle cx="56" cy="54" r="48" fill="{shade(WHITE) if not on else shade(YELLOW)}"/>\n'
            f'<circle cx="56" cy="50" r="44" fill="{WHITE if not on else YELLOW}"/>\n'
            f'<circle cx="56" cy="54" r="48" fill="none" {stroke()}/>\n')
    body += f'<path d="M26 42 H40 L58 26 V82 L40 66 H26 Z" fill="{OUTLINE}" {stroke(3)}/>\n'
    if on:
        body += (f'<path d="M68 40 Q78 54 68 68" fill="none" {stroke(6)}/>\n'
                 f'<path d="M78 30 Q94 54 78 78" fill="none" {stroke(6)}/>\n')
    else:
        body += f'<path d="M68 40 L88 64 M88 40 L68 64" stroke="{RED}" stroke-width="8" stroke-linecap="round"/>\n'
    return svg(w, h, body)


# --------------------------------------------------------------------------- popups

def window(w, h, title_band=None):
    body = (f'<rect x="6" y="12" width="{w - 12}" height="{h - 16}" rx="36" fill="{OUTLINE}" fill-opacity="0.3"/>\n'
            f'<rect x="4" y="4" width="{w - 12}" height="{h - 16}" rx="36" fill="#e6c172"/>\n'
            f'<rect x="4" y="4" width="{w - 12}" height="{h - 30}" rx="36" fill="{PAPER}"/>\n'
            f'<rect x="4" y="4" width="{w - 12}" height="{h - 16}" rx="36" fill="none" {stroke()}/>\n')
    if title_band:
        body += (f'<rect x="24" y="24" width="{w - 52}" height="{title_band}" rx="24" fill="{SKY}" {stroke()}/>\n'
                 f'<path d="M28 {24 + title_band * 0.72} H{w - 32}" stroke="#9ccbf0" stroke-width="10"/>\n')
    return svg(w, h, body)


def yes_button():
    w, h = 220, 112
    body = panel(6, 4, w - 12, h - 16, GREEN)
    body += f'<path d="M76 52 L100 74 L146 30" fill="none" stroke="{WHITE}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>\n'
    body += f'<path d="M76 52 L100 74 L146 30" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return svg(w, h, body)


def no_button():
    w, h = 220, 112
    body = panel(6, 4, w - 12, h - 16, RED)
    body += f'<path d="M86 28 L134 74 M134 28 L86 74" stroke="{WHITE}" stroke-width="14" stroke-linecap="round"/>\n'
    return svg(w, h, body)


def review_image(lang):
    w, h = 520, 200
    body = (f'<rect x="8" y="8" width="504" height="184" rx="28" fill="{SKY}" {stroke()}/>\n'
            f'<path d="M12 150 H508 V164 Q508 188 484 188 H36 Q12 188 12 164 Z" fill="{SEA}"/>\n'
            f'<rect x="8" y="8" width="504" height="184" rx="28" fill="none" {stroke()}/>\n')
    for i in range(5):
        body += star(100 + i * 80, 120, 32)
    body += text(260, 66, "アプリの評価" if lang == "ja" else "Enjoying Star Isle?", 40 if lang == "ja" else 38,
                 WHITE, shadow=OUTLINE)
    return svg(w, h, body)


def review_buttons(lang):
    ja = lang == "ja"
    rate = button(440, 120, YELLOW, "評価する" if ja else "Rate now", 44, icon=star(60, 52, 26, fill=SUNSET),
                  label_x=230)
    later = button(440, 104, WHITE, "あとで" if ja else "Later", 38)
    never = button(440, 92, "#dee2e6", "今後表示しない" if ja else "Don't ask again", 30 if ja else 32)
    return rate, later, never


# ---------------------------------------------------------------------------- ending

def sailboat():
    w, h = 240, 230
    body = (f'<path d="M20 160 H220 L188 210 H52 Z" fill="{shade(WOOD)}" {stroke()}/>\n'
            f'<path d="M20 160 H220 L206 182 H34 Z" fill="{WOOD}"/>\n'
            f'<path d="M20 160 H220 L188 210 H52 Z" fill="none" {stroke()}/>\n'
            f'<circle cx="86" cy="186" r="8" fill="{SKY}" {stroke(3)}/><circle cx="150" cy="186" r="8" fill="{SKY}" {stroke(3)}/>\n'
            f'<path d="M118 160 V16" {stroke(7)}/>\n'
            f'<path d="M124 22 Q200 80 196 148 H124 Z" fill="{WHITE}" {stroke()}/>\n'
            f'<path d="M124 120 H198 Q198 134 196 148 H124 Z" fill="#dde3ea"/>\n'
            f'<path d="M124 22 Q200 80 196 148 H124 Z" fill="none" {stroke()}/>\n'
            f'<path d="M112 34 Q60 90 56 148 H112 Z" fill="{YELLOW}" {stroke()}/>\n'
            f'<path d="M112 16 L150 4 L150 26 Z" fill="{RED}" {stroke(3)}/>\n')
    body += star(160, 96, 20, fill=YELLOW, width=3)
    return svg(w, h, body)


def clear_image(lang):
    w, h = 720, 1280
    left, right, top, bottom = -BLEED_X, w + BLEED_X, -BLEED_Y, h + BLEED_Y
    horizon = 620
    # a dusk sky in flat bands, warmer towards the horizon
    body = ""
    for y0, color in ((top, "#7fb8f0"), (150, "#a9c8ee"), (300, "#ffd6a5"), (450, SUNSET)):
        body += f'<rect x="{left}" y="{y0}" width="{right - left}" height="{horizon - y0}" fill="{color}"/>\n'
    body += f'<circle cx="470" cy="{horizon - 10}" r="92" fill="#ffe08a" {stroke()}/>\n'
    body += f'<rect x="{left}" y="{horizon}" width="{right - left}" height="{bottom - horizon}" fill="{SEA}"/>\n'
    body += f'<rect x="{left}" y="{horizon + 420}" width="{right - left}" height="{bottom - horizon - 420}" fill="{SEA_DEEP}"/>\n'
    body += f'<path d="M{left} {horizon} H{right}" {stroke()}/>\n'
    # the sun's path on the water
    for i, (x, l) in enumerate(((430, 80), (410, 120), (440, 70), (400, 140), (450, 60))):
        body += (f'<path d="M{x} {horizon + 24 + i * 34} h{l}" stroke="#ffe08a" stroke-opacity="0.8" '
                 f'stroke-width="8" stroke-linecap="round"/>\n')
    # the island left behind, small on the left
    body += island(150, horizon + 10, 260, 110)
    for x, y in ((70, 90), (250, 60), (540, 110), (660, 400), (50, 410)):
        body += star(x, y, 12, fill=WHITE, width=3)
    if lang == "ja":
        body += text(360, 210, "脱出成功！", 104, YELLOW, shadow=OUTLINE)
        body += text(360, 290, "スターアイルから旅立ちました", 34, WHITE, shadow=OUTLINE)
        body += text(360, 340, "遊んでくれてありがとう", 34, WHITE, shadow=OUTLINE)
    else:
        body += text(360, 210, "You escaped!", 96, YELLOW, shadow=OUTLINE)
        body += text(360, 290, "You sailed away from Star Isle.", 34, WHITE, shadow=OUTLINE)
        body += text(360, 340, "Thank you for playing!", 34, WHITE, shadow=OUTLINE)
    return backdrop_svg(body)


def clear_buttons(lang):
    ja = lang == "ja"
    review = button(440, 136, YELLOW, "レビューを書く" if ja else "Rate this game", 42 if ja else 40,
                    icon=star(56, 58, 26, fill=SUNSET), label_x=250)
    top = button(440, 136, WHITE, "タイトルへ" if ja else "Back to title", 46 if ja else 42,
                 icon=play_icon(60, 58, 28, BLUE), label_x=238)
    return review, top


def clear_other_apps():
    w, h = 240, 112
    body = panel(6, 4, w - 12, h - 16, WHITE)
    body += other_apps_icon(26, 24, 26)
    body += text(156, 62, "他のアプリ", 28)
    return svg(w, h, body)


def social_button():
    """The maker's social page: a round speech-bubble icon, like the title's sound switch."""
    w = h = 112
    body = (f'<circle cx="56" cy="60" r="48" fill="{OUTLINE}" fill-opacity="0.28"/>\n'
            f'<circle cx="56" cy="54" r="48" fill="{shade("#8ecae6")}"/>\n'
            f'<circle cx="56" cy="50" r="44" fill="#8ecae6"/>\n'
            f'<circle cx="56" cy="54" r="48" fill="none" {stroke()}/>\n')
    body += (f'<path d="M36 30 H76 Q86 30 86 40 V60 Q86 70 76 70 H58 L44 84 L46 70 H36 Q26 70 26 60 V40 Q26 30 36 30 Z" '
             f'fill="{WHITE}" {stroke()}/>\n')
    body += star(56, 51, 14, width=3)
    return svg(w, h, body)


# ------------------------------------------------------------------------- game over

def castaway(dizzy):
    w, h = 300, 300
    body = (f'<path d="M40 300 Q40 220 150 214 Q260 220 260 300 Z" fill="{RED}" {stroke()}/>\n'
            f'<circle cx="150" cy="150" r="98" fill="{shade(SKIN)}" {stroke()}/>\n'
            f'<circle cx="150" cy="142" r="90" fill="{SKIN}"/>\n'
            f'<circle cx="150" cy="150" r="98" fill="none" {stroke()}/>\n'
            f'<path d="M58 128 Q70 48 150 46 Q232 48 244 128 Q210 92 150 96 Q92 92 58 128 Z" fill="{WOOD}" {stroke()}/>\n'
            f'<circle cx="92" cy="180" r="14" fill="#f4978e" fill-opacity="0.7"/><circle cx="208" cy="180" r="14" fill="#f4978e" fill-opacity="0.7"/>\n')
    if dizzy:
        for ex in (112, 188):
            body += (f'<path d="M{ex - 16} 136 L{ex + 16} 164 M{ex + 16} 136 L{ex - 16} 164" {stroke(8)}/>\n')
        body += f'<path d="M114 206 Q132 190 150 206 Q168 222 186 206" fill="none" {stroke(6)}/>\n'
    else:
        for ex in (112, 188):
            body += (f'<circle cx="{ex}" cy="150" r="18" fill="{WHITE}" {stroke()}/>\n'
                     f'<circle cx="{ex}" cy="144" r="8" fill="{OUTLINE}"/>\n')
        body += f'<ellipse cx="150" cy="208" rx="16" ry="20" fill="{OUTLINE}"/>\n'
    return svg(w, h, body)


def coconut():
    w, h = 120, 120
    body = (f'<circle cx="60" cy="62" r="48" fill="{shade(WOOD)}" {stroke()}/>\n'
            f'<circle cx="56" cy="56" r="40" fill="{WOOD}"/>\n'
            f'<circle cx="60" cy="62" r="48" fill="none" {stroke()}/>\n'
            f'<path d="M30 40 Q40 30 52 34 M70 84 Q82 80 88 70" stroke="{shade(WOOD, 0.6)}" stroke-width="4" '
            f'stroke-linecap="round" fill="none"/>\n'
            f'<circle cx="48" cy="52" r="6" fill="{OUTLINE}"/><circle cx="66" cy="48" r="6" fill="{OUTLINE}"/>\n'
            f'<circle cx="58" cy="66" r="6" fill="{OUTLINE}"/>\n')
    return svg(w, h, body)


def dizzy_stars():
    w, h = 280, 120
    body = f'<ellipse cx="140" cy="60" rx="120" ry="40" fill="none" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="6"/>\n'
    for i, color in enumerate((YELLOW, WHITE, SUNSET, YELLOW)):
        a = math.radians(i * 90 + 20)
        body += star(140 + math.cos(a) * 120, 60 + math.sin(a) * 40, 20, fill=color, width=3)
    return svg(w, h, body)


def retry_button():
    w, h = 400, 136
    body = panel(6, 4, w - 12, h - 16, YELLOW)
    cx, cy, r = 200, 58, 32
    body += (f'<path d="M{cx + r} {cy} A{r} {r} 0 1 1 {cx + r * 0.5} {cy - r * 0.87}" fill="none" stroke="{OUTLINE}" '
             f'stroke-width="12" stroke-linecap="round"/>\n'
             f'<polygon points="{cx + r * 0.2},{cy - r * 1.4} {cx + r * 1.05},{cy - r * 0.95} {cx + r * 0.35},{cy - r * 0.35}" '
             f'fill="{OUTLINE}" {stroke(3)}/>\n')
    return svg(w, h, body)


# ------------------------------------------------------------------------------ main

def files():
    out = {}
    out[TITLE_JA / "Background.svg"] = title_background()
    out[TITLE_JA / "Island.svg"] = title_island()
    out[TITLE_JA / "Cloud1.svg"] = cloud(240, 110)
    out[TITLE_JA / "Cloud2.svg"] = cloud(170, 80)
    out[TITLE_JA / "Wave.svg"] = wave(1080, 40, 0.7)  # out to the edges of 3:4 tablets
    out[TITLE_JA / "ButtonOtherApp.svg"] = other_apps_button()
    out[TITLE_JA / "ButtonFirstGame.svg"] = first_game_badge()
    out[TITLE_JA / "SoundOn.svg"] = speaker(True)
    out[TITLE_JA / "SoundOff.svg"] = speaker(False)
    out[TITLE_JA / "PopupWindow.svg"] = window(620, 500)
    out[TITLE_JA / "ReviewWindow.svg"] = window(620, 860)
    out[TITLE_JA / "ButtonYes.svg"] = yes_button()
    out[TITLE_JA / "ButtonNo.svg"] = no_button()
    for lang, title_dir, review_dir, clear_dir in (("ja", TITLE_JA, TITLE_JA, CLEAR_JA),
                                                   ("en", TITLE_EN, REVIEW_EN, TITLE_EN)):
        out[title_dir / "TitleLogo.svg"] = logo(lang)
        start, cont, policy = title_buttons(lang)
        out[title_dir / "ButtonStart.svg"] = start
        out[title_dir / "ButtonContinue.svg"] = cont
        out[title_dir / "PrivacyPolicy.svg"] = policy
        out[review_dir / "ReviewImage.svg"] = review_image(lang)
        rate, later, never = review_buttons(lang)
        out[review_dir / "ButtonEvaluation.svg"] = rate
        out[review_dir / "ButtonLater.svg"] = later
        out[review_dir / "ButtonNotShow.svg"] = never
        out[clear_dir / "ClearImage.svg"] = clear_image(lang)
        review, top = clear_buttons(lang)
        out[clear_dir / "Crear_ButtonReview.svg"] = review
        out[clear_dir / "Crear_ButtonTop.svg"] = top
    out[CLEAR_JA / "Ship.svg"] = sailboat()
    out[CLEAR_JA / "ButtonOtherApp.svg"] = clear_other_apps()
    out[CLEAR_JA / "ButtonTwitter.svg"] = social_button()
    out[GAMEOVER / "Castaway.svg"] = castaway(False)
    out[GAMEOVER / "CastawayDizzy.svg"] = castaway(True)
    out[GAMEOVER / "Coconut.svg"] = coconut()
    out[GAMEOVER / "DizzyStars.svg"] = dizzy_stars()
    out[GAMEOVER / "ButtonRetry.svg"] = retry_button()
    return out


def outputs():
    """{path: text} of every file this script writes (the regeneration check reads it)."""
    return files()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=Path, help="also write PNG previews into this directory")
    args = parser.parse_args()
    for path, content in files().items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")
        if args.preview:
            if not shutil.which("rsvg-convert"):
                raise SystemExit("--preview needs rsvg-convert")
            args.preview.mkdir(parents=True, exist_ok=True)
            name = f"{path.parent.name}_{path.stem}.png"
            subprocess.run(["rsvg-convert", str(path), "-o", str(args.preview / name)], check=True)
    print(f"wrote {len(files())} pictures")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The browser build's fonts: a Japanese font cut down to the characters the game writes.

   subset_font.py [--bold] [--index N] SOURCE OUT ROOT...

Every character in the text files under the ROOTs (scripts, templates, pictures' writing,
the item catalogue, settings) plus printable ASCII is kept; nothing the game can show is
missing, and the file is a fraction of the whole font. The regular face is IPAexGothic, the
bold one Noto Sans CJK JP Bold (face N of its collection), as on the desktop, which borrows
that bold for IPAexGothic. Both licences (IPA, SIL OFL) want a modified font renamed: every
name record is replaced ("StarIsle Gothic", style Regular or Bold); the licences and how to
swap the originals back in ship beside them (tools/web.sh).

The browser's SDL_ttf has no HarfBuzz: it reads the character map and the advances, never the
layout tables, so those are left out (they were half of the file).

Runs with Debian's python3-fonttools (/usr/bin/python3).
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT_SUFFIXES = {".cpp", ".h", ".json", ".svg", ".txt", ".star"}
FAMILY = "StarIsle Gothic"
POSTSCRIPT = "StarIsleGothic"


def game_characters(roots):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for root in roots:
        for path in sorted(pathlib.Path(root).rglob("*")):
            if path.suffix not in TEXT_SUFFIXES or not path.is_file():
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except UnicodeDecodeError:
                sys.exit(f"subset_font.py: {path} is not UTF-8 text; the game's texts must be")
            chars.update(c for c in text if ord(c) >= 0xA0)
    return chars


def rename(font, style):
    names = font["name"]
    original = names.getDebugName(1) or ""
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    # The trademark notice is about the original's name, which the cut-down font does not bear.
    names.names = [r for r in names.names if r.nameID != 7]
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (4,):
            record.string = full
        elif record.nameID in (3,):
            record.string = f"{POSTSCRIPT}-{style}"
        elif record.nameID in (6,):
            record.string = f"{POSTSCRIPT}-{style}" if style != "Regular" else POSTSCRIPT
        elif record.nameID in (17, 2):
            record.string = style
    if "CFF " in font:  # an OpenType font with PostScript outlines names itself there too
        cff = font["CFF "].cff
        ps = f"{POSTSCRIPT}-{style}"
        cff.fontNames = [ps]
        top = cff.topDictIndex[0]
        for key, value in (("FullName", full), ("FamilyName", FAMILY)):
            if hasattr(top, key):
                setattr(top, key, value)
        for i, fd in enumerate(getattr(top, "FDArray", None) or []):
            if hasattr(fd, "FontName"):
                fd.FontName = f"{ps}-{i}"
    for record in names.names:
        text = record.toUnicode()
        if record.nameID not in (0, 13, 14) and (
                "IPA" in text or "ＩＰＡ" in text or (original and original in text)):
            sys.exit(f"subset_font.py: name record {record.nameID} still names the original font")


def main(argv):
    args = argv[1:]
    style, index = "Regular", None
    while args and args[0].startswith("--"):
        flag = args.pop(0)
        if flag == "--bold":
            style = "Bold"
        elif flag == "--index" and args and args[0].isdigit():
            index = int(args.pop(0))
        else:
            sys.exit(f"subset_font.py: unknown option {flag}\n{__doc__}")
    if len(args) < 3:
        sys.exit(__doc__)
    source, out, roots = args[0], args[1], args[2:]
    chars = game_characters(roots)
    options = subset.Options()
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "JSTF", "vhea", "vmtx", "VORG"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False  # drawn at the game's sizes scaled, never hinted (smaller file)
    font = TTFont(source, fontNumber=index) if index is not None else TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)
    rename(font, style)
    cmap = font.getBestCmap()
    missing = sorted(c for c in chars if ord(c) not in cmap and c.isprintable() and not c.isspace())
    font.save(out)
    print(f"subset_font.py: {pathlib.Path(out).name}: {len(chars)} characters, {len(missing)} not in the font"
          + (f" ({''.join(missing[:20])})" if missing else ""))


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/python3
"""The browser build's font: IPAexGothic cut down to the characters the game writes.

   subset_font.py SOURCE.ttf OUT.ttf ROOT...

Every character in the text files under the ROOTs (scripts, templates, pictures' writing,
the item catalogue, settings) plus printable ASCII is kept; nothing the game can show is
missing, and the file is a fraction of the whole font. Under the IPA Font License the result
is a Derived Program: its name and file name must not contain the original's, so every name
record is replaced ("StarIsle Gothic"); the licence and how to swap the original back in ship
beside it (tools/web.sh).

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


def rename(font):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (4,):
            record.string = FAMILY
        elif record.nameID in (3,):
            record.string = f"{POSTSCRIPT}-Regular"
        elif record.nameID in (6,):
            record.string = POSTSCRIPT
        elif record.nameID in (17, 2):
            record.string = "Regular"
    for record in names.names:
        text = record.toUnicode()
        if record.nameID not in (0, 13, 14) and ("IPA" in text or "ＩＰＡ" in text):
            sys.exit(f"subset_font.py: name record {record.nameID} still names the original font")


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    source, out, roots = argv[1], argv[2], argv[3:]
    chars = game_characters(roots)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False  # drawn at the game's sizes scaled, never hinted (smaller file)
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)
    rename(font)
    cmap = font.getBestCmap()
    missing = sorted(c for c in chars if ord(c) not in cmap and c.isprintable() and not c.isspace())
    font.save(out)
    print(f"subset_font.py: {len(chars)} characters, {len(missing)} not in the font"
          + (f" ({''.join(missing[:20])})" if missing else ""))


if __name__ == "__main__":
    main(sys.argv)

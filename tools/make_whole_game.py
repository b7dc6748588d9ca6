#!/usr/bin/env python3
"""Writes the two whole-island scenarios from one walk.

tests/scenarios/island/whole_game.walk is an ordinary driver script with three additions:
  HINT n ROOM        the hint screen at stage n: its first hint, then its second hint and its
                     answer, each bought with one video (answer picture for stages 4, 9, 12, 13),
                     and back to the game in ROOM
  HINTAGAIN n ROOM   the same for a stage whose hints are already bought
  RESTART            a new process: the title, Continue, and the game from the save in room 2
  @W line / @R line  a line only in whole_game.star / only in whole_game_restarts.star
The hint texts are the English ones of the catalogue (src/game/hints/hint_setting.cpp).

Run it after changing the walk:  tools/make_whole_game.py
With --check it writes nothing and fails when a committed scenario differs from the walk.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WALK = ROOT / "tests/scenarios/island/whole_game.walk"
CATALOGUE = ROOT / "src/game/hints/hint_setting.cpp"
PLACES = ROOT / "src/game/hints/hint_places.cpp"
OUTPUTS = {"W": ROOT / "tests/scenarios/island/whole_game.star",
           "R": ROOT / "tests/scenarios/island/whole_game_restarts.star"}
PICTURES = {4, 9, 12, 13}  # stages whose answer shows a picture


def english_hints():
    """Stage → (first hint, second hint, answer), read from the catalogue's English table."""
    source = CATALOGUE.read_text(encoding="utf-8")
    table = source[source.index("hintSetting_Overseas"):]
    hints = {}
    for m in re.finditer(r'\{(\d+),\s*\{(.*?)\}\}', table, re.S):
        texts, current = [], ""
        # Adjacent string literals join; a comma outside them ends a text.
        for literal, comma in re.findall(r'"((?:[^"\\]|\\.)*)"|(,)', m.group(2)):
            if comma:
                texts.append(current)
                current = ""
            else:
                current += literal.replace('\\"', '"').replace("\\\\", "\\")
        texts.append(current)
        hints[int(m.group(1))] = texts
    if sorted(hints) != list(range(1, 23)) or any(len(t) != 3 for t in hints.values()):
        sys.exit(f"{CATALOGUE}: expected three English texts for each of the stages 1 to 22")
    return hints


def english_leads():
    """Stage → the line the first hint starts with ("Go to: the pond"), from hint_places.cpp."""
    source = PLACES.read_text(encoding="utf-8")
    rooms = [int(n) for n in re.findall(r"\d+", re.sub(
        r"//[^\n]*", "", re.search(r"kStageRoom\{(.*?)\};", source, re.S).group(1)))]
    names = {int(room): english for room, english in
             re.findall(r'\{(\d+), "[^"]*", "([^"]*)"\}', source)}
    if len(rooms) != 23 or any(r not in names for r in rooms[1:]):
        sys.exit(f"{PLACES}: expected a room with a name for each of the stages 1 to 22")
    return {stage: f"Go to: {names[room]}" for stage, room in enumerate(rooms) if stage}


def hint_screen(stage, room, texts, bought):
    first, second, answer = texts
    first = f"{english_leads()[stage]}\\n{first}"
    lines = ["click HintButton", "wait 1", "expect scene HintScene",
             f"expect active KeyHint {0 if bought else 1}",
             f"expect active KeyAnswer {0 if bought else 1}",
             "click ButtonHintFirst", "frames 1", f"expect text TextFirst {first}",
             "click HintFirst/ButtonMenu"]
    video = ["wait 0.5", "click ButtonShow", "frames 1", "wait 6", "click AdClose", "frames 2"]
    if not bought:
        lines += ["click ButtonHintSecond"] + video + [f"expect flag HintSecondOpen_{stage} 1"]
    lines += ["click ButtonHintSecond", "frames 1", f"expect text TextSecond {second}",
              "click HintSecond/ButtonMenu"]
    if not bought:
        lines += ["click ButtonAnswer"] + video + [f"expect flag AnswerOpen_{stage} 1"]
    lines += ["click ButtonAnswer", "frames 1", f"expect text TextAnswer {answer}",
              f"expect active Image {1 if stage in PICTURES else 0}",
              "click Answer/ButtonMenu", "click ButtonBack", "wait 1",
              "expect scene GameScene", f"expect room {room}"]
    note = "again, its hints already bought" if bought else "its three hints"
    return [f"# The hint screen at stage {stage}: {note}."] + lines


RESTART = ["restart", "wait 1", "expect scene TitleScene", "click ButtonContinue", "wait 2",
           "expect scene GameScene", "expect room 2", "expect active Tutorial1 0"]


def expand(variant, hints):
    out = []
    for number, line in enumerate(WALK.read_text(encoding="utf-8").splitlines(), 1):
        m = re.match(r"@([WR]) ?(.*)$", line)
        if m:
            if m.group(1) != variant:
                continue
            line = m.group(2)
        m = re.match(r"(HINT|HINTAGAIN) (\d+) (\d+)$", line.strip())
        if line.strip() == "RESTART":
            out += RESTART
        elif m:
            stage = int(m.group(2))
            if stage not in hints:
                sys.exit(f"{WALK}:{number}: no stage {stage}")
            out += hint_screen(stage, int(m.group(3)), hints[stage], m.group(1) == "HINTAGAIN")
        else:
            out.append(line)
    return "\n".join(out) + "\n"


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        sys.exit(f"usage: {sys.argv[0]} [--check]")
    hints = english_hints()
    stale = []
    for variant, path in OUTPUTS.items():
        text = ("# Written by tools/make_whole_game.py from whole_game.walk: edit that, not this.\n" +
                expand(variant, hints))
        if not check:
            path.write_text(text, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != text:
            stale.append(str(path.relative_to(ROOT)))
    if stale:
        sys.exit("not what whole_game.walk gives (run tools/make_whole_game.py): " + ", ".join(stale))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks the stored keys of the island against their tables: every room's keys in
src/game/island/room<N>/stored_keys.txt, the rest in src/game/foundation/stored_keys.txt.

    python3 tools/check_keys.py                # what the test runs
    python3 tools/check_keys.py --source DIR   # another tree laid out the same way

Reads the game's sources (comments left out) for the keys they read and write through the
progress store, in the forms the island uses:

    read    GetFlag("K")  When("K")  Flag("K")  Counter("K")  StopUnless("K")  && "K"  || "K"
            GetCount("K")  GetInt("K")  GetBool("K")  Cell("P", n)  .solvedFlag = "K"
            every key in the hint screen's goal table, kGoals{{ … }};
    write   SetFlag("K", …)  TakeItem…(n, "K")  UseItem…(n, "K", …)  CountUp("K")  SetInt("K", …)
            SetBool("K", …)  SetCell("P", n, …)  .endFlag = "K"  .solvedFlag = "K"
            SetFlag("P" + std::to_string(n) + "S", …)  (the row "P#S")
    both    .stored = Stored("P")  (a lock keeping its inputs in "P1" … "PN": the row "P#")

A numbered key ("Item" + slot) is one row "Item#", which also stands for each such key
written out ("Item3"); Key("P", n) counts as a read in a getter,
a write in a setter, and both elsewhere (a helper that names the key for either). A key built
any other way is not seen: name it in one of these forms.

Fails, naming the file and line, when
  - a key read or written is in no table (a typo, or a new key: add its row),
  - a key is listed twice,
  - a key is read but nothing on the island writes it,
  - a key is written but nothing reads it and its row does not say why it is kept,
  - a row of the table names a key no source uses.
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]

KEY_PART = r'"([A-Za-z0-9_]+)"'
KEY = KEY_PART + r'(?!\s*\+)'  # a whole key, not the start of one being built
READS = [re.compile(p) for p in (
    r'\bGetFlag\(\s*' + KEY,
    r'\bWhen\(\s*' + KEY,
    r'\bFlag\(\s*' + KEY,
    r'\bCounter\(\s*' + KEY,
    r'\bStopUnless\(\s*' + KEY,
    r'(?:&&|\|\|)\s*' + KEY,
    r'\bGetCount\(\s*' + KEY,
    r'\bGetInt\(\s*' + KEY,
    r'\bGetBool\(\s*' + KEY,
    r'\.solvedFlag\s*=\s*' + KEY,
)]
WRITES = [re.compile(p) for p in (
    r'\bSetFlag\(\s*' + KEY,
    r'\b(?:TakeItem|UseItem)\w*\(\s*[^,()]+,\s*' + KEY,
    r'\bCountUp\(\s*' + KEY,
    r'\bSetInt\(\s*' + KEY,
    r'\bSetBool\(\s*' + KEY,
    r'\.endFlag\s*=\s*' + KEY,
    r'\.solvedFlag\s*=\s*' + KEY,
)]
GOAL_TABLE = re.compile(r"\bkGoals\{\{(.*?)\}\};", re.S)
NUMBERED_READ = re.compile(r'(?<!Set)\bCell\(\s*' + KEY)
NUMBERED_WRITE = re.compile(r'\bSetCell\(\s*' + KEY)
NUMBERED_EITHER = re.compile(r'\bKey\(\s*' + KEY + r'\s*,')
# A lock's inputs kept under a key prefix (PuzzleScript::Stored): read and written.
NUMBERED_STORED = re.compile(r'\bStored\(\s*' + KEY + r'\s*\)')
# SetFlag("P" + std::to_string(n) + "S", …): the row "P#S".
BUILT_WRITE = re.compile(r'\bSetFlag\(\s*' + KEY_PART + r'\s*\+\s*std::to_string\([^()]*\)\s*\+\s*' + KEY)

# Why a key nothing on the island reads is still written: the hint screen's goals read it (by a
# table of their own), analytics reports it, it is only ever cleared, or the save records the
# event as the game always has.
KEPT_FOR = ("hints", "analytics", "cleared", "record")


def strip_comments(text):
    """The source without its comments, line numbers kept."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def table_files(source):
    """The game's own keys, then each room's: <source>/foundation/stored_keys.txt and
    <source>/island/room*/stored_keys.txt."""
    return [source / "foundation" / "stored_keys.txt"] + sorted(
        (source / "island").glob("room*/stored_keys.txt"))


def shown(path, source):
    """A path as the messages show it, from the folder above the sources."""
    try:
        return str(path.relative_to(source.parent))
    except ValueError:
        return path.name


def read_table(paths, source):
    """{key: (kept-for or None, where)} over every table; exits naming the line of a malformed
    row or of a key listed twice."""
    table = {}
    for path in paths:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            words = [] if line.lstrip().startswith("#") else line.split()
            if not words:
                continue
            where = f"{shown(path, source)}:{number}"
            name, rest = words[0], words[1:]
            kept = None
            if rest:
                if len(rest) != 1 or not rest[0].startswith("kept:") or \
                        rest[0][5:] not in KEPT_FOR:
                    sys.exit(f"{where}: a row is a key, then optionally kept:<why> "
                             f"(why one of {', '.join(KEPT_FOR)})")
                kept = rest[0][5:]
            if name in table:
                sys.exit(f"{where}: {name} is listed twice (also {table[name][1]}); keep one row")
            table[name] = (kept, where)
    return table


def scan(source):
    """({key: [where read]}, {key: [where written]}) over the .h and .cpp files below source."""
    reads, writes = {}, {}
    for path in sorted(p for p in source.rglob("*") if p.suffix in (".h", ".cpp")):
        rel = path.relative_to(source.parent) if source.parent != path else path
        text = strip_comments(path.read_text(encoding="utf-8"))
        for table in GOAL_TABLE.finditer(text):
            number = text.count("\n", 0, table.start()) + 1
            for m in re.finditer(KEY, table.group(1)):
                line = number + table.group(1).count("\n", 0, m.start())
                reads.setdefault(m.group(1), []).append(f"{rel}:{line}")
        for number, line in enumerate(text.splitlines(), 1):
            where = f"{rel}:{number}"
            for pattern in READS:
                for m in pattern.finditer(line):
                    reads.setdefault(m.group(1), []).append(where)
            for pattern in WRITES:
                for m in pattern.finditer(line):
                    writes.setdefault(m.group(1), []).append(where)
            for m in NUMBERED_READ.finditer(line):
                reads.setdefault(m.group(1) + "#", []).append(where)
            for m in NUMBERED_WRITE.finditer(line):
                writes.setdefault(m.group(1) + "#", []).append(where)
            for m in NUMBERED_STORED.finditer(line):
                reads.setdefault(m.group(1) + "#", []).append(where)
                writes.setdefault(m.group(1) + "#", []).append(where)
            for m in BUILT_WRITE.finditer(line):
                writes.setdefault(m.group(1) + "#" + m.group(2), []).append(where)
            for m in NUMBERED_EITHER.finditer(line):
                getter, setter = "Get" in line, "Set" in line
                if getter or not setter:
                    reads.setdefault(m.group(1) + "#", []).append(where)
                if setter or not getter:
                    writes.setdefault(m.group(1) + "#", []).append(where)
    return reads, writes


def rows_of(found, table):
    """Each found key under its table row: itself, or the numbered row it is one of."""
    numbered = {row: re.compile(re.escape(row).replace("\\#", "[0-9]+") + "$")
                for row in table if "#" in row}
    out = {}
    for key, places in found.items():
        row = next((r for r, pattern in numbered.items() if key not in table and
                    pattern.match(key)), key)
        out.setdefault(row, []).extend(places)
    return out


def faults(source, tables=None):
    table = read_table(table_files(source) if tables is None else tables, source)
    reads, writes = (rows_of(found, table) for found in scan(source))
    found = []
    for key in sorted(set(reads) | set(writes)):
        if key not in table:
            where = (reads.get(key) or writes.get(key))[0]
            found.append(f"{where}: \"{key}\" is in no stored_keys.txt (a typo? a new key: add "
                         f"its row to its room's stored_keys.txt)")
    for key, places in sorted(reads.items()):
        if key in table and key not in writes:
            found.append(f"{places[0]}: \"{key}\" is read, but nothing on the island writes it")
    for key, places in sorted(writes.items()):
        if key in table and key not in reads and table[key][0] is None:
            found.append(f"{places[0]}: \"{key}\" is written, but nothing reads it (read it, or "
                         f"mark its row kept:<why> at {table[key][1]})")
    for key, (_, where) in sorted(table.items()):
        if key not in reads and key not in writes:
            found.append(f"{where}: \"{key}\" is used by no source (remove its row)")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, default=ROOT / "src" / "game",
                        help="the sources, with their tables in foundation/ and island/room*/")
    args = parser.parse_args()
    found = faults(args.source)
    for line in found:
        print(line)
    if found:
        sys.exit(f"{len(found)} stored-key faults")
    print("every stored key is named once, written, and read or kept")


if __name__ == "__main__":
    main()

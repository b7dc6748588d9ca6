#!/usr/bin/env python3
"""Fails when a layer includes a header of a layer above it.

  src/engine/    nodes, components, tasks, tweens, input, drawing, sound, the store
  src/services/  ad networks and their overlays, analytics, push, links; they use the engine
  src/game/      the game's scripts; they use both, and never an SDL or SQLite header

Run it from anywhere:  tools/check_layers.py
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')

# Layer folder → include prefixes it must not use, with what to do instead.
FORBIDDEN = {
    "src/engine": [("services/", "the engine sits below the services: give the engine an "
                    "interface of its own, or move the code into src/services/"),
                   ("game/", "the engine sits below the game: move the code into src/game/")],
    "src/services": [("game/", "the services sit below the game: move the code into src/game/")],
    "src/game": [("SDL", "the game sees only engine and services types: ask the engine for it"),
                 ("sqlite", "the game sees only engine and services types: use engine/prefs.h")],
}


def faults():
    for folder, rules in FORBIDDEN.items():
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                for prefix, fix in rules:
                    if match.group(1).startswith(prefix):
                        rel = path.relative_to(ROOT)
                        yield f"{rel}:{number}: includes {match.group(1)}; {fix}"


def main():
    found = list(faults())
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Regenerates every picture and generated template into a temporary folder and compares it
with what is committed. Fails, naming each file, when they differ, when a generated file is
missing, or when a committed SVG or template in a generated folder comes from no generator.

    python3 tools/art/check_generated.py          # what the test runs
    python3 tools/art/check_generated.py --keep   # leave the regenerated tree for a diff

A difference means a file was edited by hand or a generator changed without being run: edit
the generator and run it (python3 tools/art/<name>.py), never the SVG or JSON.
"""

import argparse
import importlib
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import kit  # noqa: E402

# Every picture script; each has outputs() -> {path in the repository: text}. Room generators
# (tools/art/room*.py) are found by name, so a new room adds no line here.
GENERATORS = ("items", "tutorial", "hints", "front_end") + tuple(
    sorted(p.stem for p in HERE.glob("room*.py")))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keep", action="store_true", help="keep the regenerated folder")
    args = parser.parse_args()
    tmp = Path(tempfile.mkdtemp(prefix="starisle-art-"))
    produced = {}
    for name in GENERATORS:
        files = importlib.import_module(name).outputs()
        kit.write(files, tmp)
        for path in files:
            if path in produced:
                sys.exit(f"{path.relative_to(kit.ROOT)}: written by both {produced[path]}.py "
                         f"and {name}.py")
            produced[path] = name
    faults = [f"k{name}Answer: declared in answers.h, but no picture draws its clue from it "
              f"(draw the clue from kit.answer(\"{name}\"), not from a copy of the answer)"
              for name in sorted(set(kit.answers()) - kit.ASKED)]
    for path, name in sorted(produced.items()):
        rel = path.relative_to(kit.ROOT)
        if not path.exists():
            faults.append(f"{rel}: missing (run python3 tools/art/{name}.py)")
        elif path.read_bytes() != (tmp / rel).read_bytes():
            faults.append(f"{rel}: differs from what tools/art/{name}.py writes "
                          f"(edited by hand? run the generator and commit its output)")
    # A folder a generator writes into holds only what some generator writes.
    for folder, suffix in sorted({(p.parent, p.suffix) for p in produced}):
        for stray in sorted(folder.glob("*" + suffix)):
            if stray not in produced:
                faults.append(f"{stray.relative_to(kit.ROOT)}: no generator writes it")
    if args.keep:
        print(f"regenerated into {tmp}")
    else:
        shutil.rmtree(tmp)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{len(produced)} generated files match what is committed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

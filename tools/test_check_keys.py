#!/usr/bin/env python3
"""The stored-key check on small islands of its own: each case plants one fault in a room that
is otherwise sound, and the check must name it (or, for the sound room, find nothing)."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_keys  # noqa: E402

# A sound room: the gear is taken, then used; a rule and a hotspot read what it writes.
ROOM = """
void GetItemGear() { TakeItem(29, "GetItemGear"); }
void UseItemGear() { UseItem(29, "UseItemGear", "gear"); }
std::vector<Hotspot> Hotspots() override {
    return {Use("Socket", [this] { UseItemGear(); }).When("GetItemGear")};
}
DisplayRules Rules() override {
    return {When("GetItemGear").Hide("Gear"),  // "NotAKey" in a comment is no read
            When(Flag("UseItemGear") && Counter("TurnCount") >= 1).Show("Wheel")};
}
void Turn() { UserData::CountUp("TurnCount"); UserData::SetFlag("Bell" + std::to_string(n) + "Rung", true); }
int Cell(int n) { return Cell("GearQuestNumber", n); }
void SetCell(int n, int v) { SetCell("GearQuestNumber", n, v); }
PuzzleSetup wheel{.stored = Stored("WheelQuestNumber")};
constexpr std::array<Goal, 1> kGoals{{
    {"Bell2Rung", {}},
}};
"""
TABLE = """# the fixture's keys
GetItemGear
UseItemGear
TurnCount
GearQuestNumber#
WheelQuestNumber#
Bell#Rung
"""

CASES = [
    # (what is planted, room source, table, the fault the check must name; None: no fault)
    ("nothing", ROOM, TABLE, None),
    ("a rule reading a misspelt key", ROOM.replace('When("GetItemGear").Hide',
                                                   'When("GetItemGaer").Hide'),
     TABLE + "GetItemGaer\n", '"GetItemGaer" is read, but nothing on the island writes it'),
    ("a misspelt key not in the table", ROOM.replace('Flag("UseItemGear")', 'Flag("UseItemGaer")'),
     TABLE, '"UseItemGaer" is in no stored_keys.txt'),
    ("a hotspot waiting on a key nothing writes", ROOM.replace('.When("GetItemGear")',
                                                              '.When("SocketOpen")'),
     TABLE + "SocketOpen\n", '"SocketOpen" is read, but nothing on the island writes it'),
    ("a key written and never read", ROOM + 'void Ring() { UserData::SetFlag("BellHeard", true); }',
     TABLE + "BellHeard\n", '"BellHeard" is written, but nothing reads it'),
    ("that key kept for analytics", ROOM + 'void Ring() { UserData::SetFlag("BellHeard", true); }',
     TABLE + "BellHeard kept:analytics\n", None),
    ("a row no source uses", ROOM, TABLE + "OldKey\n", '"OldKey" is used by no source'),
    ("a lock stored under a misspelt prefix", ROOM.replace('Stored("WheelQuestNumber")',
                                                          'Stored("WheelQuestNumbr")'),
     TABLE.replace("WheelQuestNumber#\n", ""), '"WheelQuestNumbr#" is in no stored_keys.txt'),
    ("a hint goal nothing writes", ROOM.replace('{"Bell2Rung", {}}', '{"BellRung2", {}}'),
     TABLE + "BellRung2\n", '"BellRung2" is read, but nothing on the island writes it'),
]


def island(tmp, source, room_table, game_table=""):
    """A source tree of one room with its table and the game's own, as the game lays them out."""
    game = Path(tmp) / "game"
    (game / "island" / "room1").mkdir(parents=True)
    (game / "foundation").mkdir()
    (game / "island" / "room1" / "room1_controller.h").write_text(source)
    (game / "island" / "room1" / "stored_keys.txt").write_text(room_table)
    (game / "foundation" / "stored_keys.txt").write_text(game_table)
    return game


class CheckKeysTest(unittest.TestCase):
    def test_cases(self):
        for planted, source, table, fault in CASES:
            with self.subTest(planted), tempfile.TemporaryDirectory() as tmp:
                found = check_keys.faults(island(tmp, source, table))
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(fault in f for f in found), found)
                    self.assertTrue(all("room1/room1_controller.h:" in f or
                                        "room1/stored_keys.txt:" in f for f in found), found)

    def test_a_bad_table_names_its_line(self):
        for planted, room_table, game_table, where in [
                ("an unknown reason to keep", TABLE.replace("TurnCount", "TurnCount kept:because"),
                 "", "island/room1/stored_keys.txt:4"),
                ("a key in two tables", TABLE, "# the game's own\nTurnCount\n",
                 "island/room1/stored_keys.txt:4"),
        ]:
            with self.subTest(planted), tempfile.TemporaryDirectory() as tmp:
                with self.assertRaises(SystemExit) as stop:
                    check_keys.faults(island(tmp, ROOM, room_table, game_table))
                self.assertIn(where, str(stop.exception.code))


if __name__ == "__main__":
    unittest.main()

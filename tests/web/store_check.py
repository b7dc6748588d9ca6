#!/usr/bin/python3
"""Opens a copy of the game's progress store as the browser kept it and reports on it as JSON.

    store_check.py DIR KEY...   DIR holds the files of the page's IndexedDB record set
                                (prefs.sqlite3 and its -wal); prints
                                {"present": bool, "integrity": "ok" | problem, "values": {KEY: v}}
Run with Debian's python (/usr/bin/python3): only the standard library is used.
"""
import json
import os
import sqlite3
import sys


def main():
    folder, keys = sys.argv[1], sys.argv[2:]
    path = os.path.join(folder, "prefs.sqlite3")
    report = {"present": os.path.exists(path), "integrity": "ok", "values": {}}
    if report["present"]:
        try:
            db = sqlite3.connect(path)
            rows = db.execute("PRAGMA integrity_check").fetchall()
            report["integrity"] = "; ".join(r[0] for r in rows)
            for key in keys:
                row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
                report["values"][key] = None if row is None else row[0]
            db.close()
        except sqlite3.Error as e:
            report["integrity"] = f"cannot be read: {e}"
    print(json.dumps(report))


if __name__ == "__main__":
    main()

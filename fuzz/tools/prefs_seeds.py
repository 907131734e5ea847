#!/usr/bin/env python3
"""Writes the preference-store seeds of the prefs_store target (fuzz/corpus/prefs_store/): stores
with the game's schema holding ordinary, odd and many values, one with a foreign table and index,
and one in rollback-journal mode. Small pages keep the seeds small."""
import os
import sqlite3

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "prefs_store")
SCHEMA = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"


def make(name, rows, wal=True, extra=None):
    path = os.path.join(HERE, name)
    for stale in (path, path + "-wal", path + "-shm"):
        if os.path.exists(stale):
            os.remove(stale)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size=1024")
    if wal:
        db.execute("PRAGMA journal_mode=WAL")
    db.execute(SCHEMA)
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", rows)
    if extra:
        db.executescript(extra)
    db.commit()
    db.close()


os.makedirs(HERE, exist_ok=True)
# Kinds: 1 int, 2 float, 3 text.
make("values.sqlite3", [("PlayerData.Gold", 1, 1000), ("PlayerData.CurLevel", 1, 7), ("AuManager.Sound", 2, 0.5),
                        ("LocaleManager.Language", 3, "english"), ("PlayerData.Energy", 3, "12345678901")])
make("odd_values.sqlite3", [("PlayerData.Gold", 1, 2**40), ("PlayerData.CurLevel", 3, "7"), ("AuManager.Sound", 2, None),
                            ("LocaleManager.Language", 3, b"\xff\x00bytes"), ("PlayerData.Energy", 9, "x"), ("", 1, 1)])
make("many_rows.sqlite3", [("PlayerData.Key%d" % i, 1 + i % 3, "v" * (i * 7 % 300)) for i in range(60)] +
     [("PlayerData.Gold", 1, 5)])
make("other_table.sqlite3", [("PlayerData.Gold", 1, 3)],
     extra="CREATE TABLE other (a, b); INSERT INTO other VALUES (1, 2); CREATE INDEX prefs_kind ON prefs(kind);")
make("rollback_journal.sqlite3", [("PlayerData.Gold", 1, 9), ("AuManager.Sound", 2, 1.0)], wal=False)

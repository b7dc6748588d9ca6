// sqlite_prefs_file.h — opening prefs.sqlite3: checking it, loading it, moving a bad one aside.
//
// Index
//   DbPtr, StmtPtr   RAII owners of a connection and of a prepared statement
//   PrefsFile        an open, checked store file and the values it held
//   OpenedPrefsFile  what OpenPrefsFile produced: a writable connection (or none), the values
//                    read, and what happened
//   OpenPrefsFile    opens the store of a data directory, recovering from a damaged file
//   OpenForWriting   tries again to open it for writing, moving nothing and logging nothing
//   PathText         a path as UTF-8, for SQLite and for log lines
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs.h"
#include "engine/prefs_values.h"

namespace star::sqlite_prefs {

inline constexpr const char* kFileName = "prefs.sqlite3";

// Closes a connection (deferred by SQLite until its statements are finalized).
struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbClose>;

// Finalizes a prepared statement.
struct StmtFinalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// A connection in WAL mode with synchronous=NORMAL whose "prefs" table was checked, and the
// values it held.
struct PrefsFile {
    DbPtr db;
    PrefValues values;
};

// No connection when the store cannot be written now (read-only, disk full, no directory);
// `values` then holds what could be read of it.
struct OpenedPrefsFile {
    DbPtr db;
    PrefValues values;
    // False when a save exists that could not be read at all: writing to it later would
    // replace progress the game never saw, so it is left alone for the whole session.
    bool valuesKnown = true;
    PrefsOpenReport report;
};

// Creates `dataDir` if needed and opens dataDir/prefs.sqlite3. Only a file whose content is
// damaged is renamed aside (with its -wal and -shm) as "prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS"
// and replaced by an empty store; a healthy file that cannot be written is read and left in
// place. Logs one line about whatever went wrong.
OpenedPrefsFile OpenPrefsFile(const std::filesystem::path& dataDir);

// Opens dataDir/prefs.sqlite3 for writing, or says why it cannot (`problem` completes
// "progress cannot be saved: …").
DbPtr OpenForWriting(const std::filesystem::path& dataDir, std::string* problem);

std::string PathText(const std::filesystem::path& path);

}  // namespace star::sqlite_prefs

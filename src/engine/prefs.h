// prefs.h — the key-value preference store (32-bit ints under UTF-8 keys).
//
// Index
//   Prefs                    the interface scripts use: get with default, set, has, erase all
//   MemoryPrefs              in-memory backend (tests, headless runs without a data directory)
//   PrefsOpenReport          what opening the store file found and what it did about it
//   OpenedPrefs              a file store together with its PrefsOpenReport
//   OpenFilePrefs            the SQLite-file backend (device and headless with --data-dir)
//   OpenFilePrefsWithReport  the same, also telling what it found
//
// Values are served from memory. Writes made during a frame are committed together when the
// app calls Commit() once per frame, so a killed process leaves the store as it was after some
// whole frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace star {

// The store every script reads and writes progress through.
class Prefs {
  public:
    virtual ~Prefs() = default;
    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void DeleteAll() = 0;
    // Makes this frame's writes durable as one unit. Cheap when nothing changed.
    virtual void Commit() = 0;
    // Forces the data onto disk now (quitting, going to the background from the main loop).
    // Commits the current frame's writes first, so call it between frames.
    virtual void Checkpoint() = 0;
    // Forces what earlier frames committed onto disk, leaving the current frame's writes for
    // Commit(). Safe from any thread: SDL's event filter runs on the UI thread on phones and may
    // fire in the middle of a frame, which must never reach the disk half done.
    virtual void CheckpointCommitted() = 0;
};

// Holds values in memory only.
std::unique_ptr<Prefs> MakeMemoryPrefs();

// What OpenFilePrefs found on disk and what it did about it.
struct PrefsOpenReport {
    enum class Outcome {
        Opened,     // the file was fine (or did not exist yet)
        Recovered,  // its content was damaged: moved aside, the store starts empty with a new file
        ReadOnly,   // it was read but cannot be written now; saving is retried
        MemoryOnly  // nothing could be read or made; values live in memory, saving is retried
                    // unless a save that could not be read is in the way
    };
    Outcome outcome = Outcome::Opened;
    std::string problem;            // what was wrong; empty when Opened
    std::filesystem::path movedTo;  // where the bad file went; empty when nothing was moved
};

// A file store and what opening it found.
struct OpenedPrefs {
    std::unique_ptr<Prefs> prefs;
    PrefsOpenReport report;
};

// Opens (or creates) "prefs.sqlite3" in `dataDir`. A file that cannot be opened or is corrupt
// is renamed aside with a timestamp, a log line says so, and the store starts empty.
std::unique_ptr<Prefs> OpenFilePrefs(const std::filesystem::path& dataDir);
OpenedPrefs OpenFilePrefsWithReport(const std::filesystem::path& dataDir);

}  // namespace star

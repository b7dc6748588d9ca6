// sqlite_prefs.cpp — the file store: values served from memory, each frame's writes committed
// to prefs.sqlite3 in one transaction.
//
// Writes wait in `pending_` until the frame ends. Commit() seals them into `sealed_` (whole
// frames not yet on disk) and writes that. A failed write keeps `sealed_` and retries later, so
// the file always holds the state after some whole frame and memory stays the truth. A store
// that cannot be written at all (read-only, disk full at start) plays from what it read and
// tries every few seconds, and at every checkpoint, to open the file for writing; once it can,
// everything in memory is written.
//
// The log is kept small (sqlite_prefs_file.cpp); a write that finds the disk full first gives
// back the space the log holds and tries once more.
//
// Saving troubles come in episodes, from the first failure to the next success: each logs its
// start and its end, at most one episode per kLogGapFrames, so a disk on the edge of full does
// not flood the log.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/sqlite_prefs_file.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/prefs_values.h"

namespace star {
namespace {

namespace fs = std::filesystem;
using sqlite_prefs::DbPtr;
using sqlite_prefs::PathText;
using sqlite_prefs::StmtPtr;

// After a failed write, frames to wait before trying again (a full disk fails every time).
constexpr int kRetryFrames = 30;
// Without a writable file, frames between tries to open one (three seconds at 60 fps).
constexpr int kReopenFrames = 180;
// Frames after an episode was logged in which a new one is only counted (ten seconds).
constexpr long kLogGapFrames = 600;

// Writes in the order they reach the file: an erase-all first, then the values set after it.
struct Batch {
    bool eraseFirst = false;
    PrefKeyMap<int32_t> sets;

    bool empty() const { return !eraseFirst && sets.empty(); }

    void Set(std::string_view key, int32_t value) {
        const auto it = sets.find(key);
        if (it != sets.end())
            it->second = value;
        else
            sets.emplace(std::string(key), value);
    }

    // Adds the writes of a later frame; its erase-all makes everything before it moot.
    void Append(Batch&& later) {
        if (empty() || later.eraseFirst) {
            *this = std::move(later);
            return;
        }
        for (const auto& [key, value] : later.sets) Set(key, value);
    }
};

// Why a write failed.
struct WriteFailure {
    int code;
    std::string message;
};

class SqlitePrefs final : public Prefs {
  public:
    SqlitePrefs(fs::path dataDir, sqlite_prefs::OpenedPrefsFile opened)
        : dataDir_(std::move(dataDir)),
          path_(dataDir_ / sqlite_prefs::kFileName),
          values_(std::move(opened.values)),
          mayWrite_(opened.valuesKnown) {
        if (opened.db) {
            Attach(std::move(opened.db));
        } else {
            // Opening logged the start of this episode.
            failing_ = true;
            episodeLogged_ = true;
            lastLoggedAt_ = 0;
            problem_ = opened.report.problem;
        }
    }

    ~SqlitePrefs() override {
        if (sealed_.empty()) return;
        LogError("prefs: the game ends with progress that was not saved to " + PathText(path_) +
                 (problem_.empty() ? "" : " (" + problem_ + ")"));
    }

    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        std::lock_guard lock(mutex_);
        return values_.Find(key).value_or(fallback);
    }

    void SetInt(std::string_view key, int32_t value) override {
        std::lock_guard lock(mutex_);
        if (values_.Set(key, value)) pending_.Set(key, value);
    }

    bool Has(std::string_view key) const override {
        std::lock_guard lock(mutex_);
        return values_.Find(key).has_value();
    }

    void DeleteAll() override {
        std::lock_guard lock(mutex_);
        values_.Clear();
        pending_ = Batch{};
        pending_.eraseFirst = true;
    }

    void Commit() override {
        std::lock_guard lock(mutex_);
        ++frame_;
        SealFrame();
        if (sealed_.empty() && !checkpointOwed_) return;
        if (retryIn_ > 0) {
            --retryIn_;
            return;
        }
        if (!sealed_.empty()) WriteSealed(true);
        if (checkpointOwed_ && sealed_.empty()) SyncToDisk();
    }

    void Checkpoint() override {
        std::lock_guard lock(mutex_);
        SealFrame();
        if (!sealed_.empty()) WriteSealed(true);
        SyncToDisk();
    }

    void CheckpointCommitted() override {
        std::lock_guard lock(mutex_);
        if (!sealed_.empty()) WriteSealed(false);
        SyncToDisk();
    }

  private:
    void SealFrame() {
        if (pending_.empty()) return;
        sealed_.Append(std::move(pending_));
        pending_ = Batch{};
    }

    // Takes a checked connection and prepares the statements every commit uses; false (and no
    // connection) when they cannot be prepared.
    bool Attach(DbPtr db) {
        const auto prepare = [&](const char* sql, StmtPtr* out) {
            sqlite3_stmt* raw = nullptr;
            const int rc =
                sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
            out->reset(raw);
            return rc == SQLITE_OK;
        };
        if (!prepare("BEGIN IMMEDIATE", &begin_) || !prepare("COMMIT", &commit_) ||
            !prepare("ROLLBACK", &rollback_) || !prepare("DELETE FROM prefs", &erase_) ||
            !prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     &upsert_)) {
            const std::string why =
                std::string("cannot prepare writes: ") + sqlite3_errmsg(db.get());
            Detach();
            Failed(why);
            return false;
        }
        db_ = std::move(db);
        return true;
    }

    void Detach() {
        begin_.reset();
        commit_.reset();
        rollback_.reset();
        erase_.reset();
        upsert_.reset();
        db_.reset();
    }

    // `atFrameEnd`: memory holds a whole frame, so a lost file may be rebuilt from it.
    void WriteSealed(bool atFrameEnd) {
        if (db_ && FileMoved()) {
            if (!atFrameEnd) return;
            Rebuild();
        }
        if (!db_) {
            // Memory only: a save that could not be read stays as it is; otherwise try to open
            // the file for writing and give it everything memory holds.
            if (!mayWrite_ || !atFrameEnd || !Reopen()) return;
        }
        auto failure = Write(sealed_);
        if (failure && (failure->code & 0xff) == SQLITE_FULL && FreeLog())
            failure = Write(sealed_);  // with the space the log held
        if (failure) {
            Failed(failure->message);
            return;
        }
        sealed_ = Batch{};
        Succeeded();
    }

    std::optional<WriteFailure> Write(const Batch& batch) {
        const auto step = [](sqlite3_stmt* stmt) {
            const int rc = sqlite3_step(stmt);
            sqlite3_reset(stmt);
            return rc;
        };
        const auto fail = [&](int rc) {
            WriteFailure failure{rc, sqlite3_errmsg(db_.get())};
            sqlite3_clear_bindings(upsert_.get());
            if (!sqlite3_get_autocommit(db_.get())) step(rollback_.get());
            return failure;
        };
        int rc = step(begin_.get());
        if (rc != SQLITE_DONE) return fail(rc);
        if (batch.eraseFirst && (rc = step(erase_.get())) != SQLITE_DONE) return fail(rc);
        for (const auto& [key, value] : batch.sets) {
            sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(upsert_.get(), 2, value);
            if ((rc = step(upsert_.get())) != SQLITE_DONE) return fail(rc);
        }
        sqlite3_clear_bindings(upsert_.get());
        if ((rc = step(commit_.get())) != SQLITE_DONE) return fail(rc);
        return std::nullopt;
    }

    // True when the file was deleted or replaced under us: writes would go nowhere.
    bool FileMoved() {
        int moved = 0;
        return sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) ==
                   SQLITE_OK &&
               moved != 0;
    }

    // The next write carries everything in memory, replacing whatever the file holds.
    void WriteAllFromMemory() {
        sealed_ = Batch{};
        sealed_.eraseFirst = true;
        for (const auto& [key, value] : values_.entries()) sealed_.sets.emplace(key, value);
    }

    // Writes a new file holding everything in memory.
    void Rebuild() {
        LogWarn("prefs: " + PathText(path_) +
                " was removed or replaced while the game ran; writing a new one from memory");
        Detach();
        WriteAllFromMemory();
        sqlite_prefs::OpenedPrefsFile reopened = sqlite_prefs::OpenPrefsFile(dataDir_);
        if (!reopened.db) {
            // OpenPrefsFile said why; from here on like a store that could not be written.
            failing_ = true;
            episodeLogged_ = true;
            lastLoggedAt_ = frame_;
            problem_ = reopened.report.problem;
            retryIn_ = kReopenFrames;
            return;
        }
        Attach(std::move(reopened.db));
    }

    // Opens the file for writing after it could not be; true when it worked.
    bool Reopen() {
        std::string problem;
        DbPtr db = sqlite_prefs::OpenForWriting(dataDir_, &problem);
        if (!db) {
            Failed("it " + problem);
            return false;
        }
        if (!Attach(std::move(db))) return false;
        SealFrame();
        WriteAllFromMemory();
        return true;
    }

    // A full disk: the log may hold what a failed write left in it. Copying what it holds into
    // the file and cutting it to nothing gives that space back; true when it did.
    bool FreeLog() {
        return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                         nullptr) == SQLITE_OK;
    }

    // Copies the log into the database file and empties it, syncing both. With frames still
    // unwritten the checkpoint is owed, and done after the write that finally works.
    void SyncToDisk() {
        if (!db_ || !sealed_.empty()) {
            checkpointOwed_ = mayWrite_;
            return;
        }
        const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                 nullptr, nullptr);
        checkpointOwed_ = rc != SQLITE_OK;
        if (checkpointOwed_)
            Failed(std::string("could not force it onto disk: ") + sqlite3_errmsg(db_.get()));
        else
            Succeeded();
    }

    // A save failed: starts an episode (logged unless one was logged just before) and waits
    // before the next try.
    void Failed(const std::string& why) {
        retryIn_ = db_ ? kRetryFrames : kReopenFrames;
        if (failing_) return;
        failing_ = true;
        problem_ = why;
        episodeLogged_ = !lastLoggedAt_ || frame_ - *lastLoggedAt_ >= kLogGapFrames;
        if (!episodeLogged_) {
            ++unloggedEpisodes_;
            return;
        }
        lastLoggedAt_ = frame_;
        std::string text = "prefs: could not save to " + PathText(path_) + " (" + why +
                           "); progress stays in memory and saving is retried";
        if (unloggedEpisodes_ > 0)
            text += " (" + std::to_string(unloggedEpisodes_) +
                    " short failures since the last report were not logged)";
        unloggedEpisodes_ = 0;
        LogError(text);
    }

    // A save worked: ends the episode.
    void Succeeded() {
        retryIn_ = 0;
        if (!failing_) return;
        failing_ = false;
        problem_.clear();
        if (episodeLogged_) LogInfo("prefs: saving to " + PathText(path_) + " works again");
    }

    // Checkpoints may come from another thread; SQLite runs without its own locks.
    mutable std::mutex mutex_;
    const fs::path dataDir_;
    const fs::path path_;
    PrefValues values_;
    Batch pending_;        // this frame's writes
    Batch sealed_;         // whole frames not yet in the file
    const bool mayWrite_;  // false: a save we could not read must not be written over
    long frame_ = 0;       // commits so far: the clock of retries and of the log's pace
    int retryIn_ = 0;
    bool checkpointOwed_ = false;
    // The current episode of trouble, if any.
    bool failing_ = false;
    bool episodeLogged_ = false;
    std::string problem_;
    std::optional<long> lastLoggedAt_;
    int unloggedEpisodes_ = 0;
    DbPtr db_;  // declared before the statements, so they are finalized first
    StmtPtr begin_, commit_, rollback_, erase_, upsert_;
};

}  // namespace

OpenedPrefs OpenFilePrefsWithReport(const fs::path& dataDir) {
    sqlite_prefs::OpenedPrefsFile opened = sqlite_prefs::OpenPrefsFile(dataDir);
    PrefsOpenReport report = opened.report;
    return {std::make_unique<SqlitePrefs>(dataDir, std::move(opened)), std::move(report)};
}

std::unique_ptr<Prefs> OpenFilePrefs(const fs::path& dataDir) {
    return OpenFilePrefsWithReport(dataDir).prefs;
}

}  // namespace star

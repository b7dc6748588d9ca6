// sqlite_prefs.cpp — the file store: values served from memory, each frame's writes committed
// to prefs.sqlite3 in one transaction.
//
// Writes wait in `pending_` until the frame ends. Commit() seals them into `sealed_` (whole
// frames not yet on disk) and writes that. A failed write keeps `sealed_` and retries later, so
// the file always holds the state after some whole frame and memory stays the truth.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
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
    SqlitePrefs(fs::path dataDir, sqlite_prefs::PrefsFile file)
        : dataDir_(std::move(dataDir)),
          path_(dataDir_ / sqlite_prefs::kFileName),
          values_(std::move(file.values)) {
        Attach(std::move(file.db));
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
        SealFrame();
        if (sealed_.empty()) return;
        if (retryIn_ > 0) {
            --retryIn_;
            return;
        }
        WriteSealed(true);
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

    // Takes a checked connection and prepares the statements every commit uses; without them
    // the store keeps to memory.
    void Attach(DbPtr db) {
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
            ReportOnce("prepare", LogLevel::Error,
                       "prefs: cannot prepare writes to " + PathText(path_) + " (" +
                           sqlite3_errmsg(db.get()) + "); progress is kept in memory only");
            Detach();
            return;
        }
        db_ = std::move(db);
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
            sealed_ = Batch{};
            return;
        }
        if (const auto failure = Write(sealed_)) {
            failing_ = true;
            retryIn_ = kRetryFrames;
            ReportOnce("write " + std::to_string(failure->code & 0xff), LogLevel::Error,
                       "prefs: could not save to " + PathText(path_) + " (" + failure->message +
                           "); values stay in memory and saving is retried");
            return;
        }
        sealed_ = Batch{};
        retryIn_ = 0;
        if (failing_) {
            failing_ = false;
            ReportOnce("saved again", LogLevel::Info,
                       "prefs: saving to " + PathText(path_) + " works again");
        }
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

    // Writes a new file holding everything in memory.
    void Rebuild() {
        ReportOnce(
            "moved", LogLevel::Warn,
            "prefs: " + PathText(path_) +
                " was removed or replaced while the game ran; writing a new one from memory");
        Detach();
        sqlite_prefs::OpenedPrefsFile reopened = sqlite_prefs::OpenPrefsFile(dataDir_);
        if (!reopened.file) return;  // OpenPrefsFile said why; memory only from here on
        Attach(std::move(reopened.file->db));
        sealed_ = Batch{};
        sealed_.eraseFirst = true;
        for (const auto& [key, value] : values_.entries()) sealed_.sets.emplace(key, value);
    }

    // Copies the log into the database file and empties it, syncing both.
    void SyncToDisk() {
        if (!db_) return;
        const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                 nullptr, nullptr);
        if (rc != SQLITE_OK)
            ReportOnce("checkpoint " + std::to_string(rc & 0xff), LogLevel::Error,
                       "prefs: could not force " + PathText(path_) + " onto disk (" +
                           sqlite3_errmsg(db_.get()) + ")");
    }

    // Logs each kind of trouble once: a full disk must not flood the log every frame.
    void ReportOnce(const std::string& kind, LogLevel level, const std::string& text) {
        if (!reported_.insert(kind).second) return;
        if (level == LogLevel::Error)
            LogError(text);
        else if (level == LogLevel::Warn)
            LogWarn(text);
        else
            LogInfo(text);
    }

    // Checkpoints may come from another thread; SQLite runs without its own locks.
    mutable std::mutex mutex_;
    const fs::path dataDir_;
    const fs::path path_;
    PrefValues values_;
    Batch pending_;  // this frame's writes
    Batch sealed_;   // whole frames not yet in the file
    int retryIn_ = 0;
    bool failing_ = false;
    std::set<std::string> reported_;
    DbPtr db_;  // declared before the statements, so they are finalized first
    StmtPtr begin_, commit_, rollback_, erase_, upsert_;
};

}  // namespace

OpenedPrefs OpenFilePrefsWithReport(const fs::path& dataDir) {
    sqlite_prefs::OpenedPrefsFile opened = sqlite_prefs::OpenPrefsFile(dataDir);
    if (!opened.file) return {MakeMemoryPrefs(), std::move(opened.report)};
    return {std::make_unique<SqlitePrefs>(dataDir, std::move(*opened.file)),
            std::move(opened.report)};
}

std::unique_ptr<Prefs> OpenFilePrefs(const fs::path& dataDir) {
    return OpenFilePrefsWithReport(dataDir).prefs;
}

}  // namespace star

// sqlite_prefs_file.cpp — opening prefs.sqlite3 and recovering from a file we cannot use.
//
// A bad file is never repaired or deleted: it is checked without writing to it and moved aside
// as it was found, so a player's lost progress can still be looked at.
#include "engine/backend/sqlite_prefs_file.h"

#include <fcntl.h>

#include <cctype>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"

namespace star::sqlite_prefs {
namespace {

namespace fs = std::filesystem;

// Waits out a lock held for a moment by another connection (a second copy of the game).
constexpr int kBusyTimeoutMs = 100;
constexpr int kCheckpointPages = 8;
constexpr const char* kLogLimit = "PRAGMA journal_size_limit=65536";

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID";

// One try at opening a path: the file, or what was wrong.
struct Attempt {
    std::optional<PrefsFile> file;
    std::string problem;  // completes "<path> …" in a log line
    // True only when the content is damaged (not a database, failed integrity check, another
    // layout): such a file is moved aside. Anything else (permissions, a full disk, a lock) is
    // no fault of the file, which is left where it is and read if it can be.
    bool fileAtFault = false;
};

Attempt Fail(std::string problem, bool fileAtFault = false) {
    return {std::nullopt, std::move(problem), fileAtFault};
}

// How a store file is opened.
enum class Access {
    Write,     // read and write (created when missing)
    Read,      // read only, through its write-ahead log
    Immutable  // read only, as a file nobody writes (a read-only directory without a -shm)
};

// Whether a failed read check blames the bytes: everything but the errors of the surroundings
// (permissions, a full disk or failing device, a lock, memory) does, like "not a database",
// "malformed" or "unsupported file format".
bool IsDamage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_PROTOCOL:
            return false;
        default:
            return true;
    }
}

// "file:" URI of a path; every byte that is not plainly safe is percent-encoded.
std::string FileUri(const fs::path& path, const char* query) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : PathText(path)) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[u >> 4];
            uri += kHex[u & 15];
        }
    }
    return uri + "?" + query;
}

std::string Message(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Steps a statement to its end, keeping the first column of the first row as text.
int QueryText(sqlite3* db, const char* sql, std::string* firstText) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (first && firstText) {
            const auto* text = sqlite3_column_text(stmt.get(), 0);
            *firstText = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

enum class TableShape { Missing, Ours, Other };

// Whether the "prefs" table is (key TEXT PRIMARY KEY, value INTEGER).
int ReadTableShape(sqlite3* db, TableShape* shape) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return rc;
    int columns = 0;
    bool keyOk = false;
    bool valueOk = false;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        ++columns;
        const auto text = [&](int col) {
            const auto* t = sqlite3_column_text(stmt.get(), col);
            return std::string_view(t ? reinterpret_cast<const char*>(t) : "");
        };
        const bool pk = sqlite3_column_int(stmt.get(), 5) != 0;
        if (text(1) == "key") keyOk = EqualsNoCase(text(2), "TEXT") && pk;
        if (text(1) == "value") valueOk = EqualsNoCase(text(2), "INTEGER") && !pk;
    }
    if (rc != SQLITE_DONE) return rc;
    *shape = columns == 0                       ? TableShape::Missing
             : columns == 2 && keyOk && valueOk ? TableShape::Ours
                                                : TableShape::Other;
    return SQLITE_OK;
}

int CountTables(sqlite3* db, int* count) {
    std::string text;
    const int rc = QueryText(
        db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
        &text);
    if (rc == SQLITE_OK) *count = std::stoi(text);
    return rc;
}

// Reads every entry. Entries that are not a text key with a 32-bit value (written by hand or by
// another program) are skipped: nothing the game wrote looks like that.
int LoadValues(sqlite3* db, PrefValues* values, int* skipped) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const sqlite3_int64 value = sqlite3_column_int64(stmt.get(), 1);
        if (sqlite3_column_type(stmt.get(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(stmt.get(), 1) != SQLITE_INTEGER ||
            value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            ++*skipped;
            continue;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        values->Set(std::string_view(key, sqlite3_column_bytes(stmt.get(), 0)),
                    static_cast<int32_t>(value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

fs::path WithSuffix(fs::path path, const char* suffix);

Attempt TryOpen(const fs::path& path, Access access) {
    // A planted link would have SQLite write the file it points to, and its log beside that.
    if (IsLink(path))
        return Fail("is a link, not a store file; the game does not write through links", true);
    for (const char* suffix : {"-wal", "-shm"})
        if (IsLink(WithSuffix(path, suffix)))
            return Fail(std::string("has a link as its ") + suffix +
                            " file; the game does not write through links",
                        true);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return Fail("is a directory, not a store file", true);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return Fail("is not a regular file", true);

    const bool write = access == Access::Write;
    if (write) {
        // Made (or narrowed) here as 0600 whatever the umask: SQLite gives its -wal and -shm
        // the mode of the store. A failure is SQLite's to report, as for any file.
        std::string ignored;
        OpenPrivateFile(path, O_RDONLY | O_CREAT, ignored);
    }
    const std::string name =
        access == Access::Immutable ? FileUri(path, "immutable=1") : PathText(path);
    const int flags = (write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) return Fail("cannot be opened (" + Message(db.get(), rc) + ")");
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Closing the last connection would checkpoint the log into the file and delete it; a file
    // that fails its checks must be moved aside untouched.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (write && sqlite3_db_readonly(db.get(), "main") == 1)
        return Fail("can only be opened read-only");

    // The checks that only read come first, so a bad file is moved aside as it was found.
    std::string check;
    rc = QueryText(db.get(), "PRAGMA integrity_check(1)", &check);
    if (rc != SQLITE_OK)
        return Fail((IsDamage(rc) ? "is not a readable database ("
                     : write      ? "cannot be opened for writing ("
                                  : "cannot be read (") +
                        Message(db.get(), rc) + ")",
                    IsDamage(rc));
    if (check != "ok") return Fail("failed its integrity check (" + check + ")", true);

    TableShape shape = TableShape::Missing;
    int tables = 0;
    if ((rc = ReadTableShape(db.get(), &shape)) != SQLITE_OK ||
        (rc = CountTables(db.get(), &tables)) != SQLITE_OK)
        return Fail("has an unreadable schema (" + Message(db.get(), rc) + ")", IsDamage(rc));
    if (shape == TableShape::Other) return Fail("has a prefs table of another layout", true);
    if (shape == TableShape::Missing && tables > 0)
        return Fail("is another program's database (it has no prefs table)", true);

    if (write) {
        std::string mode;
        rc = QueryText(db.get(), "PRAGMA journal_mode=WAL", &mode);
        if (rc != SQLITE_OK || mode != "wal")
            return Fail("cannot use a write-ahead log (" + Message(db.get(), rc) + ")");
        // The log is copied into the file as frames commit (a passive checkpoint once it holds
        // kCheckpointPages) and cut back to 64 KiB when it starts over, so it never holds
        // much more than a frame: a disk nearly full is not filled by the game's own log.
        sqlite3_wal_autocheckpoint(db.get(), kCheckpointPages);
        if ((rc = QueryText(db.get(), kLogLimit, nullptr)) != SQLITE_OK ||
            (rc = QueryText(db.get(), "PRAGMA synchronous=NORMAL", nullptr)) != SQLITE_OK ||
            (shape == TableShape::Missing &&
             (rc = QueryText(db.get(), kCreateTable, nullptr)) != SQLITE_OK))
            return Fail("cannot be written (" + Message(db.get(), rc) + ")");
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    PrefsFile file{std::move(db), {}};
    int skipped = 0;
    if (shape == TableShape::Ours &&
        (rc = LoadValues(file.db.get(), &file.values, &skipped)) != SQLITE_OK)
        return Fail("could not be read (" + Message(file.db.get(), rc) + ")", IsDamage(rc));
    if (skipped > 0)
        LogWarn("prefs: ignored " + std::to_string(skipped) + " entries of " + PathText(path) +
                " that are not 32-bit whole numbers under text keys");
    return {std::move(file), {}, false};
}

bool Exists(const fs::path& path);

// Reads a file that cannot be written. Without a -shm beside it, in a directory where none can
// be made, it is read as immutable; only when its log is empty, or the frames in the log would
// be missed (and later overwritten).
Attempt TryRead(const fs::path& path) {
    Attempt read = TryOpen(path, Access::Read);
    if (read.file || read.fileAtFault) return read;
    std::error_code ec;
    const fs::path wal = fs::path(path) += "-wal";
    if (Exists(wal) && fs::file_size(wal, ec) != 0) return read;
    Attempt immutable = TryOpen(path, Access::Immutable);
    return immutable.file || immutable.fileAtFault ? std::move(immutable) : std::move(read);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// "prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3", … when that name is taken.
fs::path AsideName(const fs::path& path) {
    const std::string base = path.filename().string() + ".corrupt-" + LocalStamp();
    for (int n = 1;; ++n) {
        const fs::path candidate =
            path.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
        if (!Exists(candidate) && !Exists(WithSuffix(candidate, "-wal")) &&
            !Exists(WithSuffix(candidate, "-shm")))
            return candidate;
    }
}

// Moves the store and its -wal/-shm aside, the log first, so a move cut short never leaves the
// bad file without its log.
bool MoveAside(const fs::path& path, fs::path* movedTo, std::string* error) {
    const fs::path aside = AsideName(path);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path from = WithSuffix(path, suffix);
        if (!Exists(from)) continue;
        std::error_code ec;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) {
            *error = "cannot move " + PathText(from) + ": " + ec.message();
            return false;
        }
    }
    *movedTo = aside;
    return true;
}

}  // namespace

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

OpenedPrefsFile OpenPrefsFile(const fs::path& dataDir) {
    OpenedPrefsFile out;
    PrefsOpenReport& report = out.report;
    const auto memoryOnly = [&](std::string problem, bool valuesKnown) {
        report.outcome = PrefsOpenReport::Outcome::MemoryOnly;
        report.problem = std::move(problem);
        out.valuesKnown = valuesKnown;
        LogError("prefs: " + report.problem +
                 (valuesKnown ? "; progress is kept in memory only until saving works again "
                                "(retried every few seconds)"
                              : "; progress is kept in memory only and is lost when the game "
                                "ends"));
        return std::move(out);
    };

    std::string error;
    if (!MakePrivateDir(dataDir, error))
        return memoryOnly("cannot use the data directory " + PathText(dataDir) + " (" + error + ")",
                          true);

    const fs::path path = dataDir / kFileName;
    const bool existed =
        Exists(path) || Exists(WithSuffix(path, "-wal")) || Exists(WithSuffix(path, "-shm"));
    Attempt first = TryOpen(path, Access::Write);
    if (first.file) {
        out.db = std::move(first.file->db);
        out.values = std::move(first.file->values);
        return out;
    }
    if (!existed)
        return memoryOnly("cannot create " + PathText(path) + ": it " + first.problem, true);
    std::string found = PathText(path) + " " + first.problem;
    if (!first.fileAtFault) {
        Attempt read = TryRead(path);
        if (read.file) {
            out.values = std::move(read.file->values);
            report.outcome = PrefsOpenReport::Outcome::ReadOnly;
            report.problem = found;
            LogError("prefs: progress cannot be saved: " + found +
                     "; playing on from the progress it holds, and saving is retried every few "
                     "seconds");
            return out;
        }
        if (!read.fileAtFault) return memoryOnly(found + "; it was left in place", false);
        found = PathText(path) + " " + read.problem;
    }

    if (!MoveAside(path, &report.movedTo, &error))
        return memoryOnly(found + ", and moving it aside failed (" + error + ")", false);
    const std::string moved = found + "; moved it to " + PathText(report.movedTo);

    Attempt fresh = TryOpen(path, Access::Write);
    if (!fresh.file) return memoryOnly(moved + ", but a new store " + fresh.problem, true);
    report.outcome = PrefsOpenReport::Outcome::Recovered;
    report.problem = found;
    LogWarn("prefs: " + moved + " and started with an empty store");
    out.db = std::move(fresh.file->db);
    return out;
}

DbPtr OpenForWriting(const fs::path& dataDir, std::string* problem) {
    const fs::path path = dataDir / kFileName;
    if (std::string error; !MakePrivateDir(dataDir, error)) {
        *problem = "cannot use the data directory " + PathText(dataDir) + " (" + error + ")";
        return nullptr;
    }
    Attempt attempt = TryOpen(path, Access::Write);
    if (!attempt.file) {
        *problem = PathText(path) + " " + attempt.problem;
        return nullptr;
    }
    return std::move(attempt.file->db);
}

}  // namespace star::sqlite_prefs

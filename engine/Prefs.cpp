/*
 * Keeps typed values by key in one SQLite table, through a single current connection whose
 * statements are prepared once, when it opens. The first call that needs a store opens the default
 * file; opening checks the file, moves a damaged one aside and falls back to memory when no file
 * can be used. Reads and writes then bind the key, step the statement, report a failure, and reset
 * the statement on leaving scope. The current store is shared state without a lock, so calls have
 * to come one at a time.
 */
#include "engine/Prefs.h"

#include <sqlite3.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite gives each connection to this name its own empty database, which is gone once the
// connection closes.
constexpr const char* kMemoryTarget = ":memory:";
constexpr const char* kSqlJournalWal = "PRAGMA journal_mode=WAL";
constexpr const char* kSqlSyncFull = "PRAGMA synchronous=FULL";
// The full check: a quick check misses indexes out of step with their rows, and a store with
// such an index refuses writes later, where it can no longer be moved aside.
constexpr const char* kSqlIntegrityCheck = "PRAGMA integrity_check";
// The value column has no declared type, so SQLite keeps what was bound without converting it: the
// string "12" stays text. IF NOT EXISTS leaves an existing table as it is, even one with other
// columns.
constexpr const char* kSqlCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
// Column order matters: Lookup reads kind as column 0 and the getters read value as column 1.
constexpr const char* kSqlSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
// Replacing the row replaces its kind too, so SetString on a key that held an int turns it into a
// string key, and GetInt then gives the default.
constexpr const char* kSqlUpsert = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kSqlDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSqlDeleteAll = "DELETE FROM prefs";
constexpr std::string_view kJournalWal = "wal";
constexpr std::string_view kIntegrityOk = "ok";
// Files SQLite keeps next to the store; they belong to it and move with it.
constexpr std::string_view kStoreSidecars[] = {"-wal", "-shm", "-journal"};

constexpr std::string_view kLogPrefix = "Prefs: ";
constexpr std::string_view kInMemoryName = "in-memory store";
constexpr std::string_view kOpenedDefault = "opened the default store ";
constexpr std::string_view kNoWal = "write-ahead log unavailable, using journal mode ";
constexpr std::string_view kForStore = " for ";
constexpr std::string_view kDamaged = "store is damaged: ";
constexpr std::string_view kMovedAside = "; moved aside to ";
constexpr std::string_view kFreshStore = ", starting a fresh store";
constexpr std::string_view kMoveAsideFailed = "; could not move it aside: ";
constexpr std::string_view kCannotOpen = "cannot open store ";
constexpr std::string_view kFallback = "; using an in-memory store, values will not be kept";
constexpr std::string_view kNoStore = "no store available for ";
constexpr std::string_view kCheckFailed = "integrity check: ";
// The per-key operations end with an open quote that kOpFailedIn closes: reading "volume" logs as
// read of "volume" failed in, then the store name and the error. The delete of all keys has no
// key, so it goes with kFailedIn instead.
constexpr std::string_view kOpRead = "read of \"";
constexpr std::string_view kOpWrite = "write of \"";
constexpr std::string_view kOpDelete = "delete of \"";
constexpr std::string_view kOpDeleteAll = "delete of all keys";
constexpr std::string_view kOpFailedIn = "\" failed in ";
constexpr std::string_view kFailedIn = " failed in ";
constexpr std::string_view kSeparator = ": ";

// Stored beside each value so a read of another type gives the caller's default.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

// Copies the parts into one string, so views of temporaries such as path.string() are fine as
// arguments: they live until the full expression ends.
std::string Line(std::initializer_list<std::string_view> parts) {
    std::string text(kLogPrefix);
    for (std::string_view part : parts) text += part;
    return text;
}

// One open SQLite connection with its prepared statements.
struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string name;  // for log lines

    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalized ones. Both calls accept null, so a store that was only partly opened is cleaned
    // up the same way.
    ~Store() {
        for (sqlite3_stmt* statement : {select, upsert, remove, removeAll}) sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    // The handle is null only when SQLite could not allocate it, or before any open, so the null
    // case reports out of memory.
    std::string Error() const { return db ? sqlite3_errmsg(db) : sqlite3_errstr(SQLITE_NOMEM); }
};

// Leaves a statement reset after each use, so no read lock is held between calls.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // Resetting does not drop bindings, so they are cleared as well; otherwise the copies of
        // the last key and value would stay in memory until the next use.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null data pointer would bind SQL NULL; an empty text must stay an empty text.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's view need not outlive this
    // call. The explicit length means the text needs no terminating zero.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Runs a statement that yields one text value (pragmas) and gives back its first row.
int QueryText(sqlite3* db, const char* sql, std::string& value) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied here because the column text dies with the statement, which is finalized
            // below.
            value = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            value.clear();
            rc = SQLITE_OK;
        }
    }
    // Runs on the failure path too; after a failed prepare the statement is null and this does
    // nothing.
    sqlite3_finalize(statement);
    return rc;
}

// Damaged lets Prefs::Open move the file aside and try again; Failed leaves the file where it is
// and leads to the in-memory store.
enum class OpenStatus { Opened, Damaged, Failed };

// The store is set only when status is Opened; otherwise error holds the reason.
struct OpenAttempt {
    std::unique_ptr<Store> store;
    OpenStatus status = OpenStatus::Failed;
    std::string error;
};

// Only a file that is not a sound store is moved aside; locks, permissions and I/O errors are not
// the file's fault and must never cost the player their values.
OpenStatus Classify(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT. A busy file gives 5 and counts as Failed.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenStatus::Damaged : OpenStatus::Failed;
}

// Takes the store over so that the error text is read while the connection is still open, and the
// connection is closed before the caller may rename the file.
OpenAttempt Fault(std::unique_ptr<Store> store, OpenStatus status) {
    OpenAttempt attempt;
    attempt.status = status;
    attempt.error = store->Error();
    return attempt;
}

// Opens target and returns a store only after each step has passed: open, integrity check, table,
// statements, journal mode, sync. A failure at any step closes the connection again. It never
// moves files; that is left to Prefs::Open.
OpenAttempt TryOpen(const std::string& target, bool isFile) {
    auto store = std::make_unique<Store>();
    store->name = isFile ? target : std::string(kInMemoryName);
    int rc = sqlite3_open_v2(target.c_str(), &store->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails; the store already owns it, so it
    // gets closed.
    if (rc != SQLITE_OK) return Fault(std::move(store), Classify(rc));
    sqlite3_extended_result_codes(store->db, 1);

    // Check before writing anything, so a damaged or foreign file is moved aside as it was found.
    std::string value;
    rc = QueryText(store->db, kSqlIntegrityCheck, value);
    if (rc != SQLITE_OK) return Fault(std::move(store), Classify(rc));
    // A completed check can still report problems: a sound database yields the single row "ok", a
    // faulty one yields descriptions, of which the first becomes the error.
    if (value != kIntegrityOk) {
        OpenAttempt attempt;
        attempt.status = OpenStatus::Damaged;
        attempt.error = std::string(kCheckFailed) + value;
        return attempt;
    }
    rc = sqlite3_exec(store->db, kSqlCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fault(std::move(store), Classify(rc));
    // Preparing also tests the table's shape: if an existing prefs table lacks the kind column,
    // the select fails here with SQLITE_ERROR and not later at the first read.
    for (auto [sql, statement] : {std::pair{kSqlSelect, &store->select}, std::pair{kSqlUpsert, &store->upsert},
                                  std::pair{kSqlDelete, &store->remove}, std::pair{kSqlDeleteAll, &store->removeAll}}) {
        rc = sqlite3_prepare_v2(store->db, sql, -1, statement, nullptr);
        // A sound database whose prefs table has another shape is not ours to write into.
        if (rc != SQLITE_OK) {
            return Fault(std::move(store), (rc & 0xff) == SQLITE_ERROR ? OpenStatus::Damaged : Classify(rc));
        }
    }
    if (isFile) {
        // WAL with full sync: a commit is on disk when the write returns, and a killed process
        // never leaves a half-written store.
        rc = QueryText(store->db, kSqlJournalWal, value);
        if (rc != SQLITE_OK) return Fault(std::move(store), Classify(rc));
        if (value != kJournalWal) Log::Warning(Line({kNoWal, value, kForStore, target}));
    }
    rc = sqlite3_exec(store->db, kSqlSyncFull, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fault(std::move(store), Classify(rc));
    OpenAttempt attempt;
    attempt.store = std::move(store);
    attempt.status = OpenStatus::Opened;
    return attempt;
}

// Renames the store and its sidecar files to the first free "<file>.damaged-<n>".
bool MoveAside(const fs::path& path, fs::path& aside, std::string& error) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        // Starts from the plain path each round, or the suffixes would pile up. If ".damaged-1"
        // exists, the next round tries ".damaged-2".
        aside = path;
        aside += std::string(Prefs::kDamagedSuffix) + std::to_string(n);
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The suffix goes after the new name, as in "prefs.sqlite3.damaged-1-wal", so SQLite still
    // finds the file beside its store. One left behind would sit next to the fresh store created
    // at the old path.
    for (std::string_view sidecar : kStoreSidecars) {
        fs::path from = path;
        from += sidecar;
        if (!fs::exists(from, ec)) continue;
        fs::path to = aside;
        to += sidecar;
        fs::rename(from, to, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    return true;
}

std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> store;
    return store;
}

void UseMemoryStore() {
    OpenAttempt attempt = TryOpen(kMemoryTarget, false);
    if (attempt.status != OpenStatus::Opened) Log::Error(Line({kCannotOpen, kInMemoryName, kSeparator, attempt.error}));
    // If even the in-memory open failed, this sets null, and the next call to Active tries the
    // default file again.
    Current() = std::move(attempt.store);
}

// Returns the current store, opening the default one if there is none. Prefs::Open installs the
// in-memory store when the file fails, so null comes back only if that failed too. After such a
// fallback the file is not tried again until Open or Close is called.
Store* Active() {
    if (!Current()) {
        Files::EnsureDataFolder();
        fs::path path = Files::PersistentDataPath() / Prefs::kFileName;
        if (Prefs::Open(path)) Log::Info(Line({kOpenedDefault, path.string()}));
    }
    return Current().get();
}

// Call this before the StatementUse goes out of scope and before other calls on the connection,
// since SQLite keeps only the latest error.
void ReportFailure(const Store& store, std::string_view operation, std::string_view key) {
    Log::Error(Line({operation, key, kOpFailedIn, store.name, kSeparator, store.Error()}));
}

// Runs the select for key; calls read(statement) when the row holds a value of the kind asked.
template <typename Read>
void Lookup(std::string_view key, Kind kind, Read read) {
    Store* store = Active();
    if (!store) return;
    StatementUse use(store->select);
    int rc = BindText(store->select, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(store->select);
    if (rc == SQLITE_ROW) {
        // The row is current only until the statement is reset, so read must copy what it needs.
        // With another kind read is not called, and the caller's default stands.
        if (sqlite3_column_int(store->select, 0) == static_cast<int>(kind)) read(store->select);
    } else if (rc != SQLITE_DONE) {
        ReportFailure(*store, kOpRead, key);
    }
}

template <typename Bind>
bool Write(std::string_view key, Kind kind, Bind bind) {
    Store* store = Active();
    if (!store) {
        Log::Error(Line({kNoStore, key}));
        return false;
    }
    StatementUse use(store->upsert);
    int rc = BindText(store->upsert, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(store->upsert, 2, static_cast<int>(kind));
    // Each setter binds its own type to parameter 3; a failed bind skips the step and is reported
    // below like a failed write.
    if (rc == SQLITE_OK) rc = bind(store->upsert, 3);
    if (rc == SQLITE_OK) rc = sqlite3_step(store->upsert);
    if (rc != SQLITE_DONE) {
        ReportFailure(*store, kOpWrite, key);
        return false;
    }
    return true;
}

}  // namespace

// Tries the file, and if it is damaged moves it aside and tries once more with a new file. A
// second failure of any sort is not retried but leads to the in-memory store, so a store is
// normally current even when this returns false.
bool Prefs::Open(const fs::path& path) {
    // Release the old connection first: the file may be renamed below.
    Current().reset();
    OpenAttempt attempt = TryOpen(path.string(), true);
    if (attempt.status == OpenStatus::Damaged) {
        fs::path aside;
        std::string moveError;
        if (!MoveAside(path, aside, moveError)) {
            Log::Error(Line({kDamaged, path.string(), kSeparator, attempt.error, kMoveAsideFailed, moveError}));
            // With the file still in the way a retry would meet the same damage, so this goes
            // straight to the fallback.
            attempt.status = OpenStatus::Failed;
        } else {
            Log::Error(
                Line({kDamaged, path.string(), kSeparator, attempt.error, kMovedAside, aside.string(), kFreshStore}));
            attempt = TryOpen(path.string(), true);
        }
    }
    if (attempt.status != OpenStatus::Opened) {
        Log::Error(Line({kCannotOpen, path.string(), kSeparator, attempt.error, kFallback}));
        UseMemoryStore();
        return false;
    }
    Current() = std::move(attempt.store);
    return true;
}

void Prefs::UseInMemory() { UseMemoryStore(); }

void Prefs::Close() { Current().reset(); }

bool Prefs::SetInt(std::string_view key, int value) {
    return Write(key, Kind::Int, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_int(s, i, value); });
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    int result = defaultValue;
    Lookup(key, Kind::Int, [&result](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return;
        sqlite3_int64 value = sqlite3_column_int64(s, 1);
        // SQLite integers have 64 bits: a stored 3000000000 exceeds the int maximum of 2147483647,
        // so the default is returned and not a truncated number.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(value);
        }
    });
    return result;
}

bool Prefs::SetFloat(std::string_view key, float value) {
    // A float widens to a double without loss, so 0.1f comes back from GetFloat as the same value.
    return Write(key, Kind::Float, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_double(s, i, value); });
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    float result = defaultValue;
    Lookup(key, Kind::Float, [&result](sqlite3_stmt* s) {
        // SQLite keeps NaN as NULL.
        result = sqlite3_column_type(s, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                          : static_cast<float>(sqlite3_column_double(s, 1));
    });
    return result;
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, Kind::String, [value](sqlite3_stmt* s, int i) { return BindText(s, i, value); });
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string result(defaultValue);
    Lookup(key, Kind::String, [&result](sqlite3_stmt* s) {
        const unsigned char* text = sqlite3_column_text(s, 1);
        // The size is asked for after the text, because fetching the text may convert the value
        // and change its length. Using it keeps zero bytes inside a string.
        int size = sqlite3_column_bytes(s, 1);
        result = text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : "";
    });
    return result;
}

// Uses the select directly and ignores the kind, so a key counts as present whichever type it
// holds.
bool Prefs::HasKey(std::string_view key) {
    Store* store = Active();
    if (!store) return false;
    StatementUse use(store->select);
    int rc = BindText(store->select, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(store->select);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure(*store, kOpRead, key);
    return rc == SQLITE_ROW;
}

// Deleting a key that does not exist also ends in SQLITE_DONE and returns true; false means that
// the store was unavailable or the delete failed.
bool Prefs::DeleteKey(std::string_view key) {
    Store* store = Active();
    if (!store) return false;
    StatementUse use(store->remove);
    int rc = BindText(store->remove, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(store->remove);
    if (rc != SQLITE_DONE) {
        ReportFailure(*store, kOpDelete, key);
        return false;
    }
    return true;
}

bool Prefs::DeleteAll() {
    Store* store = Active();
    if (!store) return false;
    StatementUse use(store->removeAll);
    int rc = sqlite3_step(store->removeAll);
    if (rc != SQLITE_DONE) {
        Log::Error(Line({kOpDeleteAll, kFailedIn, store->name, kSeparator, store->Error()}));
        return false;
    }
    return true;
}

}  // namespace engine

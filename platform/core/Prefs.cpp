#include "platform/core/Prefs.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/core/Files.h"
#include "platform/core/KillPoint.h"
#include "platform/core/Log.h"

namespace Prefs {
namespace {
using Value = std::variant<int, float, std::string>;

// How long a change waits for another program's lock on the file: long enough for a commit of a few
// rows, short enough that a game frame never stalls for long when the file stays locked.
constexpr int BusyTimeoutMs = 500;

struct Store {
    sqlite3* db = nullptr;  // null while changes are kept in memory only
    std::string path;
    std::string movedAside;
    std::unordered_map<std::string, Value> cache;
    // An open Transaction scope: its depth, whether BEGIN has run, and the keys it changed.
    int txDepth = 0;
    bool txBegun = false;
    std::vector<std::string> txKeys;
};

Store& S() {
    static Store s;
    return s;
}

bool Damaged(int rc) {
    return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}
bool Locked(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// An open connection, or null with SQLite's result code and message.
struct Connection {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    std::string why;
};

Connection Failed(sqlite3* db, int rc, const std::string& why) {
    sqlite3_close(db);
    return {nullptr, rc, why};
}

int Exec(sqlite3* db, const char* sql, std::string* why) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK && why) *why = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return rc;
}

// PRAGMA quick_check; SQLITE_CORRUPT when it finds damage.
int Check(sqlite3* db, std::string* why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        auto* txt = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string report = txt ? txt : "";
        rc = report == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        if (rc != SQLITE_OK) {
            // The report can run to a hundred lines: the first finding says enough.
            const std::string header = "*** in database main ***\n";
            const size_t from = report.starts_with(header) ? header.size() : 0;
            const size_t end = report.find('\n', from);
            *why = "damaged: " + report.substr(from, end == std::string::npos ? end : end - from);
        }
    } else {
        *why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    return rc;
}

Connection Connect(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return Failed(db, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    return {db, SQLITE_OK, ""};
}

// The schema every settings file holds.
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";

void RemoveWithJournals(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((path + suffix).c_str());
}

// Makes a new settings file complete (WAL mode, its table) under a temporary name and moves it into
// place: a kill at any moment leaves either no settings file or a whole one. A temporary file left by
// such a kill is made again from scratch. False when it could not be made; the caller then creates the
// file in place, which the next start still reads as new, since the table is made if missing.
bool CreateWhole(const std::string& path) {
    const std::string tmp = path + ".new";
    RemoveWithJournals(tmp);
    Connection c = Connect(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!c.db) return false;
    int rc = Exec(c.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr);
    KillPoint::Reached("prefs-creating");
    if (rc == SQLITE_OK) rc = Exec(c.db, CreateTable, nullptr);
    // The last connection to close checkpoints the log into the file and removes it.
    if (sqlite3_close(c.db) != SQLITE_OK || rc != SQLITE_OK || Files::Exists(tmp + "-wal") ||
        !Files::Rename(tmp, path)) {
        RemoveWithJournals(tmp);
        return false;
    }
    return true;
}

Connection ConnectForWriting(const std::string& path, int lockWaitMs) {
    if (!Files::Exists(path)) CreateWhole(path);
    Connection c = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!c.db) return c;
    // Another program may hold the file for a moment as the game starts: wait for it a little longer.
    sqlite3_busy_timeout(c.db, lockWaitMs);
    // SQLite opens a file it may not write read-only without saying so.
    if (sqlite3_db_readonly(c.db, "main") == 1)
        return Failed(c.db, SQLITE_READONLY, "the file cannot be written");
    std::string why;
    int rc = Exec(c.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", &why);
    if (rc == SQLITE_OK) {
        // Takes the write lock once, so that a file another program holds is found locked here.
        rc = Exec(c.db, (std::string("BEGIN IMMEDIATE;") + CreateTable + "COMMIT;").c_str(), &why);
        if (rc != SQLITE_OK) Exec(c.db, "ROLLBACK;", nullptr);
    }
    if (rc == SQLITE_OK) rc = Check(c.db, &why);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(c.db, BusyTimeoutMs);
    return rc == SQLITE_OK ? c : Failed(c.db, rc, why);
}

// A write-ahead log with frames in it, which only a connection that has (or can make) the shared-memory
// file beside it reads.
bool HasLog(const std::string& path) {
    struct stat st {};
    return stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
}

// "file:" URI of a path with immutable=1: read without locks or the shared-memory file.
std::string ImmutableUri(const std::string& path) {
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (char ch : path) {
        if (ch == '%' || ch == '?' || ch == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(ch));
            uri += hex;
        } else {
            uri += ch;
        }
    }
    return uri + "?immutable=1";
}

Connection ConnectForReading(const std::string& path) {
    Connection c = Connect(path, SQLITE_OPEN_READONLY);
    if (c.db) c.rc = Check(c.db, &c.why);
    if (c.db && c.rc != SQLITE_OK && !Damaged(c.rc) && !Locked(c.rc) && !HasLog(path)) {
        // Without a log, the main file is all there is: read it as it stands, without the shared-memory
        // file that a folder that cannot be written does not allow. (With a log, reading the main file
        // alone would show older progress as if it were the player's.)
        sqlite3_close(c.db);
        c = Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (c.db) c.rc = Check(c.db, &c.why);
    }
    return c.rc == SQLITE_OK ? c : Failed(c.db, c.rc, c.why);
}

// Reads every row into the cache. Rows of an unexpected shape are skipped with one message, numbers
// beyond what the getters answer read as absent with one line each; none of them is changed in the file.
int Load(Store& s, sqlite3* db, std::string* why) {
    s.cache.clear();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs;", -1, &st, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        const char* beyond = nullptr;
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(st, 1);
                if (v < INT_MIN || v > INT_MAX)
                    beyond = "a 32-bit whole number";
                else
                    s.cache[key] = static_cast<int>(v);
                break;
            }
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(st, 1);
                if (std::isfinite(v) && std::fabs(v) > FLT_MAX)
                    beyond = "the range of a float";
                else
                    s.cache[key] = static_cast<float>(v);
                break;
            }
            case SQLITE_TEXT: {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                s.cache[key] = std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, 1)));
                break;
            }
            default:  // NULL or a blob
                ++skipped;
        }
        if (beyond) {
            auto* shown = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            Debug::LogError("Stored \"" + key + "\" is " + (shown ? shown : "") + ", beyond " + beyond +
                            "; reading it as absent until it is written again");
        }
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    if (rc != SQLITE_OK) {
        *why = sqlite3_errmsg(db);
        s.cache.clear();
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_OK && skipped > 0)
        Debug::LogError(
            "Settings file " + s.path + ": skipped " + std::to_string(skipped) +
            (skipped == 1 ? " row" : " rows") +
            " of an unexpected shape (a key that is not a text, or a value that is NULL or a blob);"
            " the other settings are read");
    return rc;
}

// The connection that saves, with every value read; null with the reason when either step fails.
Connection LoadForWriting(Store& s, int lockWaitMs) {
    Connection c = ConnectForWriting(s.path, lockWaitMs);
    if (c.db) c.rc = Load(s, c.db, &c.why);
    return c.rc == SQLITE_OK ? c : Failed(c.db, c.rc, c.why);
}

// Never overwrites a player's save in place: keeps the old file for inspection or recovery. A file
// already moved aside in the same second keeps its name: the next one gets a counter.
bool MoveAside(Store& s, const std::string& why) {
    const std::string& path = s.path;
    const std::string aside = Files::AsideName(path);
    if (!Files::Rename(path, aside)) return false;
    Files::Rename(path + "-wal", aside + "-wal");
    Files::Rename(path + "-shm", aside + "-shm");
    s.movedAside = aside;
    Debug::LogError("Settings file " + path + " could not be opened (" + why + "); moved it aside to " +
                    aside + " and starting with empty settings");
    return true;
}

// Stops writing to the file for the rest of the session; the cache keeps every value.
void StopSaving(Store& s) {
    sqlite3_close(s.db);  // rolls back a transaction still open
    s.db = nullptr;
    s.txBegun = false;
    s.txKeys.clear();
}

// Reports a change that did not reach the file. A lock that outlasts the busy timeout ends saving for the
// session, with one message, rather than stalling every later change.
void ReportFailure(Store& s, int rc, const std::string& what) {
    const std::string why = sqlite3_errmsg(s.db);
    if (Locked(rc)) {
        Debug::LogError("Settings file " + s.path + " is locked by another program (" + why +
                        "); changes from now on will not be kept this session");
        StopSaving(s);
        return;
    }
    Debug::LogError("Settings: could not " + what + ": " + why);
}

// Runs one change with the key as ?1 and, when given, the value as ?2.
int Run(sqlite3* db, const char* sql, const std::string& key, const Value* v) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = v ? std::get_if<int>(v) : nullptr) {
        sqlite3_bind_int64(st, 2, *i);
    } else if (auto* f = v ? std::get_if<float>(v) : nullptr) {
        sqlite3_bind_double(st, 2, static_cast<double>(*f));
    } else if (auto* t = v ? std::get_if<std::string>(v) : nullptr) {
        sqlite3_bind_text(st, 2, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    }
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Inside a Transaction scope, opens the one transaction its changes share; true when the change may go on.
bool JoinTransaction(Store& s) {
    if (s.txDepth == 0 || s.txBegun) return true;
    if (int rc = Exec(s.db, "BEGIN IMMEDIATE;", nullptr); rc != SQLITE_OK) {
        ReportFailure(s, rc, "begin a change");
        return false;
    }
    s.txBegun = true;
    return true;
}

// A change to `key` went through: committed now, or with the transaction it joined.
void Changed(Store& s, const std::string& key) {
    if (s.txBegun)
        s.txKeys.push_back(key);
    else
        KillPoint::Reached("prefs-commit:" + key);
}

void Commit(Store& s) {
    if (!s.txBegun) return;
    s.txBegun = false;
    std::vector<std::string> keys = std::move(s.txKeys);
    s.txKeys.clear();
    if (int rc = Exec(s.db, "COMMIT;", nullptr); rc != SQLITE_OK) {
        ReportFailure(s, rc, "commit");
        if (s.db) Exec(s.db, "ROLLBACK;", nullptr);
        return;
    }
    for (const std::string& key : keys) KillPoint::Reached("prefs-commit:" + key);
}

void Write(const std::string& key, const Value& v) {
    EnsureOpen();
    Store& s = S();
    s.cache[key] = v;
    if (!s.db || !JoinTransaction(s)) return;
    // Update, else insert: unlike an upsert this needs no unique key, so a table another tool made keeps
    // working.
    int rc = Run(s.db, "UPDATE prefs SET value = ?2 WHERE key = ?1;", key, &v);
    if (rc == SQLITE_OK && sqlite3_changes(s.db) == 0)
        rc = Run(s.db, "INSERT INTO prefs(key, value) VALUES(?1, ?2);", key, &v);
    if (rc != SQLITE_OK)
        ReportFailure(s, rc, "write '" + key + "'");
    else
        Changed(s, key);
}

template <class T>
const T* Find(const std::string& key) {
    EnsureOpen();
    auto& c = S().cache;
    auto it = c.find(key);
    return it == c.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

namespace {
bool Refuse(std::string* error, const std::string& why) {
    if (error)
        *error = why;
    else
        Debug::LogError(why);
    return false;
}
}  // namespace

bool Open(const std::string& path, std::string* error, int lockWaitMs) {
    Close();
    Store& s = S();
    s.path = path;
    s.movedAside.clear();
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
    Files::CreateFolder(folder);
    const std::string held = "Settings file " + path + " is held by another program";
    const std::string untouched = "; nothing in it was changed. Close the other program and start again.";
    const std::string seconds = std::to_string(lockWaitMs / 1000.0).substr(0, 3);

    // Why the file will not be written this session.
    std::string problem;
    if (access(folder.c_str(), W_OK) == 0) {
        Connection c = LoadForWriting(s, lockWaitMs);
        if (Damaged(c.rc) && Files::Exists(path) && MoveAside(s, c.why)) c = LoadForWriting(s, lockWaitMs);
        if (c.db) {
            s.db = c.db;
            return true;
        }
        if (Locked(c.rc)) {
            s.cache.clear();
            return Refuse(
                error, held + " (" + c.why + ") and still was after waiting " + seconds + " s" + untouched);
        }
        problem = "could not be opened for writing (" + c.why + ")";
    } else {
        problem = "is in a data folder that cannot be written (" + folder + ")";
    }

    // Play with what the file holds, keeping changes in memory.
    std::string why = "there is no such file";
    if (Files::Exists(path)) {
        Connection c = ConnectForReading(path);
        why = c.why;
        if (c.db) {
            const int rc = Load(s, c.db, &why);
            sqlite3_close(c.db);
            if (rc == SQLITE_OK) {
                Debug::LogError(
                    "Settings file " + path + " " + problem +
                    "; playing with the progress it holds, but progress will not be kept this session");
                return true;
            }
        }
        if (Locked(c.rc)) return Refuse(error, held + " (" + why + ")" + untouched);
        if (HasLog(path) && !Damaged(c.rc))
            return Refuse(error, "Settings file " + path + " " + problem + ", and its latest progress (in " +
                                     path + "-wal) cannot be read there without " + path +
                                     "-shm; nothing in it was changed. Make the data folder writable and "
                                     "start again.");
    }
    Debug::LogError("Settings file " + path + " " + problem + ", and could not be read (" + why +
                    "); settings will not be kept this session");
    return true;
}

void EnsureOpen() {
    if (S().db || !S().path.empty()) return;
    Open(Files::Combine(Files::DataFolder(), "settings.db"));
}

void Close() {
    Store& s = S();
    if (s.db) Commit(s);
    s.txDepth = 0;
    if (s.db) {
        sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        sqlite3_close(s.db);
    }
    s.db = nullptr;
    s.path.clear();
    s.cache.clear();
}

std::string Path() {
    return S().path;
}
std::string LastMovedAside() {
    return S().movedAside;
}
bool Saving() {
    return S().db != nullptr;
}

int GetInt(const std::string& key, int def) {
    auto* v = Find<int>(key);
    return v ? *v : def;
}
float GetFloat(const std::string& key, float def) {
    auto* v = Find<float>(key);
    return v ? *v : def;
}
std::string GetString(const std::string& key, const std::string& def) {
    auto* v = Find<std::string>(key);
    return v ? *v : def;
}
void SetInt(const std::string& key, int value) {
    Write(key, value);
}
void SetFloat(const std::string& key, float value) {
    Write(key, value);
}
void SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

bool HasKey(const std::string& key) {
    EnsureOpen();
    return S().cache.count(key) > 0;
}

void DeleteKey(const std::string& key) {
    EnsureOpen();
    Store& s = S();
    s.cache.erase(key);
    if (!s.db || !JoinTransaction(s)) return;
    if (int rc = Run(s.db, "DELETE FROM prefs WHERE key = ?1;", key, nullptr); rc != SQLITE_OK)
        ReportFailure(s, rc, "delete '" + key + "'");
    else
        Changed(s, key);
}

void DeleteAll() {
    EnsureOpen();
    Store& s = S();
    s.cache.clear();
    if (!s.db || !JoinTransaction(s)) return;
    if (int rc = Exec(s.db, "DELETE FROM prefs;", nullptr); rc != SQLITE_OK)
        ReportFailure(s, rc, "delete all");
    else
        Changed(s, "*");
}

void Save() {
    Store& s = S();
    if (s.db) sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::vector<std::string> Keys() {
    EnsureOpen();
    std::vector<std::string> out;
    for (auto& [k, v] : S().cache) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}
Transaction::Transaction() {
    ++S().txDepth;
}

Transaction::~Transaction() {
    Store& s = S();
    if (s.txDepth > 0 && --s.txDepth == 0 && s.db) Commit(s);
}
}  // namespace Prefs

#include "platform/core/Prefs.h"

#include <sqlite3.h>

#include <ctime>
#include <unordered_map>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Prefs {
namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    std::string movedAside;
    std::unordered_map<std::string, Value> cache;
};

Store& S() {
    static Store s;
    return s;
}

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    return rc == SQLITE_OK;
}

// Opens and checks the database; on failure closes it and returns null.
sqlite3* TryOpen(const std::string& path, std::string* why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *why = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
    char* err = nullptr;
    rc = sqlite3_exec(db, setup, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &st, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            auto* txt = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!txt || std::string(txt) != "ok") {
                rc = SQLITE_CORRUPT;
                *why = txt ? txt : "integrity check failed";
            }
        }
        sqlite3_finalize(st);
    } else {
        *why = err ? err : sqlite3_errmsg(db);
    }
    if (err) sqlite3_free(err);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void Load(Store& s) {
    s.cache.clear();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, value FROM prefs;", -1, &st, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER:
                s.cache[key] = static_cast<int>(sqlite3_column_int64(st, 1));
                break;
            case SQLITE_FLOAT:
                s.cache[key] = static_cast<float>(sqlite3_column_double(st, 1));
                break;
            default: {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                s.cache[key] = std::string(t ? t : "");
            }
        }
    }
    sqlite3_finalize(st);
}

void Write(const std::string& key, const Value& v) {
    EnsureOpen();
    Store& s = S();
    s.cache[key] = v;
    if (!s.db) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
                           -1, &st, nullptr) != SQLITE_OK) {
        Debug::LogError("Settings: could not write '" + key + "': " + sqlite3_errmsg(s.db));
        return;
    }
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&v))
        sqlite3_bind_int64(st, 2, *i);
    else if (auto* f = std::get_if<float>(&v))
        sqlite3_bind_double(st, 2, static_cast<double>(*f));
    else
        sqlite3_bind_text(st, 2, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE)
        Debug::LogError("Settings: could not write '" + key + "': " + sqlite3_errmsg(s.db));
    sqlite3_finalize(st);
}

template <class T>
const T* Find(const std::string& key) {
    EnsureOpen();
    auto& c = S().cache;
    auto it = c.find(key);
    return it == c.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

void Open(const std::string& path) {
    Close();
    Store& s = S();
    s.path = path;
    s.movedAside.clear();
    if (auto slash = path.find_last_of('/'); slash != std::string::npos)
        Files::CreateFolder(path.substr(0, slash));
    std::string why;
    s.db = TryOpen(path, &why);
    if (!s.db && Files::Exists(path)) {
        // Never overwrite a player's save in place: keep the old file for inspection or recovery.
        // A file already moved aside in the same second keeps its name: the next one gets a counter.
        const std::string base =
            path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        std::string aside = base;
        for (int n = 2; Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
        if (Files::Rename(path, aside)) {
            Files::Rename(path + "-wal", aside + "-wal");
            Files::Rename(path + "-shm", aside + "-shm");
            s.movedAside = aside;
            Debug::LogError("Settings file " + path + " could not be opened (" + why +
                            "); moved it aside to " + aside + " and starting with empty settings");
            s.db = TryOpen(path, &why);
        }
    }
    if (!s.db) {
        Debug::LogError("Settings file " + path + " could not be opened (" + why +
                        "); settings will not be kept this session");
    }
    if (s.db) Load(s);
}

void EnsureOpen() {
    if (S().db || !S().path.empty()) return;
    Open(Files::Combine(Files::DataFolder(), "settings.db"));
}

void Close() {
    Store& s = S();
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
    if (!s.db) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1;", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
}

void DeleteAll() {
    EnsureOpen();
    Store& s = S();
    s.cache.clear();
    if (s.db) Exec(s.db, "DELETE FROM prefs;");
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
}  // namespace Prefs

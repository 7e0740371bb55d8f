/*
 * Reads one preference through a separate read-only connection, so writes not yet committed
 * elsewhere stay unseen.
 */
#include "support/SettingsFile.h"

#include <sqlite3.h>

std::string CommittedValue(const std::string& dbPath, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out = "(none)";
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = ?1;", -1, &st, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        // Finalized before the close, which refuses while a statement is open; after a failed
        // prepare st is null and this does nothing.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

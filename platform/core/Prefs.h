#pragma once
// Stored settings: a persistent key-value store of integers, floats and texts on SQLite.
// One row per key in table "prefs" (key, value); every change is its own committed transaction in WAL
// mode, so a crash never loses or tears a value that a setter already returned from.
// A settings file that cannot be opened or is not a valid database is moved aside (renamed with the
// suffix ".corrupt-<unix time>") with a message naming both paths, and play starts with empty settings.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Prefs {
// Opens (creating) the store at path; closes the one open before. Default: <data folder>/settings.db.
void Open(const std::string& path);
// Opens the default store if none is open yet.
void EnsureOpen();
void Close();
std::string Path();
// Where a file that could not be opened was moved to by the last Open (empty when none was).
std::string LastMovedAside();

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Every change is written through at once; Save only checkpoints the write-ahead log.
void Save();
std::vector<std::string> Keys();
}  // namespace Prefs

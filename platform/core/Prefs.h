#pragma once
// Stored settings: a persistent key-value store of integers, floats and texts on SQLite.
// One row per key in table "prefs" (key, value); every change is its own committed transaction in WAL
// mode, so a crash never loses or tears a value that a setter already returned from. All values are read
// into memory when the store opens; getters answer from there.
//
// What the store does with a settings file it cannot simply use, saying so in one error line each:
// - not a database, or damaged (SQLite reports it or the integrity check fails): the file is moved aside
//   (renamed with the suffix ".corrupt-<unix time>", naming both paths) and play starts with empty settings;
// - held by another program at start for longer than a few seconds: Open refuses it, saying so, and the
//   game stops rather than play on progress it could not keep or show;
// - in a data folder that cannot be written, or refused for writing for another reason: the values are
//   read without writing when they can be, and the session plays on with changes kept in memory only
//   (`Saving()` is false). A write-ahead log that cannot be read there (no shared-memory file beside it,
//   and none can be made) holds changes the main file lacks: Open refuses rather than show older progress.
//   A lock found in the middle of a session ends saving the same way, keeping what was written before;
// - rows of an unexpected shape (a key that is not a text, a NULL or blob value) are skipped, and an
//   integer beyond 32 bits or a float beyond a float's range reads as absent; the file keeps them all
//   until the game writes the key again.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Prefs {
// How long the start waits for another program to let go of the settings file.
constexpr int StartLockWaitMs = 5000;

// Opens (creating) the store at path; closes the one open before. Default: <data folder>/settings.db.
// A new file is made whole under a temporary name and then moved into place, so that no kill ever leaves
// a settings file without its table. False, with the reason in `error`, when the game must not play on
// this file (see above); the store then holds nothing and saves nothing.
bool Open(const std::string& path, std::string* error = nullptr, int lockWaitMs = StartLockWaitMs);
// Opens the default store if none is open yet.
void EnsureOpen();
void Close();
std::string Path();
// Where a file that could not be opened was moved to by the last Open (empty when none was).
std::string LastMovedAside();
// Whether changes reach the settings file; false while they are kept for this session only.
bool Saving();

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

// Groups every change made while it lives into one commit, so that a kill leaves all of them or none
// (a purchase's money and item, a level's award and the note of the level it belongs to). Getters see
// each change at once; a scope inside another joins the outer one.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
};
}  // namespace Prefs

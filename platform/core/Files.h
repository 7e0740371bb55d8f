#pragma once
// Files: the application's persistent data folder and whole-file reads and writes.
// Writes that replace a file go through a temporary file in the same folder and a rename, so a crash
// leaves either the old or the new content, never a torn file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_RWops;

namespace Files {
// The folder SetDataFolder chose (--data-dir), else $XDG_DATA_HOME/dyehouse, else the system's folder
// for the app's own files (SDL's pref path: ~/.local/share/dyehouse on Linux, the app's internal storage
// on Android). Empty when there is none (no HOME on Linux): callers refuse to start rather than write
// into whatever the working directory is.
std::string DataFolder();
void SetDataFolder(const std::string& path);
// Root of the game's read-only assets: $DYEHOUSE_ASSETS, else "assets" beside the executable (or one or
// two folders up), else the installed share/dyehouse/assets; developers' builds also fall back on the
// source tree. On Android the root is the APK's assets, which SDL reads by relative path: it is empty.
std::string AssetsFolder();
// Where to read an asset from, given its path relative to the assets root ("shaders/fluid.glsl").
// Every read of a packaged asset goes through this and the readers below (SDL_RWops underneath), so
// the same code reads a file on desktop and an entry of the APK on the phone.
std::string AssetPath(const std::string& relative);
// Opens a file (or an asset at its AssetPath) for reading; null when it cannot. The caller owns it.
SDL_RWops* OpenRead(const std::string& path);
std::string Combine(const std::string& a, const std::string& b);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateFolder(const std::string& path);
// Deletes a file; true when it is gone afterwards.
bool Delete(const std::string& path);
bool Rename(const std::string& from, const std::string& to);

// Whole-file reads through OpenRead; nothing for a missing file, a folder or a read error.
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
// Reads a regular file of at most `maxBytes`; nothing, with the reason, for anything else (a FIFO, a
// device, a folder, a file past the limit). Never waits for a writer of a FIFO.
std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, size_t maxBytes,
                                                    std::string* why = nullptr);
// The path made absolute against the working folder, without "." and ".." steps.
std::string Absolute(const std::string& path);
// Whether `path` names something inside `folder`, links followed in both; false when either is missing.
bool IsInside(const std::string& path, const std::string& folder);
std::optional<std::string> ReadText(const std::string& path);
// Atomic replacement; false (and the old file untouched) when it could not be written.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// The same without waiting for the disk: for a file that checks itself when read (a cache entry), where a
// power cut may tear it but never half-replace it.
bool WriteBytesUnsynced(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteText(const std::string& path, const std::string& text);
// Appends one line (used for the JSON Lines logs).
bool AppendLine(const std::string& path, const std::string& line);
std::vector<std::string> ListFiles(const std::string& folder);
// A free name beside `path` for keeping a file that could not be read: "<path>.corrupt-<unix time>",
// with "-2", "-3", ... when one from the same second is already there. Broken saves are moved or copied
// there, never overwritten in place.
std::string AsideName(const std::string& path);
}  // namespace Files

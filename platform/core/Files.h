#pragma once
// Files: the application's persistent data folder and whole-file reads and writes.
// Writes that replace a file go through a temporary file in the same folder and a rename, so a crash
// leaves either the old or the new content, never a torn file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Files {
// $XDG_DATA_HOME/dyehouse, else ~/.local/share/dyehouse, unless SetDataFolder chose another (--data-dir).
std::string DataFolder();
void SetDataFolder(const std::string& path);
// Folder of the game's read-only assets: $DYEHOUSE_ASSETS, else "assets" beside the executable or
// its parent folders, else the source tree's assets folder.
std::string AssetsFolder();
std::string AssetPath(const std::string& relative);
std::string Combine(const std::string& a, const std::string& b);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateFolder(const std::string& path);
// Deletes a file; true when it is gone afterwards.
bool Delete(const std::string& path);
bool Rename(const std::string& from, const std::string& to);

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
bool WriteText(const std::string& path, const std::string& text);
// Appends one line (used for the JSON Lines logs).
bool AppendLine(const std::string& path, const std::string& line);
std::vector<std::string> ListFiles(const std::string& folder);
// A free name beside `path` for keeping a file that could not be read: "<path>.corrupt-<unix time>",
// with "-2", "-3", ... when one from the same second is already there. Broken saves are moved or copied
// there, never overwritten in place.
std::string AsideName(const std::string& path);
}  // namespace Files

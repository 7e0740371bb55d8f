#pragma once
// The record of how each finished shirt was dyed (for its time-lapse), one file per album entry beside the
// album's pictures: "timelapse/<level identifier>.json" in the data folder. The album's index does not
// name these files, so its format is unchanged; an entry without one simply has no time-lapse.
#include <optional>
#include <string>

namespace TimelapseStore {
constexpr const char* Folder = "timelapse";
// The largest record read back: a long level's record is a few hundred kilobytes.
constexpr size_t MaxFileBytes = size_t{32} << 20;

std::string PathFor(const std::string& uid);
// Replaces the entry's record; false (and the old file kept) when it could not be written.
bool Save(const std::string& uid, const std::string& json);
// The entry's record, or nothing with the reason (no record, not a regular file, too large).
std::optional<std::string> Load(const std::string& uid, std::string* why = nullptr);
}  // namespace TimelapseStore

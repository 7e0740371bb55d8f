#pragma once
// The record of how each finished shirt was dyed (for its time-lapse), one file per album entry beside the
// album's pictures: "timelapse/<level identifier>.json" in the data folder. The album's index does not
// name these files, so its format is unchanged; an entry without one simply has no time-lapse.
//
// A file is the dye's record (FluidRecording's JSON) with the cloth's beside it as "cloth"
// (ClothRecording's JSON). Files kept before the cloth was recorded have no "cloth": they still play
// their pours, on a shirt already folded.
#include "shirt/dye/FluidRecording.h"
#include "shirt/model/ClothRecording.h"

#include <optional>
#include <string>

struct TimelapseRecord {
    ClothRecording Cloth;
    FluidRecording Dye;

    std::string ToJson() const;
    // Nothing, with the reason, for text that is no record or holds a bad value.
    static std::optional<TimelapseRecord> FromJson(const std::string& text, std::string* error);
};

namespace TimelapseStore {
constexpr const char* Folder = "timelapse";
// The largest record read back: a long level's record is a few hundred kilobytes.
constexpr size_t MaxFileBytes = size_t{32} << 20;

std::string PathFor(const std::string& uid);
// Replaces the entry's record; false (and the old file kept) when it could not be written.
bool Save(const std::string& uid, const std::string& json);
// The entry's record, or nothing with the reason (no record, not a regular file, too large).
std::optional<std::string> Load(const std::string& uid, std::string* why = nullptr);
// The same read as a record: nothing, with the reason, also when the file holds no readable record.
std::optional<TimelapseRecord> LoadRecord(const std::string& uid, std::string* why = nullptr);
}  // namespace TimelapseStore

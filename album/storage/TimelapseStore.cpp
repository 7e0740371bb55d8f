/*
 * Turns the record of a dyeing into compact JSON text and back, and keeps that text in one file
 * per identifier. Save and Load move plain text; LoadRecord puts the parse on top of Load.
 * Failures come back as false or an empty optional.
 */
#include "album/storage/TimelapseStore.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/JsonChecked.h"

#include <cctype>

std::string TimelapseRecord::ToJson() const {
    // The dye's own object is the root and the cloth joins it as one more key, so the dye must not
    // use "cloth" itself.
    Json root = Dye.ToJsonValue();
    root["cloth"] = Cloth.ToJson();
    return JsonUtil::Compact(root);
}

std::optional<TimelapseRecord> TimelapseRecord::FromJson(const std::string& text, std::string* error) {
    std::optional<TimelapseRecord> r;
    const bool read = JsonChecked::Read(text, error, [&](const Json& root) {
        r = TimelapseRecord{{}, FluidRecording::FromJsonValue(root)};
        if (root.contains("cloth")) r->Cloth = ClothRecording::FromJson(root["cloth"]);
    });
    // r is filled before the cloth is parsed and may hold half a record when that fails, so the
    // flag decides, not r.
    return read ? r : std::nullopt;
}

namespace TimelapseStore {
namespace {
// The identifier as a file name: the album's identifiers are "Level_<n>" and "Level_<n>_VIP"; anything
// else is kept to letters, digits, '-' and '_' so that no identifier can name a path elsewhere.
std::string FileName(const std::string& uid) {
    std::string name;
    // The cast matters: isalnum is undefined for a negative char. "Level_3/x" becomes
    // "Level_3_x.json".
    for (char c : uid) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return (name.empty() ? std::string("_") : name) + ".json";
}
}  // namespace

std::string PathFor(const std::string& uid) {
    return Files::Combine(Files::Combine(Files::DataFolder(), Folder), FileName(uid));
}

bool Save(const std::string& uid, const std::string& json) {
    const std::string folder = Files::Combine(Files::DataFolder(), Folder);
    return Files::CreateFolder(folder) && Files::WriteText(PathFor(uid), json);
}

std::optional<std::string> Load(const std::string& uid, std::string* why) {
    const std::string path = PathFor(uid);
    // Asked first, so that an entry without a record gets its own message instead of a read error.
    if (!Files::Exists(path)) {
        if (why) *why = "no time-lapse was recorded for " + uid;
        return std::nullopt;
    }
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadRegularFile(path, MaxFileBytes, why);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<TimelapseRecord> LoadRecord(const std::string& uid, std::string* why) {
    const std::optional<std::string> json = Load(uid, why);
    if (!json) return std::nullopt;
    std::string problem;
    std::optional<TimelapseRecord> record = TimelapseRecord::FromJson(*json, &problem);
    // Only a failed parse is worded here; when Load failed, its reason in why stands.
    if (!record && why) *why = "the time-lapse of " + uid + " cannot be read: " + problem;
    return record;
}
}  // namespace TimelapseStore

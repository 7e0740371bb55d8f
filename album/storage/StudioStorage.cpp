/*
 * Opens the studio's shelf on waking, names the next shirt by scanning Levels, and hands a
 * finished one to the shelf's common SaveEntry. NextUid reserves nothing: asked twice with no save
 * between, it gives the same name.
 */
#include "album/storage/StudioStorage.h"

#include <algorithm>
#include <charconv>
#include <string_view>

void StudioStorage::Awake() {
    SingletonBehaviour::Awake();
    Open();
}

std::string StudioStorage::NextUid() const {
    const std::string_view prefix(UidPrefix);
    // With "Studio_2" and "Studio_10" stored the answer is "Studio_11": gaps are not refilled. An
    // empty shelf gives "Studio_1".
    long long highest = 0;
    for (const auto& level : Levels) {
        const std::string& uid = level->UID;
        if (uid.compare(0, prefix.size(), prefix) != 0) continue;
        long long n = 0;
        const char* begin = uid.data() + prefix.size();
        const char* end = uid.data() + uid.size();
        auto [ptr, ec] = std::from_chars(begin, end, n);
        // The whole rest must be a number that fits, so "Studio_7b" does not count.
        if (ec == std::errc() && ptr == end) highest = std::max(highest, n);
    }
    return std::string(prefix) + std::to_string(highest + 1);
}

std::shared_ptr<StoredLevel> StudioStorage::SaveShirt(const std::string& uid, const std::string& outfitUID,
                                                      const std::string& tieUID, const Texture2D& painted,
                                                      const Texture2D& thumbnail) {
    return SaveEntry(uid, outfitUID, tieUID, painted, thumbnail, nullptr, 0, false);
}

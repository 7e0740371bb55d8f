/*
 * Turns an album entry into the text pairs of the index and back. FromSaveData checks the pairs
 * through the helpers here and throws on the first problem, which lets ShirtShelf skip just that
 * entry; GetSaveData writes the forms that those helpers accept. Pictures are carried as paths
 * only, so neither direction loads one.
 */
#include "album/storage/StoredLevel.h"

#include "album/storage/CompletedLevelStorage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

// Each picture also gets the name of its own folder, where StoredTexture looks for the file when
// the stored path no longer leads to it.
StoredLevel::StoredLevel(std::string uid, std::string outfitUID, std::string tieUID, std::string paintedPath,
                         std::string thumbnailPath, std::string selfiePath, int likes, bool vip)
    : UID(std::move(uid)),
      OutfitUID(std::move(outfitUID)),
      TieUID(std::move(tieUID)),
      PaintedTexture(std::move(paintedPath), CompletedLevelStorage::PaintedKey),
      ThumbnailTexture(std::move(thumbnailPath), CompletedLevelStorage::ThumbsnailKey),
      SelfieTexture(std::move(selfiePath), CompletedLevelStorage::SelfieKey),
      Likes(likes),
      Vip(vip) {}

namespace {
// The result refers into `data`, so it is valid only as long as the map is.
const std::string& Required(const std::map<std::string, std::string>& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) throw std::invalid_argument(std::string("missing \"") + key + "\"");
    return it->second;
}

int ParseLikes(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" gives 12, but "12x" stops at the x and is refused, as
    // are a leading space and a number too large for int. A minus sign is accepted.
    if (text.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument("\"likes\" is not a whole number: " + text.substr(0, 40));
    return value;
}

// Case is ignored, so the "True" that GetSaveData writes and a plain "true" both pass, while "1"
// throws.
bool ParseBool(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("\"vip\" is neither True nor False: " + text.substr(0, 40));
}
}  // namespace

std::shared_ptr<StoredLevel> StoredLevel::FromSaveData(const std::map<std::string, std::string>& data) {
    auto uid = data.find(UIDKey);
    // Arguments are evaluated in no fixed order, so when several members are bad, which one the
    // exception names is not settled.
    return std::make_shared<StoredLevel>(uid == data.end() ? std::string() : uid->second,
                                         Required(data, OutfitKey), Required(data, TieKey),
                                         Required(data, PaintedKey), Required(data, ThumbnailKey),
                                         Required(data, SelfieKey), ParseLikes(Required(data, LikesKey)),
                                         ParseBool(Required(data, VipKey)));
}

StoredLevel::SaveData StoredLevel::GetSaveData() const {
    return {{UIDKey, UID},
            {OutfitKey, OutfitUID},
            {TieKey, TieUID},
            {PaintedKey, PaintedTexture.Path},
            {ThumbnailKey, ThumbnailTexture.Path},
            {SelfieKey, SelfieTexture.Path},
            {LikesKey, std::to_string(Likes)},
            {VipKey, Vip ? "True" : "False"}};
}

// The paths stay, so a later load can read the pictures again.
void StoredLevel::Unload() {
    SelfieTexture.Unload();
    ThumbnailTexture.Unload();
    PaintedTexture.Unload();
}

#pragma once
// One album entry: a finished shirt's level identifier, outfit, tie, three pictures, likes and VIP flag.
#include "album/storage/StoredTexture.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class StoredLevel {
public:
    static constexpr const char* UIDKey = "uid";
    static constexpr const char* OutfitKey = "outfit";
    static constexpr const char* TieKey = "tie";
    static constexpr const char* PaintedKey = "painted";
    static constexpr const char* ThumbnailKey = "thumbnail";
    static constexpr const char* SelfieKey = "selfie";
    static constexpr const char* LikesKey = "likes";
    static constexpr const char* VipKey = "vip";

    // The index's members in the order they are written.
    using SaveData = std::vector<std::pair<std::string, std::string>>;

    StoredLevel(std::string uid, std::string outfitUID, std::string tieUID, std::string paintedPath,
                std::string thumbnailPath, std::string selfiePath, int likes, bool vip);
    // From one object of the index; throws std::invalid_argument naming a missing key or a bad value.
    // "uid" may be missing (the entry then has an empty identifier).
    static std::shared_ptr<StoredLevel> FromSaveData(const std::map<std::string, std::string>& data);

    std::string UID;
    std::string OutfitUID;
    std::string TieUID;
    StoredTexture PaintedTexture;
    StoredTexture ThumbnailTexture;
    StoredTexture SelfieTexture;
    int Likes = 0;
    bool Vip = false;

    SaveData GetSaveData() const;
    // Unloads the selfie, the thumbnail and the painted picture.
    void Unload();
};

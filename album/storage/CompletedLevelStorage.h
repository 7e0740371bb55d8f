#pragma once
// The album on the device: every finished shirt as an entry of "completed.json" in the data folder, with
// its three pictures as JPEG files in "painted", "thumbsnail" and "selfie". Entries are kept in memory,
// newest first; the index is rewritten in full (atomically) after every save.
#include "album/storage/StoredLevel.h"
#include "common/SingletonBehaviour.h"

#include <memory>
#include <string>
#include <vector>

class Texture2D;

class CompletedLevelStorage : public SingletonBehaviour<CompletedLevelStorage> {
public:
    static constexpr const char* LevelsKey = "completed.json";
    static constexpr const char* PaintedKey = "painted";
    static constexpr const char* ThumbsnailKey = "thumbsnail";
    static constexpr const char* SelfieKey = "selfie";

    std::vector<std::shared_ptr<StoredLevel>> Levels;

    std::string LevelsPath;
    std::string PaintedPath;
    std::string ThumbsnailPath;
    std::string SelfiePath;

    void Awake() override;

    // Writes the three pictures (JPEG, quality 75) named after uid, then puts the entry in place of the
    // one with the same identifier, or in front, and rewrites the index.
    std::shared_ptr<StoredLevel> SaveNewLevel(const std::string& uid, const std::string& outfitUID,
                                              const std::string& tieUID, const Texture2D& painted,
                                              const Texture2D& thumbsnail, const Texture2D& selfie, int likes,
                                              bool vip);
    // Deletes the index file (the list in memory and the pictures stay). A development aid.
    void ClearCollection();

private:
    void ReadIndex();
    void WriteIndex() const;
    void WritePicture(const Texture2D& texture, const std::string& path) const;
};

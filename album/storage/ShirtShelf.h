#pragma once
// A shelf of finished shirts on the device: one index file in the data folder that lists its entries
// (each a StoredLevel) and their three pictures as JPEG files in "painted", "thumbsnail" and "selfie".
// Entries are kept in memory, newest first; the index is rewritten in full (atomically) after every
// save. The album (CompletedLevelStorage) and the free studio (StudioStorage) are each one such shelf
// with an index of its own; their pictures share the folders, named after the entries' identifiers.
#include "album/storage/StoredLevel.h"

#include <memory>
#include <string>
#include <vector>

class Texture2D;

class ShirtShelf {
public:
    std::vector<std::shared_ptr<StoredLevel>> Levels;

    std::string LevelsPath;
    std::string PaintedPath;
    std::string ThumbsnailPath;
    std::string SelfiePath;

    // Writes the three pictures (JPEG, quality 75) named after uid, then puts the entry in place of the
    // one with the same identifier, or in front, and rewrites the index.
    std::shared_ptr<StoredLevel> SaveNewLevel(const std::string& uid, const std::string& outfitUID,
                                              const std::string& tieUID, const Texture2D& painted,
                                              const Texture2D& thumbsnail, const Texture2D& selfie, int likes,
                                              bool vip);
    // Deletes the index file (the list in memory and the pictures stay). A development aid.
    void ClearCollection();

protected:
    // `indexKey` names the index file in the data folder; `what` names the shelf in messages ("album").
    ShirtShelf(std::string indexKey, std::string what);
    ~ShirtShelf() = default;
    // Finds the folders (making them when missing) and reads the index.
    void Open();
    // SaveNewLevel, where an entry without a selfie has none (its "selfie" is empty).
    std::shared_ptr<StoredLevel> SaveEntry(const std::string& uid, const std::string& outfitUID,
                                           const std::string& tieUID, const Texture2D& painted,
                                           const Texture2D& thumbsnail, const Texture2D* selfie, int likes, bool vip);

private:
    std::string Named() const;  // "Album" for messages that open with it
    void ReadIndex();
    void WriteIndex() const;
    void WritePicture(const Texture2D& texture, const std::string& path) const;
    std::string indexKey_;
    std::string what_;
};

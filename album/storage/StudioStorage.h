#pragma once
// The free studio's shirts on the device: each an entry of "studio.json" in the data folder, beside the
// album's index, with its dye and its shot on the table in the album's picture folders (a ShirtShelf).
// Entries are named "Studio_<n>", counted on from the highest stored; they carry no likes, no VIP mark
// and no selfie. A broken studio index is moved aside like the album's, and the album is never touched.
#include "album/storage/ShirtShelf.h"
#include "common/SingletonBehaviour.h"

class StudioStorage : public SingletonBehaviour<StudioStorage>, public ShirtShelf {
public:
    static constexpr const char* IndexKey = "studio.json";
    static constexpr const char* UidPrefix = "Studio_";

    StudioStorage() : ShirtShelf(IndexKey, "studio") {}
    void Awake() override;

    // The identifier the next studio shirt is stored under.
    std::string NextUid() const;
    std::shared_ptr<StoredLevel> SaveShirt(const std::string& uid, const std::string& outfitUID,
                                           const std::string& tieUID, const Texture2D& painted,
                                           const Texture2D& thumbnail);
};

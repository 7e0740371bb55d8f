#pragma once
// The album on the device: every finished shirt as an entry of "completed.json" in the data folder, with
// its three pictures as JPEG files in "painted", "thumbsnail" and "selfie" (a ShirtShelf).
#include "album/storage/ShirtShelf.h"
#include "common/SingletonBehaviour.h"

class CompletedLevelStorage : public SingletonBehaviour<CompletedLevelStorage>, public ShirtShelf {
public:
    static constexpr const char* LevelsKey = "completed.json";
    static constexpr const char* PaintedKey = "painted";
    static constexpr const char* ThumbsnailKey = "thumbsnail";
    static constexpr const char* SelfieKey = "selfie";

    CompletedLevelStorage() : ShirtShelf(LevelsKey, "album") {}
    void Awake() override;
};

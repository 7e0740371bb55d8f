#pragma once
// The player's record on the album screen: her album's likes, the shirts she has dyed, the days she has
// played and her three favourite colours as swatches with their names, worked out again each time the
// album opens (PlayerRecord). The favourites come from every shirt's time-lapse record, read and counted
// on a worker: the figures show at once, the swatches a moment later.
#include "album/storage/PlayerRecord.h"
#include "platform/core/Background.h"
#include "platform/core/Scene.h"

#include <memory>
#include <vector>

class LevelSeries;
class UiImage;
class UiText;

class PlayerRecordPanel : public Behaviour {
public:
    // Configuration.
    const ::LevelSeries* LevelSeries = nullptr;  // for the days played (none: none counted)
    std::vector<RecordDye> Dyes;
    UiText* LikesText = nullptr;
    UiText* ShirtsText = nullptr;
    UiText* DaysText = nullptr;
    // One swatch per favourite: its colour spot, its name, and the object that holds both.
    struct Swatch {
        GameObject* Holder = nullptr;
        UiImage* Spot = nullptr;
        UiText* Name = nullptr;
    };
    std::vector<Swatch> Swatches;
    GameObject* NoFavourites = nullptr;  // shown while no dye has been counted

    // Run-time state.
    PlayerRecord Record;

    // The days in which she finished a level: the displayed day of the last level she completed.
    static int DaysPlayed(const ::LevelSeries* series, int lastCompletedLevelIndex);
    // Works the record out from the album, the studio and the stored progress, and shows it.
    void Refresh();
    // Shows the favourites once the worker has counted them.
    void Update() override;
    // Whether the favourites are still being counted.
    bool Counting() const { return counting_ != nullptr; }

private:
    void ShowFavourites();
    std::shared_ptr<BackgroundTask<std::vector<PlayerRecord::Favourite>>> counting_;
};

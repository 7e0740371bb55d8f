/*
 * Turns the position of the level being played into reward amounts and box items, by passing
 * indices to the settings. The controller, settings and series pointers must be set before any
 * call, as none is checked.
 */
#include "inventory/progress/Economy.h"

#include "catalogue/LevelDay.h"

int Economy::CurrentIndex() const {
    return LevelController->GetCurrentGlobalLevelIndex();
}

int Economy::GetLevelReward() const {
    return Settings->GetLevelReward(CurrentIndex());
}

int Economy::GetDayReward() const {
    std::vector<int> indices;
    for (const Level* level : LevelController->GetCurrentDay()->Levels)
        indices.push_back(LevelSeries->GetGlobalLevelIndex(level));
    return Settings->GetDayReward(indices);
}

// Counts the VIP levels before the current one, giving a zero-based VIP number: with VIPs after
// levels 2 and 5, playing level 5 gives 1.
int Economy::GetVipReward() const {
    const auto& levels = LevelSeries->GetLevels();
    int current = CurrentIndex();
    int vipIndex = 0;
    for (int i = 0; i < current && i < static_cast<int>(levels.size()); ++i)
        if (levels[i]->VipClientAfterLevel) ++vipIndex;
    return Settings->GetVipReward(vipIndex);
}

const IDisplayableInventoryItem* Economy::GetNextBoxReward() const {
    return Settings->GetNextBoxReward(LevelSeries->GetLevels(), CurrentIndex());
}

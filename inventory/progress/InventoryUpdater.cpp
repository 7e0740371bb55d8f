/*
 * Unlocks the reward item of each level that comes before the next one to play.
 */
#include "inventory/progress/InventoryUpdater.h"

#include <algorithm>
#include <vector>

#include "catalogue/LevelSeries.h"
#include "inventory/progress/Inventory.h"

void InventoryUpdater::Start() {
    Inventory* inventory = Inventory::Instance();
    if (!inventory || !LevelSeries) return;
    const auto& levels = LevelSeries->GetLevels();
    const int next = LevelSeries->GetGlobalNextLevelIndex(Inventory::ReadLastCompletedLevelLevelIndex());
    // The smaller bound keeps the index inside the level list. A reward already owned keeps its
    // place, though OnItemUnlocked is raised for it again.
    for (int i = 0; i < std::min(next, static_cast<int>(levels.size())); ++i)
        if (const IDisplayableInventoryItem* reward = levels[static_cast<size_t>(i)]->LevelReward)
            inventory->Unlock(std::vector<const IDisplayableInventoryItem*>{reward});
}

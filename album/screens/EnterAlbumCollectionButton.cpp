/*
 * Turns the viewed state of level rewards into an animator flag, worked out in full on each call
 * of Evaluate. The base class's change hook leads there, so this class keeps no tokens and no
 * cached result.
 */
#include "album/screens/EnterAlbumCollectionButton.h"

#include "catalogue/LevelSeries.h"
#include "inventory/progress/Inventory.h"
#include "platform/animation/Animator.h"

#include <algorithm>

bool EnterAlbumCollectionButton::HasUnviewedReward() const {
    Inventory* inventory = Inventory::Instance();
    if (!inventory || !LevelSeries) return false;
    const auto& levels = LevelSeries->GetLevels();
    const int next = LevelSeries->GetGlobalNextLevelIndex(Inventory::ReadLastCompletedLevelLevelIndex());
    // Keeps the loop inside the list: a next index of 7 with 5 levels scans 0 to 4.
    const int played = std::min(next, static_cast<int>(levels.size()));
    for (int i = 0; i < played; ++i)
        if (const auto* reward = levels[static_cast<size_t>(i)]->LevelReward; reward && !inventory->IsViewed(reward))
            return true;
    return false;
}

void EnterAlbumCollectionButton::Evaluate() {
    if (ItemsAvailableAnimator) ItemsAvailableAnimator->SetBool("Active", HasUnviewedReward());
}

/*
 * Keeps an animator flag in step with the inventory. Unlocks, views and level completions all lead
 * to Evaluate, which works the answer out afresh by scanning the rewards of the levels played. No
 * result is cached, so a repeated event does no harm. Start subscribes and stores three tokens,
 * and OnDestroy needs those same tokens to unsubscribe.
 */
#include "album/EnterAlbumCollectionButton.h"

#include "catalogue/LevelSeries.h"
#include "inventory/Inventory.h"
#include "platform/animation/Animator.h"

#include <algorithm>

void EnterAlbumCollectionButton::Start() {
    if (Inventory* inventory = Inventory::Instance()) {
        unlocked_ = inventory->OnItemUnlocked.AddListener([this](const std::string&) { Evaluate(); });
        viewed_ = inventory->OnItemViewed.AddListener([this](const std::string&) { Evaluate(); });
        completed_ = inventory->OnLevelCompleted.AddListener([this](int) { Evaluate(); });
    }
    Evaluate();
}

void EnterAlbumCollectionButton::OnEnable() {
    if (Inventory::Instance()) Evaluate();
}

void EnterAlbumCollectionButton::OnDestroy() {
    if (Inventory* inventory = Inventory::Instance()) {
        inventory->OnItemUnlocked.RemoveListener(unlocked_);
        inventory->OnItemViewed.RemoveListener(viewed_);
        inventory->OnLevelCompleted.RemoveListener(completed_);
    }
}

bool EnterAlbumCollectionButton::HasUnviewedReward() const {
    Inventory* inventory = Inventory::Instance();
    if (!inventory || !LevelSeries) return false;
    const auto& levels = LevelSeries->GetLevels();
    const int next = LevelSeries->GetGlobalNextLevelIndex(Inventory::ReadLastCompletedLevelLevelIndex());
    // Cut to the list's size so the loop cannot index past the end: with 10 levels and a next
    // index of 12, it scans 0 to 9. A next index of 0 scans nothing and gives false.
    const int played = std::min(next, static_cast<int>(levels.size()));
    for (int i = 0; i < played; ++i)
        if (const auto* reward = levels[static_cast<size_t>(i)]->LevelReward; reward && !inventory->IsViewed(reward))
            return true;
    return false;
}

void EnterAlbumCollectionButton::Evaluate() {
    if (ItemsAvailableAnimator) ItemsAvailableAnimator->SetBool("Active", HasUnviewedReward());
}

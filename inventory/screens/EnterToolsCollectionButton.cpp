/*
 * Walks the levels before the player's next one, counts the tool boxes among them and asks the
 * economy for each box's reward, stopping at the first one not viewed. The badge is off when there
 * is none or when the wiring is incomplete.
 */
#include "inventory/screens/EnterToolsCollectionButton.h"

#include <algorithm>

#include "catalogue/LevelSeries.h"
#include "inventory/progress/Economy.h"
#include "inventory/progress/Inventory.h"
#include "platform/animation/Animator.h"

const IDisplayableInventoryItem* EnterToolsCollectionButton::FirstUnviewedTool() const {
    Inventory* inventory = Inventory::Instance();
    Economy* economy = Economy::Instance();
    if (!inventory || !economy || !economy->Settings || !LevelSeries) return nullptr;
    const auto& levels = LevelSeries->GetLevels();
    const int next = LevelSeries->GetGlobalNextLevelIndex(Inventory::ReadLastCompletedLevelLevelIndex());
    const int played = std::min(next, static_cast<int>(levels.size()));
    // Numbers the boxes, not the levels: with boxes after level indexes 2 and 5, a next index of 6
    // checks rewards 0 and 1, while 4 checks only reward 0.
    int boxes = 0;
    for (int i = 0; i < played; ++i) {
        if (!levels[static_cast<size_t>(i)]->ToolBoxAfterLevel) continue;
        const IDisplayableInventoryItem* reward = economy->GetBoxRewardForIndex(boxes++);
        if (reward && !inventory->IsViewed(reward)) return reward;
    }
    return nullptr;
}

void EnterToolsCollectionButton::ReEvaluateUpgradeIcon() {
    if (ItemsAvailableAnimator) ItemsAvailableAnimator->SetBool("Active", HasUnviewedTool());
}

/*
 * Funnels three of the inventory's events into the single OnInventoryChanged() hook, keeping the
 * listener tokens so that the same subscriptions can be removed on destruction.
 */
#include "inventory/progress/InventoryListener.h"

#include "inventory/progress/Inventory.h"

void InventoryListener::Start() {
    if (Inventory* inventory = Inventory::Instance()) {
        unlocked_ = inventory->OnItemUnlocked.AddListener([this](const std::string&) { OnInventoryChanged(); });
        viewed_ = inventory->OnItemViewed.AddListener([this](const std::string&) { OnInventoryChanged(); });
        completed_ = inventory->OnLevelCompleted.AddListener([this](int) { OnInventoryChanged(); });
    }
    // Runs even when there is no inventory, so an override can meet a null Inventory::Instance()
    // here.
    OnInventoryChanged();
}

void InventoryListener::OnEnable() {
    if (Inventory::Instance()) OnInventoryChanged();
}

void InventoryListener::OnDestroy() {
    if (Inventory* inventory = Inventory::Instance()) {
        inventory->OnItemUnlocked.RemoveListener(unlocked_);
        inventory->OnItemViewed.RemoveListener(viewed_);
        inventory->OnLevelCompleted.RemoveListener(completed_);
    }
}

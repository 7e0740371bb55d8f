#pragma once
// The badge on the button that opens the collections: on while a tool box already earned holds a tool
// the player has not looked at yet.
#include "catalogue/IDisplayableInventoryItem.h"
#include "inventory/progress/InventoryListener.h"

class Animator;
class LevelSeries;

class EnterToolsCollectionButton : public InventoryListener {
public:
    Animator* ItemsAvailableAnimator = nullptr;  // bool "Active"
    const ::LevelSeries* LevelSeries = nullptr;

    void ReEvaluateUpgradeIcon();
    // What ReEvaluateUpgradeIcon sets "Active" to.
    bool HasUnviewedTool() const { return FirstUnviewedTool() != nullptr; }
    // The first tool of an earned box that the player has not seen, or none.
    const IDisplayableInventoryItem* FirstUnviewedTool() const;

protected:
    void OnInventoryChanged() override { ReEvaluateUpgradeIcon(); }
};

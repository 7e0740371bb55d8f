#pragma once
// The badge on the button that opens the album: on while a level already played unlocked an item that
// the player has not looked at yet.
#include "inventory/progress/InventoryListener.h"

class Animator;
class LevelSeries;

class EnterAlbumCollectionButton : public InventoryListener {
public:
    Animator* ItemsAvailableAnimator = nullptr;  // bool "Active"
    const ::LevelSeries* LevelSeries = nullptr;

    void Evaluate();
    // What Evaluate sets "Active" to.
    bool HasUnviewedReward() const;

protected:
    void OnInventoryChanged() override { Evaluate(); }
};

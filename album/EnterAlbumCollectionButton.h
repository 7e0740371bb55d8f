#pragma once
// The badge on the button that opens the album: on while a level already played unlocked an item that
// the player has not looked at yet.
#include "platform/core/Scene.h"

class Animator;
class LevelSeries;

class EnterAlbumCollectionButton : public Behaviour {
public:
    Animator* ItemsAvailableAnimator = nullptr;  // bool "Active"
    const ::LevelSeries* LevelSeries = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Evaluate();
    // What Evaluate sets "Active" to.
    bool HasUnviewedReward() const;

private:
    int unlocked_ = -1, viewed_ = -1, completed_ = -1;
};

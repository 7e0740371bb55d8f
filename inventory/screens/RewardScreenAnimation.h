#pragma once
// The celebratory canvas of a reward screen: shown with its animation ("PlayReward"), a sound and a
// haptic; hidden again by whoever showed it. The canvas is off until shown.
#include "platform/core/Scene.h"

class Animator;
class Canvas;
class HapticPlay;
class ISoundPlay;

class RewardScreenAnimation : public Behaviour {
public:
    static constexpr const char* PlayTrigger = "PlayReward";

    ::Canvas* ScreenCanvas = nullptr;
    ::Animator* Animator = nullptr;  // may be none
    ISoundPlay* Sound = nullptr;
    HapticPlay* Haptic = nullptr;

    // Run-time state.
    bool Showing = false;

    void Awake() override;
    // Ignored while showing.
    void Show();
    // Only while showing.
    void Hide();
};

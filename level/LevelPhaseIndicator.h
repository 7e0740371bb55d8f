#pragma once
// One step of the phase progress strip.
#include <functional>

#include "platform/Scene.h"

class LevelPhaseIndicator : public Behaviour {
public:
    // Scene wiring: the marker shown on the current step, and how the step's image takes the completed
    // sprite.
    GameObject* CurrentPhaseIndicatorImage = nullptr;
    std::function<void()> ShowCompletedSprite;

    bool IsCompleted = false;

    void Awake() override { HideCurrentPhaseIndicator(); }
    void SetCurrent();
    void SetCompleted();
    void HideCurrentPhaseIndicator();
    bool IsCurrent() const { return CurrentPhaseIndicatorImage && CurrentPhaseIndicatorImage->activeSelf(); }
};

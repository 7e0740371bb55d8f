#pragma once
// One step of the phase progress strip.
#include <memory>

#include "platform/core/Scene.h"

class UiImage;
struct Sprite;

class LevelPhaseIndicator : public Behaviour {
public:
    // Configuration: the step's image, the marker shown on the current step and the sprite the image
    // takes once the step is completed.
    UiImage* IndicatorBackgroundImage = nullptr;
    GameObject* CurrentPhaseIndicatorImage = nullptr;
    std::shared_ptr<Sprite> CompletedPhaseSprite;

    bool IsCompleted = false;

    void Awake() override { HideCurrentPhaseIndicator(); }
    void SetCurrent();
    void SetCompleted();
    void HideCurrentPhaseIndicator();
    bool IsCurrent() const { return CurrentPhaseIndicatorImage && CurrentPhaseIndicatorImage->activeSelf(); }
};

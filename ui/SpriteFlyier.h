#pragma once
// Flying coins: a burst of images scattered around this object's rectangle that fly together to a
// destination (the money display), with a continuous vibration while they fly. Each image is destroyed
// as it arrives.
#include "platform/core/Ease.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class Canvas;
class IContinuousHaptics;
class RectTransform;
class UiImage;

class SpriteFlyier : public Behaviour {
public:
    // Configuration.
    float FlyAnimationDuration = 0.8f;
    int NumberOfSpritesToGenerate = 10;
    int RadiusSizeInPixels = 120;
    ::Ease Ease = ::Ease::OutQuad;
    RectTransform* Destination = nullptr;
    ::Canvas* ParentCanvas = nullptr;  // none: the nearest canvas above, found on creation
    Template<UiImage> ImageTemplate;    // none: a coin of the money display's look
    IContinuousHaptics* Haptics = nullptr;  // the pulse of the flight; none: the haptics manager's

    void Awake() override;

    // Starts a flight with the default count and radius without waiting for it.
    void CreateAndFly();
    // The flight as a routine; count and radius below 0 take the defaults.
    Routine Fly(int count = -1, int radius = -1);

private:
    RectTransform* start_ = nullptr;
    RectTransform* canvasRect_ = nullptr;
};

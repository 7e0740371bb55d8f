#pragma once
// One authored haptic that gameplay code plays (a tap, a tied band, a reward).
#include "platform/core/Scene.h"
#include "platform/input/Haptics.h"

class HapticPlay : public Behaviour {
public:
    HapticType Haptic = HapticType::LightImpact;

    // Plays it through the haptics manager (nothing when there is none).
    void Play();
};

#pragma once
// The shared feel of the game's buttons: a scale punch, a haptic and a click sound.
#include "device/SoundData.h"
#include "platform/core/Math.h"
#include "platform/input/Haptics.h"

struct ThemedButtonData {
    Vec3 PunchStrength{0.12f, 0.12f, 0};
    float PunchDuration = 0.25f;
    int PunchVibrato = 6;
    float PunchElasticity = 0.6f;
    HapticType DefaultHapticType = HapticType::LightImpact;
    SoundData DefaultSound;  // may be empty
};

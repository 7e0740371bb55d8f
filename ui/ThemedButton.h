#pragma once
// Gives a button the game's tactile feedback on every tap: its scale punches (and returns exactly to
// where it was), a haptic plays and a click sounds. The button's own press look is turned off.
#include "device/SoundData.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/input/Haptics.h"

class Button;
struct ThemedButtonData;

class ThemedButton : public Behaviour {
public:
    const ::ThemedButtonData* ThemedButtonData = nullptr;
    bool OverrideHaptic = false;
    ::HapticType HapticType = ::HapticType::LightImpact;
    bool OverrideSound = false;
    ::SoundData SoundData;
    ::Button* Button = nullptr;

    void Awake() override;
    void Click();

private:
    Tween punch_;
    bool punching_ = false;
    Vec3 restScale_{1.0f};
};

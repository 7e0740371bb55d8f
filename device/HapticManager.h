#pragma once
// The one haptics manager: plays one-shot haptics through the device's vibration, remembers whether the
// player switched haptics off (stored "haptic") and makes the continuous pulse that accompanies drags
// (folding, pouring): while it runs, one pulse whenever more than ContinuousDelay milliseconds of game
// time have passed since the last.
#include <cstdint>
#include <string>
#include <vector>

#include "common/SingletonBehaviour.h"
#include "device/IContinuousHaptics.h"
#include "platform/input/Haptics.h"

// An authored vibration pattern: the iOS haptic pattern text and the Android timings (pause first,
// milliseconds) with a strength 0..255 per segment.
struct HapticWaveForm {
    std::string IosPattern;
    std::vector<int64_t> AndroidDurations;
    std::vector<int> AndroidAmplitudes;
};

class HapticManager : public SingletonBehaviour<HapticManager>, public IContinuousHaptics {
public:
    static constexpr const char* KeyHaptic = "haptic";

    // Configuration.
    HapticType ContinuousHapticType = HapticType::LightImpact;
    bool DefaultToRegularVibrate = false;

    // Run time.
    bool HapticEnabled = true;
    float ContinuousDelay = 0;  // milliseconds
    bool IsPlayingContinuous = false;
    float LastContinuousTimestamp = 0;  // game time, seconds

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool IsHapticEnabled() const { return HapticEnabled; }
    void SetHapticEnabled(bool enable);
    void Play(HapticType type);
    void PlayingContinuous(float delayMilliseconds) override;
    void StopContinuous() override;
    void PlayAdvance(const HapticWaveForm& waveForm);

    // The pulse a widget or phase drives: the one it was given (tests give their own), else the manager's.
    static IContinuousHaptics* Continuous(IContinuousHaptics* given) { return given ? given : Instance(); }
};

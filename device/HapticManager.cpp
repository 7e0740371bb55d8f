/*
 * Passes haptics on to the device layer and keeps the player's choice in Prefs, read in Awake and
 * written on each change. Starting a continuous pulse only sets a flag and a delay; Update does
 * the pulsing.
 */
#include "device/HapticManager.h"

#include "platform/core/Prefs.h"
#include "platform/core/Time.h"

void HapticManager::Awake() {
    SingletonBehaviour::Awake();
    Haptics::Initialize();
    // A player with no stored choice starts with haptics on.
    HapticEnabled = Prefs::GetInt(KeyHaptic, 1) == 1;
    Haptics::SetActive(HapticEnabled);
}

void HapticManager::OnDestroy() {
    // Only the manager in charge closes the device (a duplicate on its way out leaves it open).
    if (Instance() == this) Haptics::Release();
}

void HapticManager::SetHapticEnabled(bool enable) {
    HapticEnabled = enable;
    Prefs::SetInt(KeyHaptic, enable ? 1 : 0);
    Haptics::SetActive(HapticEnabled);
}

void HapticManager::Play(HapticType type) {
    Haptics::Play(type, DefaultToRegularVibrate);
}

void HapticManager::PlayingContinuous(float delayMilliseconds) {
    ContinuousDelay = delayMilliseconds;
    IsPlayingContinuous = true;
}

void HapticManager::StopContinuous() {
    IsPlayingContinuous = false;
}

void HapticManager::PlayAdvance(const HapticWaveForm& waveForm) {
    Haptics::PlayPattern(waveForm.AndroidDurations, waveForm.AndroidAmplitudes, false);
}

void HapticManager::Update() {
    if (!IsPlayingContinuous) return;
    float now = Time::time();
    // Seconds become milliseconds here. With a delay of 100 and the last pulse at 2.00 s, 2.05 s
    // gives 50 and waits, while 2.12 s gives 120 and pulses.
    if ((now - LastContinuousTimestamp) * 1000.0f > ContinuousDelay) {
        LastContinuousTimestamp = now;
        Haptics::Play(ContinuousHapticType, false);
    }
}

#pragma once
// The settings screen: switches for haptics, music and sound (their state lives in the three device
// services, which store it) and the privacy links. Hidden once it has read the switches.
#include "platform/core/Scene.h"

class AndroidBackButtonHandler;
class Canvas;
class HapticManager;
class Music;
class PrivacySettingsManager;
class Sound;
class ToggleButton;

class Settings : public Behaviour {
public:
    Canvas* SettingsCanvas = nullptr;
    ToggleButton* HapticButton = nullptr;
    ToggleButton* MusicButton = nullptr;
    ToggleButton* SoundButton = nullptr;
    ::AndroidBackButtonHandler* AndroidBackButtonHandler = nullptr;
    PrivacySettingsManager* PrivacyManager = nullptr;

    // Taken when first active.
    ::HapticManager* HapticManager = nullptr;
    ::Music* Music = nullptr;
    ::Sound* Sound = nullptr;
    bool Shown = true;

    void Start() override;
    void Show();
    void Hide();
    void ToggleHaptics();
    void ToggleMusic();
    void ToggleSound();
};

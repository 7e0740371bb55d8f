#pragma once
// The settings screen: switches for haptics, music and sound (their state lives in the three device
// services, which store it), for the player's options of how the game shows itself (PlayerOptions) and
// the privacy links. Hidden once it has read the switches.
#include "platform/core/Scene.h"
#include "ui/PlayerOptions.h"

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
    ToggleButton* DyeNamesButton = nullptr;
    ToggleButton* ReduceFlashesButton = nullptr;
    ToggleButton* LargerTextButton = nullptr;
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
    void ToggleOption(PlayerOptions::Option option);

private:
    ToggleButton* OptionButton(PlayerOptions::Option option) const;
};

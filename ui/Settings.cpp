/*
 * Mirrors settings held elsewhere onto toggle buttons and opens or closes the screen as one unit.
 * Start fetches the device services, paints the buttons from the stored values and then hides the
 * screen. The toggle methods change the stored value first and paint the button from what is read
 * back, so the stored value stays the authority. Buttons, canvas and services are tested before
 * use, so a partly wired screen still works.
 */
#include "ui/Settings.h"

#include "device/HapticManager.h"
#include "device/Music.h"
#include "device/Sound.h"
#include "platform/ui/Canvas.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/PrivacySettingsManager.h"
#include "ui/ToggleButton.h"

void Settings::Start() {
    HapticManager = ::HapticManager::Instance();
    Music = ::Music::Instance();
    Sound = ::Sound::Instance();
    if (HapticButton && HapticManager) HapticButton->SetState(HapticManager->IsHapticEnabled());
    if (MusicButton && Music) MusicButton->SetState(Music->IsMusicEnabled());
    if (SoundButton && Sound) SoundButton->SetState(Sound->IsSoundEnabled());
    using PlayerOptions::Option;
    for (Option option : {Option::DyeNames, Option::ReduceFlashes, Option::LargerText})
        if (ToggleButton* button = OptionButton(option)) button->SetState(PlayerOptions::Get(option));
    // Shown starts out true, so this call passes the guard in Hide and really switches the canvas
    // off.
    Hide();
}

void Settings::Show() {
    if (Shown) return;
    Shown = true;
    if (SettingsCanvas) SettingsCanvas->SetEnabled(true);
    if (PrivacyManager) PrivacyManager->Show();
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(true);
}

void Settings::Hide() {
    if (!Shown) return;
    Shown = false;
    if (SettingsCanvas) SettingsCanvas->SetEnabled(false);
    if (PrivacyManager) PrivacyManager->Hide();
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
}

void Settings::ToggleHaptics() {
    if (!HapticManager) return;
    HapticManager->SetHapticEnabled(!HapticManager->IsHapticEnabled());
    // Asks the service again instead of reusing the flipped value, so the button shows what the
    // service actually holds.
    if (HapticButton) HapticButton->SetState(HapticManager->IsHapticEnabled());
}

void Settings::ToggleMusic() {
    if (!Music) return;
    Music->SetMusicEnabled(!Music->IsMusicEnabled());
    if (MusicButton) MusicButton->SetState(Music->IsMusicEnabled());
}

void Settings::ToggleSound() {
    if (!Sound) return;
    Sound->SetSoundEnabled(!Sound->IsSoundEnabled());
    if (SoundButton) SoundButton->SetState(Sound->IsSoundEnabled());
}

void Settings::ToggleOption(PlayerOptions::Option option) {
    PlayerOptions::Toggle(option);
    // The option has already flipped by now, even when no button is wired for it.
    if (ToggleButton* button = OptionButton(option)) button->SetState(PlayerOptions::Get(option));
}

ToggleButton* Settings::OptionButton(PlayerOptions::Option option) const {
    switch (option) {
        case PlayerOptions::Option::DyeNames: return DyeNamesButton;
        case PlayerOptions::Option::ReduceFlashes: return ReduceFlashesButton;
        case PlayerOptions::Option::LargerText: return LargerTextButton;
    }
    // Reached only by a value outside the three cases; both callers test for null.
    return nullptr;
}

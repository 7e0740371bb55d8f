#pragma once
// Builds the settings screen (its own canvas above the level screen: the haptics, music and sound
// switches, the player's options, the language choice, the privacy links and a close button) and the
// gear button that opens it.
#include "platform/core/Scene.h"

class Button;
class LanguageChoice;
class Settings;

class SettingsScreen {
public:
    struct Parts {
        ::Settings* Settings = nullptr;
        ::Button* HapticButton = nullptr;
        ::Button* MusicButton = nullptr;
        ::Button* SoundButton = nullptr;
        ::Button* DyeNamesButton = nullptr;
        ::Button* ReduceFlashesButton = nullptr;
        ::Button* LargerTextButton = nullptr;
        ::Button* CloseButton = nullptr;
        ::LanguageChoice* Language = nullptr;
    };
    static Parts Build(Transform* parent = nullptr);
    static ::Button* BuildEnterButton(Transform* parent, ::Settings* settings, Vec2 position);
};

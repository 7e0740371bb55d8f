#pragma once
// Warns once at start when the phone's magnification gesture is on: its triple tap fights the game's taps.
#include "platform/core/Scene.h"

#include <functional>
#include <optional>

class MagnificationGestureDetector : public Behaviour {
public:
    static constexpr const char* SettingName = "accessibility_display_magnification_enabled";
    static constexpr const char* Message =
        "Magnification Gesture is currently enabled on your device and might affect your gameplay. We highly "
        "suggest you to disable it.";

    // Reads the secure setting; the phone's own unless replaced (tests).
    std::function<std::optional<int>(const char* name)> ReadSetting;

    void Start() override;
    // Any failure to read the setting counts as off.
    bool IsMagnificationOn() const;
};

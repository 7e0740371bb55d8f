#pragma once
#include "platform/core/Scene.h"

// Vibrates the device once on creation when `False` is set (normally clear); it keeps the game linked
// to the plain vibration call.
class VibratePermission : public Behaviour {
public:
    bool False = false;
    void Awake() override;
};

#pragma once
// Keeps its rectangle on the screen's safe area (away from notches and system bars): anchors at the safe
// area's fractions of the screen, no offsets. Put it on the object that carries SafeAreaInput.
#include "platform/core/Scene.h"

class SafeAreaFitter : public Behaviour {
public:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

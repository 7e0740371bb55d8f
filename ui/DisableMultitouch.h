#pragma once
// Turns multi-touch off on creation: only the first finger on the screen counts.
#include "platform/core/Scene.h"

class DisableMultitouch : public Behaviour {
public:
    void Awake() override;
};

#pragma once
// Turns multi-touch off on creation: only the first finger on the screen counts.
#include "platform/Scene.h"

class DisableMultitouch : public Behaviour {
public:
    void Awake() override;
};

#pragma once
// Sets the frame-rate target of the application when it first becomes active.
#include "platform/core/Scene.h"

class TargetFPS : public Behaviour {
public:
    int Target = 60;
    void Start() override;
};

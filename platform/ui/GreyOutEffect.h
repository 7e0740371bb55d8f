#pragma once
// While enabled, the graphics on its object and below it draw desaturated and a little darker, the look
// of something that cannot be used now. Enable and disable it to switch the look.
#include "platform/core/Scene.h"

class GreyOutEffect : public Behaviour {
public:
    // How far towards grey (1 = fully grey).
    float amount = 1.0f;
};

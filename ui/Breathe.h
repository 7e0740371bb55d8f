#pragma once
// Makes its object pulse forever while enabled: up to MaxScale and back to 1.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

class Breathe : public Behaviour {
public:
    Vec3 MaxScale{1.2f, 1.2f, 1.2f};
    float Duration = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence sequence_;
};

#pragma once
// Makes a liquid surface slosh when its object moves or turns: the motion of the last frame adds to two
// wobble amplitudes (at most MaxWobble a frame), which die down at Recovery and oscillate WobbleSpeed
// times a second; the liquid's shader reads them as "_WobbleX" and "_WobbleZ".
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class Renderer;

class Wobbble : public Behaviour {
public:
    float MaxWobble = 0.03f;
    float WobbleSpeed = 1.0f;
    float Recovery = 1.0f;

    // Run time.
    Renderer* rend = nullptr;
    Vec3 lastPos{0.0f};
    Vec3 velocity{0.0f};
    Vec3 lastRot{0.0f};
    Vec3 angularVelocity{0.0f};
    float wobbleAmountX = 0;
    float wobbleAmountZ = 0;
    float wobbleAmountToAddX = 0;
    float wobbleAmountToAddZ = 0;
    float pulse = 0;
    float time = 0.5f;

    void Start() override;
    void Update() override;
};

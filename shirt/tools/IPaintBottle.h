#pragma once
// What the paint tool needs of the dye bottle model it moves (the bottle's controller implements it on
// the root component of each bottle template).
#include "platform/core/Math.h"

class IPaintBottle {
public:
    virtual ~IPaintBottle() = default;

    // Uniform scale of the model while in use.
    virtual float GetModelScale() const = 0;
    // Rest position as a fraction of the screen width and height.
    virtual Vec2 GetModelStartPosition() const = 0;
    // Euler angles in degrees at rest and while pouring.
    virtual Vec3 GetModelStartRotation() const = 0;
    virtual Vec3 GetModelDrawRotation() const = 0;
    // Offset from the finger to the point the bottle follows, as a fraction of the screen size.
    virtual Vec2 GetFingerOffset() const = 0;
    // World offset of the pour point from the pointer point: x in world x, y in world z.
    virtual Vec2 GetPaintOffset() const = 0;

    virtual void SetColor(const Color& color) = 0;
    // Each frame: whether the pour ray is on the shirt, whether dye flows, and the tool's position.
    virtual void Move(bool onTarget, bool flowing, const Vec3& toolPosition) = 0;
};

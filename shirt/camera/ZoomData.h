#pragma once
// A camera framing: where the main camera stands, how it is turned and, optionally, its field of view.
#include "platform/core/Math.h"

struct ZoomData {
    Vec3 Position{0.0f};    // world
    Vec3 Rotation{0.0f};    // Euler degrees
    float FieldOfView = 0;  // degrees; 0 or less keeps the current field of view
};

#pragma once
// The workshop the level plays in, built from the render layer's procedural meshes: the main camera
// looking down at the work table, the light, a tiled wall with a window and a shelf of dye jars, a line
// of finished shirts drying, the floor and the table. Also the stand-in look of the shirt until its
// model exists.
#include "platform/core/Scene.h"

class Camera;

class WorkshopBackdrop {
public:
    static constexpr float TableTop = 0.0f;
    // The top of the cutting mat on the table, where the shirt lies.
    static constexpr float MatTop = TableTop + 0.03f;

    // Builds the room; returns the main camera.
    static Camera* Build(Transform* parent = nullptr);
};

#pragma once
// On the main camera: its framing when the scene started, which objects without a framing of their own
// return the camera to.
#include "platform/core/Scene.h"
#include "shirt/camera/ZoomData.h"

class MainCameraZoomable : public Behaviour {
public:
    ::ZoomData ZoomData;

    // Records the camera's world position, rotation and field of view.
    void Awake() override;
};

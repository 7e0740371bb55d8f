#pragma once
// Matches the canvas to the screen's width on narrow screens (aspect below 9:16) and to its height
// otherwise, checked on creation and every frame.
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class Camera;
class CanvasScaler;

class CanvasScaleController : public Behaviour {
public:
    static constexpr float kReferenceAspect = 0.5625f;
    Ref<::Camera> Camera;              // default: the main camera
    Ref<::CanvasScaler> CanvasScaler;  // default: the one on its own object

    void Awake() override;
    void Update() override { Apply(); }
    void Apply();
};

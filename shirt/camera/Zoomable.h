#pragma once
// Something that can take the main camera: Zoom glides the camera to this object's framing, or back to
// the framing the camera started with when the object has none of its own.
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "shirt/camera/ZoomData.h"

class Camera;

class Zoomable : public Behaviour {
public:
    // Authored.
    bool HasCustomZoom = false;
    ::ZoomData ZoomData;

    // Cached: the main camera on creation, its starting framing when first active.
    Ref<Camera> MainCamera;
    ::ZoomData OriginalZoomData;

    void Awake() override;
    void Start() override;

    // To this object's own framing, or to the starting one.
    Tween Zoom(float zoomAnimationDuration);
    // Moves and (the shorter way) turns the main camera to the framing and, when its field of view is
    // above 0, changes that too, all together over the duration with the default easing. The sequence
    // starts at once and targets the camera (Tweens::Kill(camera) stops it).
    Tween Zoom(const ::ZoomData& zoomData, float zoomAnimationDuration);

private:
    void CacheOriginalZoomData();
    bool originalCached_ = false;
};

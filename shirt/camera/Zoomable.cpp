#include "shirt/camera/Zoomable.h"

#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/core/Log.h"
#include "shirt/camera/MainCameraZoomable.h"

void Zoomable::Awake() {
    MainCamera = Camera::main();
}

void Zoomable::Start() {
    CacheOriginalZoomData();
}

void Zoomable::CacheOriginalZoomData() {
    if (originalCached_) return;
    auto* main = MainCamera ? MainCamera->GetComponent<MainCameraZoomable>() : nullptr;
    if (!main) {
        Debug::LogError("Zoomable '" + name() + "' found no main camera with a MainCameraZoomable");
        return;
    }
    OriginalZoomData = main->ZoomData;
    originalCached_ = true;
}

Tween Zoomable::Zoom(float zoomAnimationDuration) {
    // A phase may be zoomed to in the very frame it is created, before its own first-active hook ran:
    // the starting framing is taken then, never the empty one.
    if (!HasCustomZoom) CacheOriginalZoomData();
    return Zoom(HasCustomZoom ? ZoomData : OriginalZoomData, zoomAnimationDuration);
}

Tween Zoomable::Zoom(const ::ZoomData& zoomData, float zoomAnimationDuration) {
    Camera* camera = MainCamera;
    if (!camera) throw std::logic_error("Zoomable '" + name() + "' has no main camera");
    Transform* t = camera->transform();
    Sequence s = Tweens::Sequence();
    s.Append(DOMove(t, zoomData.Position, zoomAnimationDuration))
        .Join(DORotate(t, zoomData.Rotation, zoomAnimationDuration));
    if (zoomData.FieldOfView > 0) s.Join(DOFieldOfView(camera, zoomData.FieldOfView, zoomAnimationDuration));
    return s.SetTarget(camera).SetLink(camera->gameObject());
}

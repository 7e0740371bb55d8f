#include "ui/CanvasScaleController.h"

#include "platform/Camera.h"
#include "platform/ui/CanvasScaler.h"

void CanvasScaleController::Awake() {
    if (!Camera_) Camera_ = Camera::main();
    if (!Scaler) Scaler = GetComponent<CanvasScaler>();
    Apply();
}

void CanvasScaleController::Apply() {
    if (!Camera_) Camera_ = Camera::main();
    if (!Camera_ || !Scaler) return;
    Scaler->matchWidthOrHeight = Camera_->aspect() < kReferenceAspect ? 0.0f : 1.0f;
    Scaler->Apply();
}

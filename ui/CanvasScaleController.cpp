/*
 * Sets the scaler's match value from the camera's aspect: 1080x2400 gives 0.45 and follows width,
 * while 1080x1920 equals the reference and follows height.
 */
#include "ui/CanvasScaleController.h"

#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"

void CanvasScaleController::Awake() {
    if (!Camera) Camera = ::Camera::main();
    if (!CanvasScaler) CanvasScaler = GetComponent<::CanvasScaler>();
    Apply();
}

void CanvasScaleController::Apply() {
    if (!Camera) Camera = ::Camera::main();
    if (!Camera || !CanvasScaler) return;
    CanvasScaler->matchWidthOrHeight = Camera->aspect() < kReferenceAspect ? 0.0f : 1.0f;
    CanvasScaler->Apply();
}

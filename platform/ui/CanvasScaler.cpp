/*
 * Recomputes the scale factor of the Canvas on the same object from the current screen size, and
 * does nothing when that object has no canvas.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // A reference of 1080x1920 on a 2160x1920 screen gives w = 1 and h = 0; a match of 0.5 then
    // yields 2^0.5, about 1.41.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(MathUtil::Lerp(w, h, MathUtil::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Apply() {
    if (auto* c = GetComponent<Canvas>())
        c->scaleFactor =
            ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

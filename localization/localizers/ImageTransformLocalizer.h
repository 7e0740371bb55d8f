/*
 * Gives the image's horizontal scale a sign that follows the current locale's direction.
 */
#pragma once
#include <cmath>

#include "localization/localizers/ComponentLocalizer.h"
#include "platform/ui/UiImage.h"

namespace Quillwerk::Localization::Localizers {

// Mirrors an image horizontally in right-to-left locales.
class ImageTransformLocalizer : public ComponentLocalizer<ImageTransformLocalizer, UiImage> {
public:
    static inline const Vec3 mirrorVector{-1.0f, 1.0f, 1.0f};

    void UpdateComponent() override {
        if (!_component) return;
        Vec3& scale = _component->transform()->localScale;
        // Dropping the old sign first keeps repeated updates from flipping back: 2 becomes -2,
        // stays -2 on another right-to-left update, then returns to 2.
        scale.x = std::abs(scale.x) * (CurrentIsRTL() ? mirrorVector.x : 1.0f);
    }
};

}  // namespace Quillwerk::Localization::Localizers

#pragma once
// A depth cue for a swipe that takes something down and back up: a rail with water at its foot and a
// marker that follows the depth, so that a stroke which has not reached the bottom yet still shows
// how far it got (and that a little more goes all the way). Shown while `Depth` answers; the water
// brightens once the marker is in it.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class CanvasGroup;
class RectTransform;
class UiImage;

class DepthGauge : public Behaviour {
public:
    // 0 at the top, 1 at the bottom; none while there is nothing to show.
    std::function<std::optional<float>()> Depth;
    RectTransform* Marker = nullptr;
    UiImage* Water = nullptr;
    CanvasGroup* Group = nullptr;
    float Travel = 0;  // how far the marker goes from top to bottom, in the canvas's units

    void LateUpdate() override;

    // A rail `size` tall and wide at `position` from `anchor` of `parent`.
    static DepthGauge* Create(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
};

#pragma once
// A screen's own canvas: a canvas at its order (common/CanvasOrder), laid out for the 1080x1920
// reference screen and scaled to the real one by a CanvasScaleController.
#include <string>

#include "platform/core/Scene.h"

class Canvas;

namespace OwnCanvas {
// Adds the canvas, its scaler and scale controller to `root`.
Canvas* Add(GameObject* root, int order);
// A new object under `parent` (none: the scene root) with its own canvas.
GameObject* Create(const std::string& name, Transform* parent, int order);
}  // namespace OwnCanvas

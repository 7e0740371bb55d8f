/*
 * Gives an object the components of a separate canvas. Create makes the object and passes it to
 * Add, so its canvases match those of callers, such as InputBlocker, that bring their own.
 */
#include "ui/OwnCanvas.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/CanvasScaleController.h"

namespace OwnCanvas {
Canvas* Add(GameObject* root, int order) {
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    root->AddComponent<CanvasScaleController>();
    return canvas;
}

GameObject* Create(const std::string& name, Transform* parent, int order) {
    GameObject* root = GameObject::Create(name, parent);
    Add(root, order);
    return root;
}
}  // namespace OwnCanvas

#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    gameObject()->world().System<UiRenderer>();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

namespace {
Canvas* ParentCanvas(const Canvas* c) {
    Transform* p = c->transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
    const Canvas* c = this;
    while (!c->overrideSorting)
        if (Canvas* p = ParentCanvas(c))
            c = p;
        else
            break;
    return c->sortingOrder;
}

bool Canvas::IsVisible() const {
    if (!isActiveAndEnabled()) return false;
    for (Canvas* p = ParentCanvas(this); p; p = ParentCanvas(p))
        if (!p->enabled()) return false;
    return true;
}

namespace {
void Collect(const GameObject* obj, const Canvas* owner, std::vector<Graphic*>& out) {
    if (!obj->activeInHierarchy()) return;
    if (auto* c = obj->GetComponent<Canvas>(); c && c != owner) {
        if (!c->enabled() || c->overrideSorting) return;
    }
    for (Graphic* g : obj->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (Transform* child : obj->transform()->children()) Collect(child->gameObject(), owner, out);
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
    std::vector<Graphic*> out;
    Collect(gameObject(), this, out);
    return out;
}

std::vector<Canvas*> Canvas::SortedCanvases(World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if ((c->isRootCanvas() || c->overrideSorting) && c->IsVisible()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    return out;
}

/*
 * Works out which canvases draw, in what order, and with what effects on each graphic.
 * SortedCanvases picks the visible canvases that sort by themselves, while ItemsInOrder walks one
 * canvas's tree depth first, handing opacity, raycast blocking, clip and greying down to the
 * children. A nested canvas is walked as part of its parent unless it overrides sorting, in which
 * case its subtree is left to its own entry.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"

void Canvas::Awake() {
    RectTransform::Of(gameObject())->SetOwnCanvas(this);
    gameObject()->world().System<UiRenderer>();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

namespace {
// Starts at the parent object so that a canvas does not find itself.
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
    // Climbs to the nearest overriding canvas or the root: a plain canvas with order 9 inside a
    // root with order 5 gives 5.
    while (!c->overrideSorting)
        if (Canvas* p = ParentCanvas(c))
            c = p;
        else
            break;
    return c->sortingOrder;
}

bool Canvas::IsVisible() const {
    if (!isActiveAndEnabled()) return false;
    // Overriding canvases go through this check too, so they vanish with a disabled canvas above
    // them.
    for (Canvas* p = ParentCanvas(this); p; p = ParentCanvas(p))
        if (!p->enabled()) return false;
    return true;
}

namespace {
void Collect(const GameObject* obj, const Canvas* owner, std::vector<Graphic*>& out) {
    if (!obj->activeInHierarchy()) return;
    // The owner is exempt, otherwise an overriding canvas would stop its own walk at once.
    if (auto* c = obj->GetComponent<Canvas>(); c && c != owner) {
        if (!c->enabled() || c->overrideSorting) return;
    }
    for (Graphic* g : obj->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (Transform* child : obj->transform()->children()) Collect(child->gameObject(), owner, out);
}
}  // namespace

namespace {
struct Context {
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
    bool grey = false;
};

// What the components of one object add to the context of everything under it.
void Apply(const GameObject* obj, Context& c) {
    float groupAlpha = 1;
    bool groupBlocks = true, ignoreParents = false, anyGroup = false;
    for (auto& comp : obj->components()) {
        if (!comp->enabled() || comp->IsDestroyRequested()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp.get())) {
            anyGroup = true;
            groupAlpha *= g->alpha;
            groupBlocks = groupBlocks && g->blocksRaycasts;
            ignoreParents = ignoreParents || g->ignoreParentGroups;
        } else if (dynamic_cast<RectMask2D*>(comp.get())) {
            Rect r = RectTransform::Of(const_cast<GameObject*>(obj))->ScreenRect();
            // Nested masks can only narrow the clip.
            c.clip = c.clip ? c.clip->Intersect(r) : r;
        } else if (dynamic_cast<GreyOutEffect*>(comp.get())) {
            c.grey = true;
        }
    }
    if (!anyGroup) return;
    // With 0.5 from above and a group of 0.8 the result is 0.4, or 0.8 if the group ignores its
    // parents; clip and grey carry on either way.
    c.alpha = ignoreParents ? groupAlpha : c.alpha * groupAlpha;
    c.blocks = ignoreParents ? groupBlocks : c.blocks && groupBlocks;
}

// The context the objects above `obj` make.
Context Above(const GameObject* obj) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = obj->transform()->parent(); t; t = t->parent())
        chain.push_back(t->gameObject());
    Context c;
    // Applied from the root down, since a group that ignores its parents must replace what was
    // gathered above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(*it, c);
    return c;
}

void CollectItems(const GameObject* obj, const Canvas* owner, Context c, std::vector<CanvasItem>& out) {
    if (!obj->activeInHierarchy()) return;
    if (auto* cv = obj->GetComponent<Canvas>(); cv && cv != owner) {
        if (!cv->enabled() || cv->overrideSorting) return;
    }
    // Runs before the object's own graphics are collected, so its group and mask affect them as
    // well; c is a copy, so siblings are untouched.
    Apply(obj, c);
    for (Graphic* g : obj->GetComponents<Graphic>())
        if (g->enabled()) out.push_back({g, c.alpha, c.blocks, c.clip, c.grey});
    for (Transform* child : obj->transform()->children()) CollectItems(child->gameObject(), owner, c, out);
}
}  // namespace

std::vector<CanvasItem> Canvas::ItemsInOrder() const {
    std::vector<CanvasItem> out;
    CollectItems(gameObject(), this, Above(gameObject()), out);
    return out;
}

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
    std::vector<Graphic*> out;
    Collect(gameObject(), this, out);
    return out;
}

std::vector<Canvas*> Canvas::SortedCanvases(World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if ((c->isRootCanvas() || c->overrideSorting) && c->IsVisible()) out.push_back(c);
    // Stable, so equal orders keep the order in which the world returned them.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    return out;
}

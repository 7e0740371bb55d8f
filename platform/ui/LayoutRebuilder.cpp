/*
 * Walks an object tree twice, once per axis, letting enabled fitters and groups write their
 * rectangles before their children are visited.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
void Pass(GameObject* obj, int axis) {
    if (!obj->activeInHierarchy()) return;
    // Fitters go first, so a group on the same object lays out inside the fitted size.
    for (auto* f : obj->GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->SetLayout(axis);
    for (auto* g : obj->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout(axis);
    for (Transform* c : obj->transform()->children()) Pass(c->gameObject(), axis);
}
}  // namespace

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // Every width is settled before the first vertical step reads one.
    Pass(root->gameObject(), 0);
    Pass(root->gameObject(), 1);
}

void RebuildAll(World& world) {
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->isRootCanvas()) ForceRebuildLayoutImmediate(c->rectTransform());
}
}  // namespace LayoutRebuilder

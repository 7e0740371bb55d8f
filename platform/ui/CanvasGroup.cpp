/*
 * Combines the enabled groups on an object and its ancestors, multiplying alpha and requiring each
 * flag to hold throughout.
 */
#include "platform/ui/CanvasGroup.h"

CanvasGroup::Effect CanvasGroup::For(const GameObject* obj) {
    Effect e;
    for (const Transform* t = obj->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Breaks only after all groups on this object have counted.
        if (stop) break;
    }
    return e;
}

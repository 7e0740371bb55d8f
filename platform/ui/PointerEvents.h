#pragma once
// What a pointer press tells the controls it reaches, and the handler interfaces they implement. A
// component implements the interfaces it needs next to Behaviour; the event system finds the first
// object at or above the pressed graphic with an enabled handler.
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};       // pixels, origin bottom-left
    Vec2 delta{0};          // since the previous event
    Vec2 pressPosition{0};  // where the press began
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes drags
    Ref<GameObject> pressRaycast;  // the graphic's object the press landed on
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

namespace ExecuteEvents {
// The first object from `obj` upwards with an enabled, active component implementing I.
template <class I>
GameObject* GetEventHandler(GameObject* obj) {
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyRequested())
                return t->gameObject();
    return nullptr;
}
// Calls `fn` on every enabled component of `obj` implementing I; false when there was none.
template <class I, class F>
bool Execute(GameObject* obj, F&& fn) {
    if (!obj) return false;
    bool any = false;
    std::vector<I*> handlers;
    for (auto& c : obj->components())
        if (auto* h = dynamic_cast<I*>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroyRequested())
            handlers.push_back(h);
    for (I* h : handlers) {
        fn(*h);
        any = true;
    }
    return any;
}
// Execute on GetEventHandler<I>(obj); returns the object that handled it, or none.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* obj, F&& fn) {
    GameObject* h = GetEventHandler<I>(obj);
    if (h) Execute<I>(h, fn);
    return h;
}
}  // namespace ExecuteEvents

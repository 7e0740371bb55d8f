#pragma once
// Routes the primary pointer to the user interface: a press goes to the topmost graphic that takes
// presses (canvases in sorting order, then drawing order; canvas groups that do not block are passed
// through) and from there to the nearest control above it. A release over the control that took the
// press clicks it; moving further than pixelDragThreshold starts a drag on the nearest drag handler,
// which cancels the click when that is another object (a button inside a scroll view scrolls it).
//
// One per scene; presses are routed at the start of each frame, after input, before any Update.
#include "platform/ui/PointerEvents.h"

#include <vector>

class Graphic;

class EventSystem : public Behaviour {
public:
    float pixelDragThreshold = 10.0f;

    static EventSystem* current();

    void Awake() override;
    void OnDestroy() override;

    // Whether the primary pointer is over a graphic that takes presses. Every pointer id asks about the
    // one primary pointer (the game reads a single pointer).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The graphics under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(World& world, Vec2 screenPoint);
    // The object of the topmost graphic under the point, or none.
    static GameObject* RaycastTopmost(World& world, Vec2 screenPoint);
    // Is the point over the user interface of the current world (false without a world).
    static bool IsPointerOverUI(Vec2 screenPoint);

    // The press in progress (for tests and controls).
    const PointerEventData* CurrentPress() const { return pressed_ ? &data_ : nullptr; }

    // Routes this frame's pointer state (the PreUpdate hook calls it).
    void Process();

private:
    int hook_ = 0;
    bool pressed_ = false;
    PointerEventData data_;
};

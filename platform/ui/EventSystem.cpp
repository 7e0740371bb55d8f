/*
 * Turns the primary pointer's state into handler calls, one press at a time. The hook added in
 * Awake runs Process before the frame's updates, and data_ and pressed_ carry the press from one
 * frame to the next. The down frame picks the press and drag targets, later frames measure
 * movement, and the up frame sends the last drag, pointer up, click and end drag in that order
 * before clearing the state. Hit tests walk canvases and their items backwards, so what is drawn
 * last is found first.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace {
Ref<EventSystem> g_current;
}

EventSystem* EventSystem::current() {
    return g_current.Get();
}

void EventSystem::Awake() {
    Input::Attach(gameObject()->world());
    // A second event system does not displace a live one; it takes over only when there is none or
    // the present one is about to be destroyed.
    if (!g_current || g_current->IsDestroyRequested()) g_current = this;
    hook_ = gameObject()->world().AddHook(FramePhase::PreUpdate, [this] {
        // The hook stays registered while the component is disabled, hence the check here.
        // Comparing with current() stops two event systems in a world from routing the same press
        // twice.
        if (isActiveAndEnabled() && current() == this) Process();
    });
}

void EventSystem::OnDestroy() {
    // The hook's lambda holds this, so it must not outlive the component.
    gameObject()->world().RemoveHook(hook_);
    if (g_current.Get() == this) g_current = nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(World& world, Vec2 p) {
    std::vector<Graphic*> out;
    auto canvases = Canvas::SortedCanvases(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto items = (*it)->ItemsInOrder();
        for (auto i = items.rbegin(); i != items.rend(); ++i) {
            Graphic* g = i->graphic;
            if (!g->raycastTarget || !g->isActiveAndEnabled() || !i->blocksRaycasts) continue;
            if (i->clip && !i->clip->Contains(p)) continue;
            if (g->rectTransform()->ContainsScreenPoint(p)) out.push_back(g);
        }
    }
    return out;
}

GameObject* EventSystem::RaycastTopmost(World& world, Vec2 p) {
    auto all = RaycastAll(world, p);
    return all.empty() ? nullptr : all.front()->gameObject();
}

bool EventSystem::IsPointerOverUI(Vec2 p) {
    World* w = World::Current();
    return w && RaycastTopmost(*w, p) != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int) const {
    Vec3 p = Input::mousePosition();
    return RaycastTopmost(gameObject()->world(), Vec2(p.x, p.y)) != nullptr;
}

void EventSystem::Process() {
    World& world = gameObject()->world();
    Vec3 p3 = Input::mousePosition();
    Vec2 pos(p3.x, p3.y);
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // Hit tests read rectangles, so pending layout changes have to be applied first. Frames with
    // no press skip the work.
    if (down || up || pressed_) LayoutRebuilder::RebuildAll(world);

    if (down) {
        data_ = PointerEventData{};
        data_.position = data_.pressPosition = pos;
        GameObject* hit = RaycastTopmost(world, pos);
        data_.pressRaycast = hit;
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](auto& h) { h.OnPointerDown(data_); });
        // When nothing above the hit takes pointer down, the nearest click handler becomes the
        // target, so a control that implements only OnPointerClick still works. pointerPress is
        // set after the call, so OnPointerDown sees it empty.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        data_.pointerPress = press;
        data_.eligibleForClick = true;
        data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        pressed_ = true;
    } else if (pressed_ && !up) {
        data_.delta = pos - data_.position;
        data_.position = pos;
        GameObject* drag = data_.pointerDrag.Get();
        // Distance is taken from the press position, not from the last frame, so slow movement
        // adds up: with a threshold of 10, steps of 4 pixels start the drag on the third.
        if (drag && !data_.dragging && glm::length(pos - data_.pressPosition) >= pixelDragThreshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data_); });
            data_.dragging = true;
            // The pressed control gets its pointer up now and is forgotten, so the release sends
            // it neither a second one nor a click. When one object is both press and drag target,
            // it can still be clicked after a drag.
            if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
                ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
                data_.eligibleForClick = false;
                data_.pointerPress = nullptr;
            }
        }
        if (data_.dragging && data_.delta != Vec2(0.0f) && data_.pointerDrag)
            ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data_); });
    }

    // This is a separate test, not an else, so a press and release within one frame still make a
    // complete click.
    if (up && pressed_) {
        data_.delta = pos - data_.position;
        data_.position = pos;
        if (data_.dragging && data_.delta != Vec2(0.0f) && data_.pointerDrag)
            ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data_); });
        GameObject* hit = RaycastTopmost(world, pos);
        if (GameObject* press = data_.pointerPress.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
            // The release point is resolved to its nearest click handler, so sliding from a
            // button's image to its label still clicks, while releasing over another control does
            // not.
            if (data_.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == press)
                ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                             [&](auto& h) { h.OnPointerClick(data_); });
        }
        if (data_.dragging && data_.pointerDrag)
            ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.Get(),
                                                    [&](auto& h) { h.OnEndDrag(data_); });
        pressed_ = false;
        data_ = PointerEventData{};
    }
}

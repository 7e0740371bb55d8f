/*
 * Answers pointer queries for the gestures: a mouse button event counts only if the position then
 * passes the area test and, on request, the interface test. The area is read anew per query, so
 * changes of layout apply at once.
 */
#include "ui/SafeAreaInput.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

void SafeAreaInput::Awake() {
    SingletonBehaviour::Awake();
    Input::Attach(gameObject()->world());
    // Off a canvas (no rectangle of its own) the screen's safe area serves instead.
    SafeArea = GetComponent<RectTransform>();
}

Vec3 SafeAreaInput::MousePosition() const {
    return Input::mousePosition();
}

bool SafeAreaInput::Accepts(bool notOverUI) const {
    Vec3 p = Input::mousePosition();
    Vec2 point(p.x, p.y);
    // Both choices are in screen pixels, like the pointer.
    Rect area = SafeArea ? SafeArea->ScreenRect() : Screen::safeArea();
    if (!area.Contains(point)) return false;
    if (!notOverUI) return true;
    EventSystem* es = EventSystem::current();
    // Without a current event system the test goes by the point instead of the finger.
    return !(es ? es->IsPointerOverGameObject(FingerId) : EventSystem::IsPointerOverUI(point));
}

bool SafeAreaInput::MouseDown(bool notOverUI) {
    return Input::GetMouseButtonDown(0) && Accepts(notOverUI);
}

bool SafeAreaInput::MouseUp(bool notOverUI) {
    return Input::GetMouseButtonUp(0) && Accepts(notOverUI);
}

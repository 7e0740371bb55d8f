/*
 * Decides whether this frame's release counts as a tap, asking the custom test first, then the
 * safe-area input, then the raw pointer.
 */
#include "level/PhaseTap.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "ui/SafeAreaInput.h"

namespace PhaseTap {
bool Released(const std::function<bool()>& custom) {
    if (custom) return custom();
    if (SafeAreaInput* input = SafeAreaInput::Instance()) return input->MouseUp(true);
    if (!Input::GetMouseButtonUp(0)) return false;
    const Vec3 p = Input::mousePosition();
    EventSystem* events = EventSystem::current();
    return !(events ? events->IsPointerOverGameObject(0) : EventSystem::IsPointerOverUI({p.x, p.y}));
}

bool First(bool hasEnteredPhase, bool& hasTriggeredEnd, const std::function<bool()>& custom) {
    // The flags come first, so Released is not called before the phase has entered or after its
    // end was triggered.
    if (!hasEnteredPhase || hasTriggeredEnd || !Released(custom)) return false;
    hasTriggeredEnd = true;
    return true;
}
}  // namespace PhaseTap

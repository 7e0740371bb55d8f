/*
 * Switches toggles on and off and keeps those in a group exclusive. Clicks and both public setters
 * end in Set, which stores the state, refreshes the graphic, lets the group turn the others off
 * and then raises the event. The group writes its toggles' state directly instead of calling Set,
 * so allowSwitchOff does not hold its changes back.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

void Toggle::Awake() {
    Selectable::Awake();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // The toggle that is on in a group stays on unless the group allows none to be on.
    if (!on && group_ && !group_->allowSwitchOff) return;
    isOn_ = on;
    UpdateGraphic();
    // isOn_ is already stored and the others go off first, so with notify their false events
    // arrive before this toggle's true.
    if (on && group_) group_->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) group_->Unregister(this);
    group_ = g;
    if (g) {
        g->Register(this);
        // A toggle that joins while on wins over one already on, whose listeners are told.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

// On a shared object only the graphic is disabled, since deactivating the object would take the
// toggle with it.
void Toggle::UpdateGraphic() {
    Graphic* g = graphic.Get();
    if (!g) return;
    // A graphic on an object of its own is shown with everything under it (a check mark on a fill).
    if (g->gameObject() != gameObject())
        g->gameObject()->SetActive(isOn_);
    else
        g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Expired references are swept out in the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    for (auto& r : toggles_) {
        Toggle* t = r.Get();
        if (!t || t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->UpdateGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn_) {
            t->isOn_ = false;
            t->UpdateGraphic();
            if (sendCallback) t->onValueChanged.Invoke(false);
        }
}

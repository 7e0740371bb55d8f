#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

#include <vector>

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // Turns the others off when `t` turned on.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Ref<Toggle>> toggles_;
};

#pragma once
// One page of a tab group: shown by its tab, hidden by the others.
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

class TabPanel : public Behaviour {
public:
    // preselect: true when the group preselected the panel rather than the player tapping its tab.
    BoolEvent OnShow;
    VoidEvent OnHide;

    void Show(bool preselect);
    // Raises OnHide every time, also when it was already hidden.
    void Hide();
};

#pragma once
// A screen that wants the back key: the manager offers the press to the handlers by priority, highest
// first; the first enabled one takes it.
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

class AndroidBackButtonHandler : public Behaviour {
public:
    int Priority = 0;
    VoidEvent BackButtonAction;

    void Start() override;
    void OnDestroy() override;

    // False when disabled; otherwise runs the action when its object is active and takes the press.
    bool HandleBackButton();
};

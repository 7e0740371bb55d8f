#pragma once
// Lets a button take one tap per activation of its screen: the first tap disables it, and the next time
// the preventer's object is enabled the button gets back the state it had before that tap.
#include "platform/core/Scene.h"

class Button;

class ClickPreventer : public Behaviour {
public:
    ::Button* Button = nullptr;
    bool InitialButtonState = true;

    void Awake() override;
    void OnEnable() override;
    void DisableButton();
};

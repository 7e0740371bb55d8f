/*
 * Hooks the button's own click to disable it, saving its interactable state just before, so that
 * OnEnable restores that state instead of always switching the button on.
 */
#include "ui/ClickPreventer.h"

#include "platform/ui/Button.h"

void ClickPreventer::Awake() {
    Button = GetComponent<::Button>();
    if (!Button) return;
    InitialButtonState = Button->interactable;
    Ref<ClickPreventer> self(this);
    Button->onClick.AddListener([self] {
        if (self) self->DisableButton();
    });
}

void ClickPreventer::OnEnable() {
    if (Button) Button->interactable = InitialButtonState;
}

void ClickPreventer::DisableButton() {
    if (!Button) return;
    InitialButtonState = Button->interactable;
    Button->interactable = false;
}

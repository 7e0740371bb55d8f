#pragma once
// A control that calls its click listeners when pressed and released over it while interactable.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    VoidEvent onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code (does nothing when not interactable).
    void Press();
};

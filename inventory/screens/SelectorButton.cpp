/*
 * Keeps selection solely in the frame object's active flag, so a button without a frame ignores
 * SetSelected and always reads as deselected.
 */
#include "inventory/screens/SelectorButton.h"

#include "platform/ui/UiImage.h"

void SelectorButton::Awake() {
    SetSelected(false);
}

void SelectorButton::SetSelected(bool selected) {
    if (ButtonFrame) ButtonFrame->gameObject()->SetActive(selected);
}

bool SelectorButton::IsSelected() const {
    return ButtonFrame && ButtonFrame->gameObject()->activeSelf();
}

void SelectorButton::SetAlpha(float alpha) {
    if (DrawIcon) DrawIcon->color.a = alpha;
    if (ButtonFrame) ButtonFrame->color.a = alpha;
}

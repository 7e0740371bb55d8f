/*
 * Swaps the image's sprite between two faces, looking the image up on demand if SetState comes
 * before Awake.
 */
#include "ui/ToggleButton.h"

#include "platform/ui/UiImage.h"

void ToggleButton::Awake() {
    ButtonImage = GetComponent<UiImage>();
}

void ToggleButton::SetState(bool on) {
    if (!ButtonImage) ButtonImage = GetComponent<UiImage>();
    if (ButtonImage) ButtonImage->sprite = on ? OnImage : OffImage;
}

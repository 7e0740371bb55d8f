/*
 * Gives a tab group one place to listen for taps on a tab and to change its background.
 */
#include "ui/TabButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

void TabButton::Awake() {
    if (!Button) Button = GetComponent<::Button>();
}

void TabButton::Subscribe(std::function<void()> action) {
    // The group may subscribe before this object's Awake has run, so the button is looked up here
    // too.
    if (!Button) Button = GetComponent<::Button>();
    if (Button) Button->onClick.AddListener(std::move(action));
}

void TabButton::ChangeBackground(const std::shared_ptr<Sprite>& sprite) {
    UiImage* image = nullptr;
    // A target graphic that is not an image gives null, and the object's own image is used.
    if (Button && Button->targetGraphic) image = dynamic_cast<UiImage*>(Button->targetGraphic.Get());
    if (!image) image = GetComponent<UiImage>();
    if (image) image->sprite = sprite;
}

/*
 * Switches a button between its plain look and a smaller, raised look with a name beneath,
 * resizing from the recorded original size.
 */
#include "inventory/screens/ToolButton.h"

#include "localization/localizers/TextLocalizer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

void ToolButton::Fit(Graphic* part, Authored& authored, bool named) {
    if (!part) return;
    RectTransform* r = part->rectTransform();
    // The size is recorded once, before the first change, so repeated calls do not compound: a
    // width of 100 becomes 72 when named, stays 72 on a second call and returns to 100.
    if (!authored.known) authored = {r->sizeDelta, true};
    r->sizeDelta = named ? authored.size * NamedSwatchScale : authored.size;
    r->anchoredPosition.y = named ? NamedSwatchRise : 0;
}

void ToolButton::ShowName(const std::string& phrase, bool shown) {
    if (!NameText) return;
    auto* localizer = NameText->GetComponent<Quillwerk::Localization::Localizers::TextLocalizer>();
    if (localizer && localizer->phrase() != phrase) localizer->SetPhrase(phrase);
    NameText->gameObject()->SetActive(shown);
    Fit(DrawIcon, icon_, shown);
    Fit(ButtonFrame, frame_, shown);
}

bool ToolButton::IsNameShown() const {
    return NameText && NameText->gameObject()->activeSelf();
}

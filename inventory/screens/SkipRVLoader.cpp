/*
 * Keeps a text object inactive for a set delay and then fades it in, starting from the same
 * inactive state that enabling the component restores.
 */
#include "inventory/screens/SkipRVLoader.h"

#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "platform/ui/TextGraphic.h"
#include "platform/ui/UiTweens.h"

namespace {
void ReportMissingText() {
    Debug::LogError("SkipRVLoader: the skip text is not set up (no text under the skip object)");
}
}  // namespace

void SkipRVLoader::Awake() {
    if (!SkipText && SkipTextGO) SkipText = SkipTextGO->GetComponentInChildren<TextGraphic>();
    if (!SkipText) ReportMissingText();
}

void SkipRVLoader::OnEnable() {
    Hide();
}

Routine SkipRVLoader::ShowLoading() {
    if (!SkipText || !SkipTextGO) {
        ReportMissingText();
        co_return;
    }
    // Alpha goes to zero before the wait, so that when the object is activated afterwards the text
    // starts invisible rather than flashing at full strength.
    Color c = SkipText->color;
    c.a = 0;
    SkipText->color = c;
    SkipTextGO->SetActive(false);
    co_await WaitSeconds{DelayBeforeShowingSkipRV};
    SkipTextGO->SetActive(true);
    co_await WaitForTween(DOFade(SkipText, 1.0f, FadeInDuration));
}

void SkipRVLoader::Hide() {
    if (SkipTextGO) SkipTextGO->SetActive(false);
}

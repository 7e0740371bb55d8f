/*
 * Sizes and places the strip behind the banner from the height that the SDK's OnBannerStatus event
 * passes. Awake subscribes and then replays the height kept in the static backgroundLastHeight, so
 * a strip created after the event still fits the banner. OnDestroy ends the subscription.
 * StripHeight works from the same static, so callers need no strip at hand.
 */
#include "ui/BackgroundController.h"

#include "device/AdsSdk.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

int BackgroundController::backgroundLastHeight = 0;

void BackgroundController::Awake() {
    Debug::Log("Background Controller :: Enter Awake");
    if (backgroundImage) backgroundRect = backgroundImage->GetComponent<RectTransform>();
    token_ = AdsSdk::Instance().OnBannerStatus.AddListener([this](int height) { ShowBannersBackground(height); });
    Debug::Log("Background Controller :: Awake:: Register Event");
    if (backgroundLastHeight > 0) {
        Debug::Log("Background Controller :: Awake:: Last Height: " + std::to_string(backgroundLastHeight));
        ShowBannersBackground(backgroundLastHeight);
    }
    Debug::Log("Background Controller :: Exit Awake");
}

void BackgroundController::OnDestroy() {
    // The listener captures this, so it must be removed before the object goes; -1 means no
    // subscription is held.
    if (token_ >= 0) AdsSdk::Instance().OnBannerStatus.RemoveListener(token_);
    token_ = -1;
    Debug::Log("Background Controller :: OnDestroy:: UnRegister Event");
}

void BackgroundController::ShowBannersBackground(int adHeight) {
    int h;
    // Zero while no height is known selects the default: 170 + 20 makes the strip 190 tall, with
    // its y at 190 / 2 - 10 = 85.
    if (adHeight == 0 && backgroundLastHeight == 0) {
        h = DefaultBannerHeight;
    } else {
        backgroundLastHeight = adHeight;
        h = adHeight;
    }
    Debug::Log("ShowBannersBackground:: Banner Height:: " + std::to_string(h));
    const int a = h > 0 ? h + StripMargin : 0;
    if (backgroundRect) {
        backgroundRect->sizeDelta = Vec2(backgroundRect->sizeDelta.x, static_cast<float>(a));
        backgroundRect->anchoredPosition =
            Vec2(backgroundRect->anchoredPosition.x, a > 0 ? static_cast<float>(a) / 2.0f - 10.0f : 0.0f);
    }
    Debug::Log("ShowBannersBackground:: Banner Height:: " + std::to_string(a));
    if (backgroundImage) backgroundImage->SetActive(true);
}

float BackgroundController::StripHeight() {
    return static_cast<float>((backgroundLastHeight > 0 ? backgroundLastHeight : DefaultBannerHeight) + StripMargin);
}

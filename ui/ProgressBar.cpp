/*
 * Builds a progress bar from nested images and moves its fill, at once or through a tween. Fill,
 * AnimateFill and AnimateFillAndWait each kill the tween running on the image first, so the latest
 * call decides the amount. Without a fill image they change nothing, and showing or hiding touches
 * only the holder.
 */
#include "ui/ProgressBar.h"

#include "device/HapticManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiTweens.h"
#include "ui/UiTheme.h"

ProgressBar* ProgressBar::Create(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position,
                                 Vec2 size, Color fillColor) {
    using namespace UiTheme;
    RectTransform* root = MakeRect(parent, name, anchor, position, size);
    auto* bar = root->gameObject()->AddComponent<ProgressBar>();
    RectTransform* holder = MakeRect(root->transform(), "Holder", {0.5f, 0.5f}, {0, 0}, size);
    holder->Stretch();
    const int radius = static_cast<int>(size.y * 0.5f);
    UiImage* track = MakePanel(holder->transform(), "Track", Palette::Paper, radius);
    // The bar's images let touches through to whatever lies beneath.
    track->raycastTarget = false;
    // The fill sits inside the track with a small margin, as a shorter pill with the same round ends.
    const float inset = std::max(6.0f, size.y * 0.16f);
    RectTransform* fillRect = MakeRect(holder->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0});
    fillRect->Stretch();
    fillRect->SetOffsetMin({inset, inset});
    fillRect->SetOffsetMax({-inset, -inset});
    auto* fill = fillRect->gameObject()->AddComponent<UiImage>();
    // The radius shrinks with the inset so that the ends stay round: a bar 60 high has an inset of
    // 9.6 and a radius of 20, while one 30 high takes the minimum inset of 6 and a radius of 9.
    fill->sprite = UiSprites::RoundedRect(static_cast<int>(size.y * 0.5f - inset));
    fill->type = UiImage::Type::Filled;
    fill->fillMethod = UiImage::FillMethod::Horizontal;
    fill->color = fillColor;
    fill->raycastTarget = false;
    // A lighter stripe along the top of the fill reads as a glossy tube.
    RectTransform* shineRect = MakeRect(fillRect->transform(), "Shine", {0.5f, 1}, {0, -inset * 0.5f},
                                        {0, (size.y - 2 * inset) * 0.28f});
    shineRect->anchorMin = {0, 1};
    shineRect->anchorMax = {1, 1};
    shineRect->pivot = {0.5f, 1};
    // With the anchors stretched, the width is relative to the fill: for a height of 60 the stripe
    // is 36 units shorter, 18 at each end, and about 11 high.
    shineRect->sizeDelta = {-size.y * 0.6f, (size.y - 2 * inset) * 0.28f};
    auto* shine = shineRect->gameObject()->AddComponent<UiImage>();
    // The added 1 keeps the radius above zero on very thin bars.
    shine->sprite = UiSprites::RoundedRect(static_cast<int>(size.y * 0.12f) + 1);
    shine->type = UiImage::Type::Sliced;
    shine->color = {1, 1, 1, 0.35f};
    shine->raycastTarget = false;
    bar->ProgressHolder = holder->gameObject();
    bar->ProgressFill = fill;
    holder->gameObject()->SetActive(false);
    bar->Fill(0);  // outside a construction scope its creation hook ran before the wiring
    return bar;
}

void ProgressBar::Awake() {
    Fill(0);
}

void ProgressBar::Show() {
    if (ProgressHolder) ProgressHolder->SetActive(true);
}

void ProgressBar::Hide() {
    if (ProgressHolder) ProgressHolder->SetActive(false);
}

void ProgressBar::Fill(float fillPercent) {
    if (!ProgressFill) return;
    // A tween left running would overwrite the amount set here.
    Tweens::Kill(ProgressFill);
    ProgressFill->fillAmount = fillPercent;
}

float ProgressBar::GetCurrentFill() const {
    return ProgressFill ? ProgressFill->fillAmount : 0.0f;
}

Tween ProgressBar::AnimateFill(float fillPercent) {
    if (!ProgressFill) return Tween();
    Tweens::Kill(ProgressFill);
    return DOFillAmount(ProgressFill, fillPercent, AnimatedFillDuration);
}

Routine ProgressBar::AnimateFillAndWait(float fillPercent, float duration) {
    if (IContinuousHaptics* haptics = HapticManager::Continuous(Haptics)) haptics->PlayingContinuous(100);
    if (ProgressFill) {
        Tweens::Kill(ProgressFill);
        Tween fill = DOFillAmount(ProgressFill, fillPercent, duration < 0 ? AnimatedFillDuration : duration)
                         .SetEase(Ease);
        co_await WaitForTween(fill);
    }
    // Looked up again, so no pointer is held across the wait.
    if (IContinuousHaptics* haptics = HapticManager::Continuous(Haptics)) haptics->StopContinuous();
}

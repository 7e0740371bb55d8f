/*
 * Plays the photo card as one routine, in the order seen on screen: reset and fill in, shake the
 * two counters, run the bars, fire the top stars, bring in the controls. Each co_await holds back
 * what follows it. The parts are optional, so one that is not set is skipped and the sequence goes
 * on.
 */
#include "album/screens/SelfieFrame.h"

#include "catalogue/LevelSeries.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "inventory/screens/ProgressionController.h"
#include "inventory/screens/SkipRVLoader.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/TextGraphic.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "ui/ProgressBar.h"

namespace {
// These two overloads accept null, so the sequence can play an unset haptic or sound without a
// check.
void Play(HapticPlay* haptic) {
    if (haptic) haptic->Play();
}
void Play(ISoundPlay* sound) {
    if (sound) sound->Play();
}
}  // namespace

// The replay button fades as a whole (its face, lip and icon).
CanvasGroup& SelfieFrame::ReplayLook() {
    // The group is added on first use and found again later. ReplayButton must be set, which
    // ShowSelfie checks before each call.
    auto* group = ReplayButton->GetComponent<CanvasGroup>();
    if (!group) group = ReplayButton->gameObject()->AddComponent<CanvasGroup>();
    return *group;
}

void SelfieFrame::Awake() {
    HideSelfie();
}

void SelfieFrame::HideSelfie() {
    if (SelfieHolder) SelfieHolder->SetActive(false);
}

Routine SelfieFrame::ShakeScale(GameObject* holder) {
    // An unset holder ends at once, so WhenAll waits only for the other shake.
    if (!holder) co_return;
    co_await WaitForTween(DOShakeScale(holder->transform(), LikesWobbleDuration, Vec3(0.2f), 10, 0, true));
}

Routine SelfieFrame::ShowSelfie(bool isRvReady, Result selfie, int currentGlobalLevelIndex) {
    for (ProgressBar* bar : ProgressBars)
        if (bar) bar->Reset();
    if (ReplayButton) {
        // Alpha goes to 0 here so that the button is still invisible when it is activated later
        // and can fade in.
        ReplayLook().alpha = 0;
        ReplayButton->gameObject()->SetActive(false);
    }
    if (RVButton) RVButton->gameObject()->SetActive(false);
    if (LoadingIndicator) LoadingIndicator->Hide();
    if (SelfieHolder) SelfieHolder->SetActive(true);
    Play(PhotoEnterHaptic);

    if (ItemProgress && LevelSeries) ItemProgress->Refresh(LevelSeries->GetLevels(), currentGlobalLevelIndex, true);

    if (SelfieImage) {
        SelfieImage->sprite = selfie.Selfie;
        // Without a photo the image is made fully transparent.
        SelfieImage->color.a = selfie.Selfie ? 1.0f : 0.0f;
    }
    if (LikesText) LikesText->text = Text::Format("{0}", selfie.Likes);
    if (MoneyText) MoneyText->text = Text::Format("{0}", selfie.Money);

    std::vector<Routine> shakes;
    shakes.push_back(ShakeScale(LikesHolder));
    shakes.push_back(ShakeScale(MoneyHolder));
    co_await WhenAll(std::move(shakes));

    // The order is shared with ProgressBars, ProgressBarStars and TopStars: 0 is creativity, 1
    // skills, 2 colours.
    const float progress[] = {selfie.Creativity, selfie.Skills, selfie.Colors};
    for (size_t i = 0; i < ProgressBars.size() && i < 3; ++i) {
        if (!ProgressBars[i]) continue;
        co_await ProgressBars[i]->AnimateFillAndWait(progress[i]);
        // Only a score of 1 or more earns a star and the pause after it. Scores of 1, 0.8 and 1
        // fire stars 0 and 2, and the third bar starts as soon as the second has filled.
        if (progress[i] >= 1 && i < ProgressBarStars.size() && ProgressBarStars[i]) {
            ProgressBarStars[i]->SetTrigger(StarTrigger);
            Play(StarFillHaptic);
            Play(ProgressBar100Sound);
            co_await WaitSeconds{AfterBarFillWaitTime};
        }
    }
    // Goes by the scores and not by the bars, so a bar that is not set does not cost its top star.
    for (size_t j = 0; j < 3; ++j) {
        Play(TopStarsAppearHaptic);
        if (progress[j] >= 1 && j < TopStars.size() && TopStars[j]) {
            TopStars[j]->SetTrigger(StarTrigger);
            if (j < TopStarsSounds.size()) Play(TopStarsSounds[j]);
            co_await WaitSeconds{AfterStarFillWaitTime};
        }
    }

    co_await WaitSeconds{ButtonsWaitTime};
    if (ReplayButton) {
        ReplayButton->gameObject()->SetActive(true);
        // Not awaited, so the other controls come up meanwhile. With the default times the button
        // starts to fade in after 0.6 seconds and is full at 0.9.
        DOFade(&ReplayLook(), 1.0f, ReplayButtonFadeDuration).SetDelay(ReplayButtonAppearDelay);
    }
    if (RVButton) {
        RVButton->gameObject()->SetActive(true);
        // The button is shown either way and greyed if isRvReady was false when ShowSelfie was
        // called; the value is not read again.
        if (RVButtonGreyOut) RVButtonGreyOut->SetEnabled(!isRvReady);
    }
    if (LoadingIndicator) co_await LoadingIndicator->ShowLoading();
}

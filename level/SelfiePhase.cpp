/*
 * Stages the photo booth scene and turns one tap into the level's pictures. OnEnter dresses and
 * places the customer, waits for the banner and then shows the hint; Update waits for the tap and
 * starts TakePictures, which moves the level on when both captures are over. The hint borrows the
 * shared Tutorial, so its target is saved while the hint is up and given back by HideHint, which
 * Reset, the tap and OnExit all call.
 */
#include "level/SelfiePhase.h"

#include <utility>

#include "shirt/model/TShirtController.h"

#include "common/AnimatorExtensions.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "level/PhaseTap.h"
#include "level/SelfieTool.h"
#include "platform/animation/Animator.h"
#include "shirt/camera/Screenshot.h"
#include "ui/GameplayBackground.h"
#include "ui/InputBlocker.h"
#include "platform/ui/RectTransform.h"
#include "ui/Tutorial.h"

void SelfiePhase::SetBannerActive(bool active) {
    if (LevelEndAnimator) LevelEndAnimator->gameObject()->SetActive(active);
}

// The hand that taps, over her middle in the booth's picture: the shirt the hints follow has left the
// table, so they hold still there until the phase ends.
void SelfiePhase::ShowHint() {
    if (!Tutorial) return;
    // Saved only on the first call: a repeat would store the null target set here and lose the
    // real one.
    if (!hinting_) hintTarget_ = std::exchange(Tutorial->Target, nullptr);
    hinting_ = true;
    if (Tutorial->HintsRoot) Tutorial->HintsRoot->anchoredPosition = HintPosition;
    Tutorial->ShowTutorial(this, Tutorial->RubberBandsAnimator);
}

void SelfiePhase::HideHint() {
    // Makes repeated calls harmless: without a hint of its own the phase must not overwrite the
    // Tutorial's target with a stale one.
    if (!Tutorial || !hinting_) return;
    Tutorial->HideRubberBands();
    Tutorial->Target = hintTarget_;
    hinting_ = false;
}

void SelfiePhase::Reset() {
    HideHint();
    SetBannerActive(false);
    if (SelfieTool) SelfieTool->gameObject()->SetActive(false);
    HasTriggeredEnd = false;
}

Routine SelfiePhase::OnEnter() {
    if (SelfieTool) SelfieTool->gameObject()->SetActive(true);
    HasTriggeredEnd = false;
    LevelController->WearShirtOnGirl();
    // She wears it now: the shirt leaves the table (the next level's set-up clears it for good).
    if (::TShirtController* shirt = LevelController->TShirtController.Get()) shirt->gameObject()->SetActive(false);
    // She is moved by world position and keeps her parent; OnExit undoes this by zeroing her local
    // position.
    if (GirlController* girl = LevelController->GirlController.Get(); girl && PhotoBoothGirlHolder)
        girl->transform()->SetPosition(PhotoBoothGirlHolder->transform()->position());
    if (BeforeAwesomeHaptic) BeforeAwesomeHaptic->Play();
    if (LevelEndAnimator) {
        SetBannerActive(true);
        LevelEndAnimator->SetTrigger("GameEnd");
        co_await AnimatorExtensions::WaitForCompletion(LevelEndAnimator, 1.0f);
    }
    LevelController->ShowRateUsPopupIfApplicable();
    ShowHint();
}

void SelfiePhase::Update() {
    // HasTriggeredEnd is passed by reference and set by the accepted tap, so the pictures start
    // once per entry. Taps during the banner do not count, as OnEnter is still running.
    if (!PhaseTap::First(HasEnteredPhase, HasTriggeredEnd, TapReleased)) return;
    HideHint();
    if (HapticPlay) HapticPlay->Play();
    if (SoundPlay) SoundPlay->Play();
    StartRoutine(TakePictures());
}

Routine SelfiePhase::TakePictures() {
    if (EndLevelConfetti) EndLevelConfetti->SetActive(false);
    LevelController->ResetTShirtModelScale();
    if (InputBlocker) {
        InputBlocker->Flash();
        // The screen is white while the pictures are set up.
        co_await WaitSeconds(InputBlocker->DefaultFlashInDuration);
    }
    std::vector<Routine> both;
    both.push_back(Wear());
    if (SelfieTool) both.push_back(SelfieTool->TakeSelfie());
    // The next phase waits for both routines, so the selfie's picture and score are filled in
    // before it begins.
    co_await WhenAll(std::move(both));
    LevelController->TriggerNextPhase(false, true);
}

Routine SelfiePhase::Wear() {
    if (Background) Background->ShowWearSnapshotBG();
    // The capture must end before the snapshot background is hidden, or the picture could miss it.
    if (WearScreenshot) co_await WearScreenshot->CaptureScreenshot();
    if (Background) Background->HideWearSnapshotBG();
}

Routine SelfiePhase::OnExit() {
    HideHint();
    if (SelfieTool) SelfieTool->gameObject()->SetActive(false);
    if (GirlController* girl = LevelController->GirlController.Get()) girl->transform()->localPosition = Vec3(0.0f);
    // An inactive banner is skipped, since its animator would not advance and the exit could wait
    // on it.
    if (LevelEndAnimator && LevelEndAnimator->gameObject()->activeInHierarchy()) {
        LevelEndAnimator->SetTrigger("GameEnd");
        co_await AnimatorExtensions::WaitForCompletion(LevelEndAnimator, 1.0f);
    }
    SetBannerActive(false);
}

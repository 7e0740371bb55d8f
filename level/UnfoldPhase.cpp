/*
 * Turns one tap into the end of the phase: Update waits for it and starts Unfold, which unties the
 * bands, releases the shirt's animation and slides the phase away before asking the controller for
 * the next one. Confetti runs beside it as its own routine. HasTriggeredEnd, cleared by Reset and
 * OnEnter, goes into the tap check so that the sequence starts once per showing.
 */
#include "level/UnfoldPhase.h"

#include "common/AnimatorExtensions.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "level/LevelController.h"
#include "level/PhaseTap.h"
#include "platform/core/Time.h"
#include "platform/animation/Animator.h"
#include "shirt/model/TShirtController.h"
#include "shirt/camera/Zoomable.h"
#include "ui/Tutorial.h"

void UnfoldPhase::Reset() {
    if (Tutorial) Tutorial->HideRubberBands();
    HasTriggeredEnd = false;
    if (EndLevelConfetti) EndLevelConfetti->SetActive(false);
}

Routine UnfoldPhase::OnEnter() {
    HasTriggeredEnd = false;
    if (Tutorial) Tutorial->ShowTutorial(this, Tutorial->RubberBandsAnimator);
    co_await NextFrame{};
}

void UnfoldPhase::Update() {
    if (!PhaseTap::First(HasEnteredPhase, HasTriggeredEnd, TapReleased)) return;
    if (HapticPlay) HapticPlay->Play();
    if (UntyingSound) UntyingSound->Play();
    StartRoutine(Unfold());
    if (Tutorial) Tutorial->HideRubberBands();
}

Routine UnfoldPhase::Unfold() {
    // Held by reference: a shirt destroyed meanwhile reads as none.
    Ref<TShirtController> shirt = LevelController->TShirtController;
    if (shirt) shirt->Recording.Untied = Time::time();
    // The bands move under the phase before they are untied, so the slide at the end carries them
    // away from the shirt.
    if (shirt && shirt->RubberBandsHolder) shirt->RubberBandsHolder->transform()->SetParent(transform(), true);
    if (shirt && !shirt->RubberBandsAnimators.empty()) {
        for (Animator* band : shirt->RubberBandsAnimators)
            if (band) band->SetTrigger("Untie");
        // The bands get their trigger in the same pass, so the wait on the last one stands for the
        // rest.
        co_await AnimatorExtensions::WaitForCompletion(shirt->RubberBandsAnimators.back().Get(), 1.0f);
    }
    if (EndLevelConfetti) EndLevelConfetti->SetActive(true);
    // Read after the wait, so a shirt destroyed while its bands came off gives null here instead
    // of a stale pointer.
    Animator* animator = shirt ? shirt->TShirtAnimator.Get() : nullptr;
    if (animator) {
        animator->SetFloat("Progress", 0);
        animator->SetTrigger("Release");
        animator->SetBool("IsTighten", false);
    }
    if (UnwrapingSound) UnwrapingSound->Play();
    // The camera draws back with the opening, so the whole shirt is in the picture.
    if (RevealZoomable) RevealZoomable->Zoom(RevealZoomDuration);
    StartRoutine(Confetti());
    std::vector<Routine> both;
    both.push_back(MoveOutOfFocus(LevelController->PhaseDisappearDuration, LevelController->PhaseDistanceFromOutOfScreen));
    both.push_back(AnimatorExtensions::WaitForCompletion(animator, 0.8f));
    // The two waits overlap and the longer one counts: a slide of 0.5 s and an opening of 0.9 s go
    // on after 0.9 s.
    co_await WhenAll(std::move(both));
    if (shirt) shirt->ShowFailDrip();
    LevelController->TriggerNextPhase(false, true);
}

Routine UnfoldPhase::Confetti() {
    if (ConfettiSound) ConfettiSound->Play();
    if (ConfettiHaptic) ConfettiHaptic->Play();
    co_await WaitSeconds(ConfettiSecondDelay);
    if (ConfettiSecondSound) ConfettiSecondSound->Play();
    if (ConfettiSecondHaptic) ConfettiSecondHaptic->Play();
}

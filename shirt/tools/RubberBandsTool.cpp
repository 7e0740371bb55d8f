/*
 * Turns taps into a chain of band animations and ends the phase after the last one. Update counts
 * the tap and starts a Tie routine for that band, so several can run at once when taps come
 * quickly. Only the routine of the last band goes on to tighten everything, bake the colliders and
 * call End; HasTriggeredEnd then makes Update ignore further taps.
 */
#include "shirt/tools/RubberBandsTool.h"

#include "common/AnimatorExtensions.h"
#include "device/ISoundPlay.h"
#include "platform/animation/Animator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shirt/model/Fold.h"
#include "shirt/model/TShirtController.h"
#include "ui/ProgressBar.h"

void RubberBandsTool::Update() {
    TShirtController* shirt = Shirt();
    if (!shirt || HasTriggeredEnd) return;
    const size_t count = shirt->RubberBandsAnimators.size();
    if (count == 0) {
        // Nothing to tie: the phase is done as soon as it starts.
        HasTriggeredEnd = true;
        if (Progress) Progress->Fill(1);
        End();
        return;
    }
    if (!Released(true)) return;
    ++LastTiedRubberBandIndex;
    StartRoutine(Tie(LastTiedRubberBandIndex));
    // With four bands the first tap, index 0, moves the bar to 1 / 4 = 0.25.
    if (Progress) Progress->AnimateFill(static_cast<float>(LastTiedRubberBandIndex + 1) / count);
}

void RubberBandsTool::Reset() {
    LastTiedRubberBandIndex = -1;
    HasTriggeredEnd = false;
}

Routine RubberBandsTool::Tie(int index) {
    TShirtController* shirt = Shirt();
    if (!shirt) co_return;
    // The shirt can be destroyed during a wait, so this reference is tested after the waits before
    // the shirt is used again.
    Ref<TShirtController> alive(shirt);
    std::vector<Ref<Animator>> bands = shirt->RubberBandsAnimators;
    const int count = static_cast<int>(bands.size());
    // Taps are still counted while the last band animates, and their index, past the end, stops
    // here.
    if (index >= count || !bands[index]) co_return;
    bands[index]->SetTrigger("Tie");
    if (HapticPlay) HapticPlay();
    if (TyingSound) TyingSound->Play();
    co_await AnimatorExtensions::WaitForCompletion(bands[index], 1.0f);
    if (index + 1 != count || !alive) co_return;
    // The last band: everything pulls tight.
    HasTriggeredEnd = true;
    for (const Ref<Animator>& band : bands)
        if (band) band->SetTrigger("Tighten");
    if (Animator* shirtAnimator = shirt->TShirtAnimator) {
        shirtAnimator->SetTrigger("Tighten");
        shirtAnimator->SetBool("IsTighten", true);
        co_await AnimatorExtensions::WaitForCompletion(shirtAnimator, 1.0f);
    }
    if (!alive) co_return;
    // Baked after the tightening has been waited for, so that the colliders match the final shape
    // of the bands.
    BakeBandColliders(*shirt);
    End();
}

void RubberBandsTool::End() {
    if (TriggerNextPhase) TriggerNextPhase();
}

void RubberBandsTool::BakeBandColliders(TShirtController& shirt) {
    for (Animator* band : shirt.RubberBandsAnimators) {
        if (!band) continue;
        auto* renderer = band->gameObject()->GetComponentInChildren<SkinnedMeshRenderer>(true);
        auto* collider = band->gameObject()->GetComponentInChildren<MeshCollider>(true);
        if (renderer && collider) Fold::BakeCollider(band->transform(), *renderer, *collider);
    }
}

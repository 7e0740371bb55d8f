#include "level/NextCustomerPhase.h"

#include "common/AnimatorExtensions.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"

namespace {
// Waits until her current animator state has played once (at once when she is gone).
Routine PlayedOnce(const Ref<GirlController>& girl) {
    return AnimatorExtensions::WaitForCompletion(girl ? girl->Animator.Get() : nullptr, 1.0f);
}
}  // namespace

Routine NextCustomerPhase::OnEnter() {
    co_await DoBeforeWalkOut();
    // Has to be read before the load, after which the controller's field stands for the new
    // customer.
    Ref<GirlController> old = LevelController->GirlController;
    LevelController->LoadNewGirlModel();
    Ref<GirlController> girl = LevelController->GirlController;
    if (old) {
        old->SetPose(GirlPose::IdleWave);
        co_await PlayedOnce(old);
        if (old) old->SetPose(GirlPose::WalkOut);
        co_await WaitSeconds(WalkOutDelay);
        if (girl) girl->SetPose(GirlPose::WalkIn);
        co_await PlayedOnce(girl);
        // The old customer is cleared only after the walk-in has played, since clearing her
        // earlier would cut her walk-out short.
        LevelController->ClearAllGirlModels(girl.Get());
    } else {
        if (girl) girl->SetPose(GirlPose::WalkIn);
        co_await PlayedOnce(girl);
    }
    co_await DoAfterWalkIn();
    if (girl) girl->StartIdleAnimSequence(LevelController->IsVip);
}

void NextCustomerPhase::OnSkip() {
    LevelController->LoadNewGirlModel();
}

void NextCustomerPhase::StandAtCounter() {
    // Her template starts offstage; a skip brings her in without any animation, so she stands in the
    // breathing pose (a looping state of her own animator) and her idle loop is not started.
    if (GirlController* girl = LevelController->GirlController) girl->SnapToPose(GirlPose::IdleBreathing);
}

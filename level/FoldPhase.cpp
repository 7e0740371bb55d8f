/*
 * Follows the shirt's fold while the player works the tool and finishes it once it is far enough
 * along. LateUpdate reads the fold each frame, feeds the recording and the progress bar, and at
 * the threshold starts CompleteFold, which animates the rest and triggers the next phase. Two
 * flags, cleared in Reset and OnEnter, make hiding the hint and the finish happen once per
 * showing.
 */
#include "level/FoldPhase.h"

#include "level/LevelController.h"
#include "platform/core/Time.h"
#include "shirt/model/Fold.h"
#include "shirt/tools/FoldTool.h"
#include "shirt/model/TShirtController.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"

namespace {
::Fold* ShirtFold(const LevelController* controller) {
    // The controller or the shirt may be missing; the result is then null, and callers test it
    // each time.
    TShirtController* shirt = controller ? controller->TShirtController.Get() : nullptr;
    return shirt ? shirt->Fold : nullptr;
}
}  // namespace

void FoldPhase::SetToolActive(bool active) {
    if (FoldTool) FoldTool->gameObject()->SetActive(active);
}

void FoldPhase::Reset() {
    if (FoldTool) FoldTool->Reset();
    SetToolActive(false);
    if (Tutorial) Tutorial->HideFold();
    if (ProgressBar) ProgressBar->Hide();
    HasTriggeredEnd = false;
    hintHidden_ = false;
    StopAllRoutines();
}

Routine FoldPhase::OnEnter() {
    HasTriggeredEnd = false;
    hintHidden_ = false;
    SetToolActive(true);
    if (Tutorial) Tutorial->ShowFold(this);
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Show();
    }
    co_await NextFrame{};
}

void FoldPhase::LateUpdate() {
    ::Fold* fold = ShirtFold(LevelController);
    if (!fold) return;
    const float progress = fold->GetFold();
    // For the shirt's time-lapse: the fold as it goes, the finishing move included.
    if (IsCurrent())
        if (TShirtController* shirt = LevelController->TShirtController.Get())
            shirt->Recording.RecordFold(Time::time(), progress);
    if (ProgressBar) ProgressBar->Fill(progress);
    // The hand has done its job once the player folds.
    if (!hintHidden_ && progress > 0 && HasEnteredPhase) {
        // Progress stays above 0 on later frames, so without this flag the hint would be hidden
        // again on each of them.
        hintHidden_ = true;
        if (Tutorial) Tutorial->HideFold();
    }
    // Only once in focus: the enter routine starts the phase afresh.
    if (HasEnteredPhase && progress >= AutomoveTriggerPercent && !HasTriggeredEnd) {
        // Set before the routine starts, because progress stays past the threshold during the
        // animation and would start another finish each frame. With the default 0.8, a fold of
        // 0.79 waits and 0.8 triggers.
        HasTriggeredEnd = true;
        StartRoutine(CompleteFold());
    }
}

Routine FoldPhase::CompleteFold() {
    // The tool goes off first, so the player's hand and the animation do not both drive the fold.
    SetToolActive(false);
    if (::Fold* fold = ShirtFold(LevelController)) co_await fold->AnimateFold(1, AutomoveDuration);
    LevelController->TriggerNextPhase(false, true);
}

Routine FoldPhase::OnExit() {
    // Done on the way out, when the finishing animation has already brought the fold to 1.
    if (::Fold* fold = ShirtFold(LevelController)) fold->SetMeshCollider();
    SetToolActive(false);
    if (Tutorial) Tutorial->HideFold();
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Hide();
    }
    co_await NextFrame{};
}

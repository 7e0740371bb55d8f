#include "level/TieRubberBandsPhase.h"

#include "catalogue/BandColorData.h"
#include "inventory/progress/TovanInventory.h"
#include "level/LevelController.h"
#include "platform/core/Time.h"
#include "shirt/tools/RubberBandsTool.h"
#include "shirt/model/TShirtController.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"

void TieRubberBandsPhase::Awake() {
    LevelPhase::Awake();
    if (!RubberBandsHolder) return;
    // Whatever the scene placed under the holder is removed, leaving the spot empty for the bands
    // of spawned shirts.
    for (Transform* child : RubberBandsHolder->transform()->children()) Destroy(child->gameObject());
}

void TieRubberBandsPhase::OnLevelControllerSet() {
    if (!LevelController) return;
    // The token is kept for OnDestroy, where 0 stands for no subscription; the listener captures
    // this and must not outlive the phase.
    shirtToken_ = LevelController->OnTShirtInstantiated.AddListener([this] { ParkBands(); });
}

void TieRubberBandsPhase::OnDestroy() {
    if (LevelController && shirtToken_) LevelController->OnTShirtInstantiated.RemoveListener(shirtToken_);
}

// The new shirt's bands stand at this phase's spot until the phase is over.
void TieRubberBandsPhase::ParkBands() {
    TShirtController* shirt = LevelController->TShirtController.Get();
    if (!shirt || !shirt->RubberBandsHolder || !RubberBandsHolder) return;
    Transform* bands = shirt->RubberBandsHolder->transform();
    bands->SetParent(RubberBandsHolder->transform(), true);
    // The offset is cleared after the reparenting because a local position is measured from the
    // new parent.
    bands->localPosition = Vec3(0.0f);
}

void TieRubberBandsPhase::SetToolActive(bool active) {
    if (RubberBandsTool) RubberBandsTool->gameObject()->SetActive(active);
}

void TieRubberBandsPhase::Reset() {
    if (RubberBandsTool) RubberBandsTool->Reset();
    SetToolActive(false);
    if (Tutorial) Tutorial->HideRubberBands();
    finishing_ = false;
    recordedBands_ = 0;
    StopAllRoutines();
}

void TieRubberBandsPhase::Enable() {
    LevelPhase::Enable();
    // The bands take the colour selected as the phase begins to come in.
    TShirtController* shirt = LevelController ? LevelController->TShirtController.Get() : nullptr;
    TovanInventory* inventory = TovanInventory::TieInstance();
    const BandColorData* band = inventory ? inventory->GetSelectedBandColor() : nullptr;
    if (!shirt || !band) return;
    shirt->SetBandColor(band->BandColor);
    shirt->Recording.BandColor = band->BandColor;
}

Routine TieRubberBandsPhase::OnEnter() {
    finishing_ = false;
    recordedBands_ = 0;
    SetToolActive(true);
    if (Tutorial) Tutorial->ShowTutorial(this, Tutorial->RubberBandsAnimator);
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Show();
    }
    co_await NextFrame{};
}

void TieRubberBandsPhase::Update() {
    RecordBands();
    // The hand has done its job once the first band is tied.
    if (HasEnteredPhase && Tutorial && RubberBandsTool && RubberBandsTool->LastTiedRubberBandIndex == 0)
        Tutorial->HideRubberBands();
}

// For the shirt's time-lapse: each band as the tool ties it, and the moment they all pull tight.
void TieRubberBandsPhase::RecordBands() {
    TShirtController* shirt = LevelController ? LevelController->TShirtController.Get() : nullptr;
    if (!shirt || !RubberBandsTool) return;
    for (; recordedBands_ <= RubberBandsTool->LastTiedRubberBandIndex; ++recordedBands_)
        shirt->Recording.RecordBand(Time::time());
    if (RubberBandsTool->HasTriggeredEnd && !shirt->Recording.Tightened) shirt->Recording.Tightened = Time::time();
}

void TieRubberBandsPhase::Finish() {
    // Repeated calls start a single routine, so the level advances once; OnEnter and Reset open
    // the guard again.
    if (finishing_) return;
    finishing_ = true;
    StartRoutine(FinishWhenEntered());
}

Routine TieRubberBandsPhase::FinishWhenEntered() {
    // The controller marks the phase entered once its enter routine is over (a shirt without bands is
    // done in the first frame of the phase).
    while (!HasEnteredPhase) co_await NextFrame{};
    LevelController->TriggerNextPhase(false, true);
}

Routine TieRubberBandsPhase::OnExit() {
    SetToolActive(false);
    if (Tutorial) Tutorial->HideRubberBands();
    TShirtController* shirt = LevelController->TShirtController.Get();
    // Without this the bands would stay behind under the phase's holder while the shirt travels
    // on.
    if (shirt && shirt->RubberBandsHolder) shirt->RubberBandsHolder->transform()->SetParent(shirt->transform(), true);
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Hide();
    }
    co_await NextFrame{};
}

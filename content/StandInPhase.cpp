/*
 * Runs one configurable phase: entering prepares the customer and shirt, shows the hint, slides
 * the controls in and may start a timer. The timer and the confirm button both end in Finish,
 * where finished_ lets just the first through to the controller. Entering and Reset clear that
 * flag, so the phase can be played again.
 */
#include "content/StandInPhase.h"

#include "device/Phrases.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "platform/core/Time.h"
#include "platform/ui/UiText.h"
#include "ui/ConfirmationPopup.h"

Routine StandInPhase::OnEnter() {
    finished_ = false;
    if (ReportsMissionCompleted && !LevelController->IsVip)
        LevelController->ReportMissionCompleted(LevelController->GetCurrentGlobalLevelIndex());
    // A new customer replaces the last one; later phases bring her back after a restart cleared her.
    if (BringsCustomer) LevelController->ClearAllGirlModels(nullptr);
    EnsureCustomerAndShirt();
    if (DressesCustomer) LevelController->WearShirtOnGirl();
    if (HintPanel) HintPanel->SetActive(!HintKey.empty());
    if (Hint && !HintKey.empty()) Hint->text = Phrases::Get(HintKey);
    if (UsesControls && Controls)
        co_await Controls->SlideIn(ShowsReset);
    else
        co_await NextFrame{};
    // The clock starts after the slide-in, so that time is not counted; 0 ends the phase as soon
    // as it has entered, and a negative value leaves the end to Confirm.
    if (AutoAdvanceSeconds >= 0) StartRoutine(AutoAdvance(AutoAdvanceSeconds));
}

Routine StandInPhase::OnExit() {
    if (HintPanel) HintPanel->SetActive(false);
    if (UsesControls && Controls)
        co_await Controls->SlideOut(false);
    else
        co_await NextFrame{};
}

Routine StandInPhase::AutoAdvance(float seconds) {
    float left = seconds;
    while (left > 0) {
        co_await NextFrame{};
        ConfirmationPopup* popup = ConfirmationPopup::Instance();
        if (!popup || !popup->Shown) left -= Time::deltaTime();
    }
    // The controller marks the phase entered once OnEnter returns: wait for that.
    while (!HasEnteredPhase) co_await NextFrame{};
    Finish();
}

// Tests the index before asking for the phase, so a negative index never reaches the lookup.
bool StandInPhase::IsCurrent() const {
    return LevelController && LevelController->CurrentPhaseIndex >= 0 &&
           LevelController->GetCurrentPhase() == this;
}

void StandInPhase::Confirm() {
    if (HasEnteredPhase && IsCurrent()) Finish();
}

void StandInPhase::Finish() {
    if (finished_) return;
    // Set before the controller is told, so a confirm and a timer falling together move the game
    // on once.
    finished_ = true;
    ReportMissionStart();
    LevelController->TriggerNextPhase(false, !LevelController->IsVip);
}

// A skipped customer phase (a replay) still starts the mission.
void StandInPhase::OnSkip() {
    ReportMissionStart();
}

void StandInPhase::ReportMissionStart() {
    if (ReportsMissionStart && !LevelController->IsVip)
        LevelController->ReportMissionStarted(LevelController->GetCurrentGlobalLevelIndex());
}

void StandInPhase::EnsureCustomerAndShirt() {
    if (!LevelController->GirlController && LevelController->CurrentLevel) {
        LevelController->LoadNewGirlModel();
        // Runs only for a customer loaded here, not for one already present; without a current
        // level nothing is loaded.
        if (OnCustomerArrived && LevelController->GirlController)
            OnCustomerArrived(LevelController->GirlController.Get());
    }
    if (!LevelController->TShirtController && LevelController->CurrentLevel)
        LevelController->LoadNewTShirtModel(LevelController->CurrentLevel->Model);
}

void StandInPhase::Reset() {
    finished_ = false;
    StopAllRoutines();
}

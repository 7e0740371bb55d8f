/*
 * Decides whether a day's opening is played and ends it by one of two routes that meet in
 * StartDay: a call from the opened shop, or the timed Pass routine.
 */
#include "content/StandInDayStartPhase.h"

#include "catalogue/LevelSeries.h"
#include "level/LevelController.h"

bool StandInDayStartPhase::ShouldSkip(bool isRestart) {
    if (LevelPhase::ShouldSkip(isRestart)) return true;
    const ::LevelController* controller = LevelController;
    const LevelDay* day = controller->CurrentDay;
    return !day || day->DontShowDayUI || !day->IsLevelFirst(controller->CurrentLevel) ||
           controller->GetCurrentGlobalLevelIndex() == 0;
}

Routine StandInDayStartPhase::OnEnter() {
    // A new day begins with an empty shop floor.
    LevelController->ClearAllGirlModels(nullptr);
    if (FirstTimeCompleted && OpenShop)
        OpenShop();
    else
        StartRoutine(Pass());
    co_await NextFrame{};
}

// Runs beside OnEnter, not awaited in it: HasEnteredPhase turns true only after OnEnter returns,
// so waiting here from inside it would never end.
Routine StandInDayStartPhase::Pass() {
    co_await WaitSeconds{PassSeconds};
    while (!HasEnteredPhase) co_await NextFrame{};
    StartDay();
}

Routine StandInDayStartPhase::OnExit() {
    for (GameObject* object : ShowWhenDone)
        if (object) object->SetActive(true);
    co_await NextFrame{};
}

void StandInDayStartPhase::StartDay() {
    LevelController->TriggerNextPhase(false, true);
}

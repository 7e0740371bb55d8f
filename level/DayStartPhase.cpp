/*
 * Puts up the day banner and holds the game there until the start control is used. OnEnter
 * switches the screens, clears the customers, loads backdrop and shirt and refreshes the progress
 * bar; StartDay then triggers the next phase. When the phase is passed by, OnSkip still loads the
 * backdrop and shirt, which the level needs either way.
 */
#include "level/DayStartPhase.h"

#include "device/Phrases.h"
#include "level/LevelController.h"
#include "platform/core/Format.h"
#include "platform/ui/UiText.h"

// The start control is re-armed here and not in OnEnter, so Reset has to run between two showings.
void DayStartPhase::Reset() {
    ControlUsed = false;
    Screens.SetBackgroundShown(false);
    for (GameObject* o : {MoneyUI.Get(), ShopCollectionUI.Get(), DayStartUI.Get(), CustomerUI.Get(),
                          GameplayUI.Get(), GirlHolder.Get()})
        CustomerScreenHooks::SetActive(o, false);
}

bool DayStartPhase::ShouldSkip(bool isRestart) {
    const ::LevelController& c = *LevelController;
    // Global index 0 goes without the banner even when it opens its day; a day's first level at
    // index 4 can show it.
    return LevelPhase::ShouldSkip(isRestart) || c.ResumingLevel || c.CurrentDay->DontShowDayUI ||
           !c.CurrentDay->IsLevelFirst(c.CurrentLevel) || c.GetCurrentGlobalLevelIndex() == 0;
}

void DayStartPhase::LoadBackgroundAndShirt() {
    Screens.ChangeBackgroundFor(LevelController->GetCurrentGlobalLevelIndex());
    LevelController->LoadNewTShirtModel(LevelController->CurrentLevel->Model);
}

void DayStartPhase::OnSkip() {
    LoadBackgroundAndShirt();
    // OnEnter only reads this flag, so within this class it takes an earlier skip, such as that of
    // index 0, before the shop opens with the banner.
    FirstTimeCompleted = true;
}

Routine DayStartPhase::OnEnter() {
    for (GameObject* o : {MoneyUI.Get(), ShopCollectionUI.Get(), DayStartUI.Get()})
        CustomerScreenHooks::SetActive(o, true);
    for (GameObject* o : {CustomerUI.Get(), GameplayUI.Get(), GirlHolder.Get()})
        CustomerScreenHooks::SetActive(o, false);
    // A new day begins with an empty shop floor.
    LevelController->ClearAllGirlModels(nullptr);
    if (FirstTimeCompleted && OpenShop) OpenShop(true);
    LoadBackgroundAndShirt();
    if (DayText)
        DayText->text =
            Text::Format(Phrases::Get("day_w_placeholder"), LevelController->GetDisplayableCurrentDay());
    const ::LevelController& c = *LevelController;
    co_await Screens.DayProgressBar(c.GetCurrentLevelInDayIndex(),
                                    c.LevelSeries->GetDayIndex(c.GetCurrentGlobalLevelIndex()),
                                    static_cast<int>(c.CurrentDay->Levels.size()), true);
}

Routine DayStartPhase::OnExit() {
    // Only the banner goes here; the money and shop collection objects are left for Reset to hide.
    CustomerScreenHooks::SetActive(DayStartUI.Get(), false);
    co_return;
}

void DayStartPhase::StartDay() {
    if (ControlUsed || !HasEnteredPhase || !IsCurrent()) return;
    ControlUsed = true;
    LevelController->TriggerNextPhase(false, true);
}

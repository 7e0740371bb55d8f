#pragma once
// The first phase of a day: the day banner with the day's number and progress, the level's shirt
// loaded, and (once play is under way) the shop opened with its start-new-day button. The banner's
// start button and the shop's start-new-day button end it.
#include <functional>

#include "level/CustomerScreenHooks.h"
#include "level/LevelPhase.h"
#include "platform/core/Object.h"

class UiText;

class DayStartPhase : public LevelPhase {
public:
    // Scene references.
    Ref<GameObject> GameplayUI, MoneyUI, ShopCollectionUI, DayStartUI, CustomerUI, GirlHolder;
    Ref<UiText> DayText;
    CustomerScreenHooks Screens;
    std::function<void(bool showStartNewDay)> OpenShop;  // the shop's OpenShop; may be empty

    // Run-time: true once the phase has been skipped since the scene started.
    bool FirstTimeCompleted = false;

    // Ends the phase (bound to the banner's start button).
    void StartDay();

    Routine OnEnter() override;
    Routine OnExit() override;
    void OnSkip() override;
    bool ShouldSkip(bool isRestart) override;
    bool DoesAndroidBackQuitGame() override { return true; }

protected:
    void Reset() override;

public:
    // Run-time state: the start control has acted on this showing (a second tap does nothing).
    bool ControlUsed = false;

private:
    void LoadBackgroundAndShirt();
};

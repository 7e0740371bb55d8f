#pragma once
// Stands in for the day-start phase until its day banner exists: at the first level of a day (not the
// game's very first level, nor a day without day screens) it clears the customers and, once a day start
// has been passed over since the game started, opens the shop with its start-new-day button, which ends
// the phase; otherwise the phase passes by itself. The objects the shop hid come back as it ends.
#include <functional>
#include <vector>

#include "level/LevelPhase.h"

class StandInDayStartPhase : public LevelPhase {
public:
    // The day start's hook: opens the shop for the new day (ShopUI::OpenShop(true)).
    std::function<void()> OpenShop;
    float PassSeconds = 0.5f;               // without the shop, the phase ends after this long
    std::vector<GameObject*> ShowWhenDone;  // made active again as the phase ends

    // Run-time state: set whenever the phase is skipped.
    bool FirstTimeCompleted = false;

    bool ShouldSkip(bool isRestart) override;
    void OnSkip() override { FirstTimeCompleted = true; }
    Routine OnEnter() override;
    Routine OnExit() override;
    bool DoesAndroidBackQuitGame() override { return true; }
    // Ends the phase (the day banner's start control, the shop's start-new-day button).
    void StartDay();

protected:
    void Reset() override { StopAllRoutines(); }

private:
    Routine Pass();
};

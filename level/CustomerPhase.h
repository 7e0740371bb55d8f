#pragma once
// The customer's arrival: the customer screen with the day's number and progress, the previous
// customer leaving, the new one walking in and showing her request, and the start button with its
// tap-to-start hint. Tapping start reports the mission start and ends the phase.
#include <functional>

#include "level/CustomerScreenHooks.h"
#include "level/NextCustomerPhase.h"
#include "platform/core/Object.h"

class ClientRequest;
class Graphic;
class LevelSeries;
class UiText;

class CustomerPhase : public NextCustomerPhase {
public:
    // Scene references.
    Ref<GameObject> GameplayUI, MoneyUI, ShopCollectionUI, CustomerUI, GirlHolder, StartGameButtonGO;
    Ref<::ClientRequest> ClientRequest;
    Ref<UiText> LevelText;
    Ref<Graphic> TapToStartText;
    float TapToStartTextDelay = 1.0f;
    CustomerScreenHooks Screens;
    // The unlock progression's Refresh(levels, lastCompletedLevelIndex, animate); may be empty.
    std::function<void(const LevelSeries& levels, int lastCompletedLevelIndex, bool animate)>
        RefreshProgression;
    // The input blocker's Flash(in, stay, out); may be empty.
    std::function<void(float in, float stay, float out)> FlashInputBlocker;
    std::function<void()> StartLevelHaptic;  // may be empty

    // Plays the haptic, reports the mission start and ends the phase (bound to the start button).
    void StartServingCustomer();
    // Opens the free studio instead (bound to the studio button), once, while she waits to be served.
    void OpenStudio();

    Routine OnExit() override;
    void OnSkip() override;
    bool ShouldSkip(bool isRestart) override;
    bool DoesAndroidBackQuitGame() override { return true; }

protected:
    void Reset() override;
    Routine DoBeforeWalkOut() override;
    Routine DoAfterWalkIn() override;

public:
    // Run-time state: the start control has acted on this showing (a second tap does nothing).
    bool ControlUsed = false;

private:
    void SetTapToStartAlpha(float alpha);
    void Flash(float in, float stay, float out);
};

#pragma once
// A phase that stands in for one whose gameplay is still to come: it brings in the customer and the
// shirt when the level needs them, shows its hint, and ends by itself after a while or when the player
// confirms with the level controls. While a popup is open its clock stands still.
#include <functional>
#include <string>

#include "level/LevelPhase.h"
#include "platform/core/Object.h"

class GirlController;
class LevelControls;
class UiText;

class StandInPhase : public LevelPhase {
public:
    // Configuration.
    std::string HintKey;            // phrase shown while in focus (empty: none)
    float AutoAdvanceSeconds = -1;  // 0 or more: ends by itself that long after entering
    bool UsesControls = false;      // slides the confirm button in (and the reset button with ShowsReset)
    bool ShowsReset = false;
    bool BringsCustomer = false;    // a new customer arrives in this phase (every phase makes sure
                                    // the customer and her shirt are there)
    bool DressesCustomer = false;   // she puts the shirt on when this phase enters
    bool QuitsGame = false;         // the back button asks to quit the game here
    bool HandlesBackButton = true;  // false: the back button does nothing here (the end of a level)
    // Level analytics of a normal level: the customer's phase reports the mission start as it ends, the
    // end's phase the mission completed as it comes in.
    bool ReportsMissionStart = false;
    bool ReportsMissionCompleted = false;
    std::function<void(GirlController*)> OnCustomerArrived;  // after her template was instantiated
    Ref<LevelControls> Controls;
    Ref<UiText> Hint;
    Ref<GameObject> HintPanel;

    Routine OnEnter() override;
    Routine OnExit() override;
    void OnSkip() override;
    bool DoesAndroidBackQuitGame() override { return QuitsGame; }
    bool ShouldHandleAndroirBackButton() override { return HandlesBackButton; }

    // The confirm button: ends the phase once it has entered and is the current one.
    void Confirm();
    bool IsCurrent() const;

protected:
    void Reset() override;

private:
    Routine AutoAdvance(float seconds);
    void EnsureCustomerAndShirt();
    void Finish();
    void ReportMissionStart();
    bool finished_ = false;
};

#pragma once
// The walk-in of a new customer, shared by the customer and VIP customer phases: the concrete phase
// prepares its screen, the previous customer waves and walks out, the new one walks in, the phase
// finishes its screen and she starts her idle loop.
#include "level/LevelPhase.h"

class NextCustomerPhase : public LevelPhase {
public:
    // Seconds between the old customer starting to walk out and the new one starting to walk in.
    float WalkOutDelay = 0.3f;

    Routine OnEnter() override;
    // Brings the level's customer in without any walk.
    void OnSkip() override;

protected:
    virtual Routine DoBeforeWalkOut() = 0;
    virtual Routine DoAfterWalkIn() = 0;
    // A customer brought in by a skip stands at the counter breathing, without her idle loop (call it once
    // her holder is shown).
    void StandAtCounter();
};

#pragma once
// Ties the rubber bands around the folded shirt, one per tap anywhere in the safe area (not over the
// interface): each tap plays the next band's "Tie" with a haptic and the tying sound and moves the
// progress bar on. When the last band's animation has finished, every band and the shirt tighten, the
// bands' colliders are baked and the tool asks for the next phase. A shirt without bands is done at once.
#include <functional>

#include "platform/core/Routine.h"
#include "shirt/tools/BaseTool.h"

class ISoundPlay;
class ProgressBar;

class RubberBandsTool : public BaseTool {
public:
    // Configuration.
    ::ProgressBar* Progress = nullptr;
    std::function<void()> HapticPlay;    // one haptic per tied band; may be empty
    ISoundPlay* TyingSound = nullptr;    // none: silent
    // Goes on to the next phase (the level controller's TriggerNextPhase(false, true)).
    std::function<void()> TriggerNextPhase;

    // Run-time state.
    int LastTiedRubberBandIndex = -1;
    bool HasTriggeredEnd = false;

    void Update() override;
    void Reset() override;

private:
    Routine Tie(int index);
    void BakeBandColliders(TShirtController& shirt);
    void End();
};

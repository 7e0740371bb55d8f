#pragma once
// The fold phase: the player folds the shirt with the fold tool; once the fold passes
// AutomoveTriggerPercent the tool is switched off and the phase folds the rest by itself, then moves on.
// On its way out it bakes the folded shape into the shirt's collider, so that the dye finds the folds.
#include "level/LevelPhase.h"

class FoldTool;
class ProgressBar;
class Tutorial;

class FoldPhase : public LevelPhase {
public:
    // Configuration.
    float AutomoveTriggerPercent = 0.8f;
    float AutomoveDuration = 0.45f;
    ::FoldTool* FoldTool = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ::ProgressBar* ProgressBar = nullptr;

    // Run-time state.
    bool HasTriggeredEnd = false;

    Routine OnEnter() override;
    Routine OnExit() override;
    // After the frame's Update, so the bar shows the fold the tool has just set.
    void LateUpdate() override;

protected:
    void Reset() override;

private:
    Routine CompleteFold();
    void SetToolActive(bool active);
    bool hintHidden_ = false;
};

#pragma once
// The band phase: the player ties the rubber bands around the folded shirt with the bands tool, one per
// tap; the tool ends the phase after the last band. The current shirt's bands wait under this phase's
// RubberBandsHolder from the moment the shirt is spawned (so they slide in with the phase) and go back to
// the shirt when the phase ends, to travel on with it into the dye and the wash.
#include "level/LevelPhase.h"

class ProgressBar;
class RubberBandsTool;
class Tutorial;

class TieRubberBandsPhase : public LevelPhase {
public:
    // Configuration.
    ::RubberBandsTool* RubberBandsTool = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ::ProgressBar* ProgressBar = nullptr;
    GameObject* RubberBandsHolder = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Enable() override;
    Routine OnEnter() override;
    Routine OnExit() override;
    void Update() override;

    // Goes on to the next phase once this one has entered (the bands tool's end).
    void Finish();

protected:
    void OnLevelControllerSet() override;
    void Reset() override;

private:
    void ParkBands();
    void RecordBands();
    void SetToolActive(bool active);
    Routine FinishWhenEntered();
    int shirtToken_ = 0;
    bool finishing_ = false;
    int recordedBands_ = 0;  // of the tool's tied bands, how many the shirt's record has
};

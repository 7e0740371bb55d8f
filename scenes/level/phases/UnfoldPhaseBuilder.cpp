// The unfold phase: a tap opens the shirt under the level-end confetti (WashSelfiePhases builds it).
#include "level/UnfoldPhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/level/WashSelfiePhases.h"

LevelPhase* PhaseBuilders::Unfold(PhaseSite& site) {
    return site.Scene.UnfoldPhase = WashSelfiePhases::MakeUnfold(site.Object, site.Controller, site.Scene);
}

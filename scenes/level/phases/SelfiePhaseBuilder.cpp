// The selfie phase: the photo booth, its cameras and pictures (WashSelfiePhases builds it).
#include "level/SelfiePhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/level/WashSelfiePhases.h"

LevelPhase* PhaseBuilders::Selfie(PhaseSite& site) {
    return site.Scene.SelfiePhase = WashSelfiePhases::MakeSelfie(site.Object, site.Controller, site.Scene);
}

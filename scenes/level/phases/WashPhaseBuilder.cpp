// The wash phase: the shirt swiped down into the basin and back up (WashSelfiePhases builds it).
#include "level/WashPhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/level/WashSelfiePhases.h"

LevelPhase* PhaseBuilders::Wash(PhaseSite& site) {
    FrameShirt(site, WorkShot::Basin);
    return site.Scene.WashPhase = WashSelfiePhases::MakeWash(site.Object, site.Controller, site.Scene);
}

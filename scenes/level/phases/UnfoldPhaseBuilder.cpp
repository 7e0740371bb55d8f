// The unfold phase: a tap opens the shirt under the level-end confetti (WashSelfiePhases builds it).
#include "level/LevelController.h"
#include "level/UnfoldPhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/level/WashSelfiePhases.h"

LevelPhase* PhaseBuilders::Unfold(PhaseSite& site) {
    FrameShirt(site, WorkShot::Folded);
    const ZoomData reveal = WorkFraming(WorkShot::Reveal, site.Controller->TShirtHolder->transform()->position());
    return site.Scene.UnfoldPhase = WashSelfiePhases::MakeUnfold(site.Object, site.Controller, site.Scene, reveal);
}

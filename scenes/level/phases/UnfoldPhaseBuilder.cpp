// The unfold phase: a tap opens the shirt under the level-end confetti (WashSelfiePhases builds it).
#include "level/LevelController.h"
#include "level/UnfoldPhase.h"
#include "devtools/PhaseBot.h"
#include "platform/input/Input.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/level/WashSelfiePhases.h"

LevelPhase* PhaseBuilders::Unfold(PhaseSite& site) {
    FrameShirt(site, WorkShot::Folded);
    const ZoomData reveal = WorkFraming(WorkShot::Reveal, site.Controller->TShirtHolder->transform()->position());
    UnfoldPhase* phase = site.Scene.UnfoldPhase = WashSelfiePhases::MakeUnfold(site.Object, site.Controller, site.Scene, reveal);
    // The bot taps the shirt.
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) {
        return GestureOnShirt(hands, phase, where + " to end after a tap on the shirt", hands.RetapTime(),
                              [](Vec2 shirt, Vec2) { Input::ScriptTap(shirt); });
    };
    return phase;
}

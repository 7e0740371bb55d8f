// The selfie phase: the photo booth, its cameras and pictures (WashSelfiePhases builds it).
#include "level/SelfiePhase.h"
#include "devtools/PhaseBot.h"
#include "platform/input/Input.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/level/WashSelfiePhases.h"

LevelPhase* PhaseBuilders::Selfie(PhaseSite& site) {
    SelfiePhase* phase = site.Scene.SelfiePhase = WashSelfiePhases::MakeSelfie(site.Object, site.Controller, site.Scene);
    // The bot taps the shirt.
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) {
        return GestureOnShirt(hands, phase, where + " to end after a tap on the shirt", hands.RetapTime(),
                              [](Vec2 shirt, Vec2) { Input::ScriptTap(shirt); });
    };
    return phase;
}

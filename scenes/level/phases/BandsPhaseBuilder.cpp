// The band phase with its tool: a tap ties the next band; the bands wait at the phase's spot over the
// shirt holder.
#include "art/sounds/GameSounds.h"
#include "device/HapticPlay.h"
#include "device/SoundPlay.h"
#include "devtools/PhaseBot.h"
#include "platform/input/Input.h"
#include "level/LevelController.h"
#include "level/TieRubberBandsPhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "shirt/tools/RubberBandsTool.h"

LevelPhase* PhaseBuilders::Bands(PhaseSite& site) {
    const auto made = PhaseWithTool<TieRubberBandsPhase, RubberBandsTool>(site, WorkShot::Folded, "RubberBandsTool");
    TieRubberBandsPhase* phase = made.first;
    RubberBandsTool* tool = made.second;
    LevelController* controller = site.Controller;
    tool->Progress = site.Scene.WorkProgress;
    tool->TriggerNextPhase = [phase] { phase->Finish(); };
    tool->TyingSound = GameSounds::MakePlayer(tool->transform(), "tie");
    auto* tied = tool->gameObject()->AddComponent<HapticPlay>();
    tied->Haptic = HapticType::MediumImpact;
    tool->HapticPlay = [tied] { tied->Play(); };
    phase->RubberBandsTool = tool;
    phase->Tutorial = site.Scene.Tutorial;
    phase->ProgressBar = site.Scene.WorkProgress;
    phase->RubberBandsHolder = GameObject::Create("RubberBandsHolder", site.Object->transform());
    phase->RubberBandsHolder->transform()->localPosition = controller->TShirtHolder->transform()->position();
    site.Scene.BandsPhase = phase;
    // The bot taps the shirt, a little to one side or the other each time.
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) {
        return GestureOnShirt(hands, phase, where + " to end after taps on the shirt", 0.45f,
                              [&hands](Vec2 shirt, Vec2 screen) {
                                  const int n = hands.NextStroke();
                                  Input::ScriptTap(shirt + Vec2(screen.x * 0.02f * static_cast<float>(n % 3 - 1), 0));
                              });
    };
    return phase;
}

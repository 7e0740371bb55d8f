// The fold phase with its tool: the player drags over the shirt to fold it.
#include "art/sounds/GameSounds.h"
#include "device/HapticManager.h"
#include "device/SoundPlay.h"
#include "devtools/PhaseBot.h"
#include "platform/input/Input.h"
#include "level/FoldPhase.h"
#include "level/LevelController.h"
#include "scenes/level/PhaseBuilders.h"
#include "shirt/tools/FoldTool.h"

LevelPhase* PhaseBuilders::Fold(PhaseSite& site) {
    const auto made = PhaseWithTool<FoldPhase, FoldTool>(site, WorkShot::Open, "FoldTool");
    FoldPhase* phase = made.first;
    FoldTool* tool = made.second;
    tool->FoldingSound = GameSounds::MakePlayer(tool->transform(), "fold");
    // About three relaxed back-and-forth thumb strokes fold the shirt far enough to finish by itself.
    tool->FoldDistance = 0.75f;
    tool->Haptics = site.Haptics;
    phase->FoldTool = tool;
    phase->Tutorial = site.Scene.Tutorial;
    phase->ProgressBar = site.Scene.WorkProgress;
    site.Scene.FoldPhase = phase;
    // The bot strokes left and right across the shirt, a little higher or lower each time; the settings
    // it looks at once, at the start of the first fold (the level screen is up then, nothing covers it).
    PhaseBot* bot = AddBot(phase);
    bot->VisitsSettings = true;
    bot->Step = [phase](BotHands& hands, const std::string& where) {
        return GestureOnShirt(hands, phase, where + " to end after strokes across the shirt", 0.1f,
                              [&hands](Vec2 shirt, Vec2 screen) {
                                  const int n = hands.NextStroke();
                                  const float reach = screen.x * 0.26f, lift = screen.y * 0.03f * static_cast<float>(n % 3 - 1);
                                  const Vec2 from = shirt + Vec2(n % 2 ? reach : -reach, lift);
                                  const Vec2 to = shirt + Vec2(n % 2 ? -reach : reach, -lift);
                                  Input::ScriptDrag(from, to, 18);
                              });
    };
    return phase;
}

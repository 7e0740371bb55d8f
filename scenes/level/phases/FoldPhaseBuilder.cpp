// The fold phase with its tool: the player drags over the shirt to fold it.
#include "art/sounds/GameSounds.h"
#include "device/HapticManager.h"
#include "device/SoundPlay.h"
#include "level/FoldPhase.h"
#include "level/LevelController.h"
#include "scenes/level/PhaseBuilders.h"
#include "shirt/tools/FoldTool.h"

LevelPhase* PhaseBuilders::Fold(PhaseSite& site) {
    FrameShirt(site, WorkShot::Open);
    auto* phase = site.Object->AddComponent<FoldPhase>();
    auto* tool = GameObject::Create("FoldTool", site.Object->transform())->AddComponent<FoldTool>();
    LevelController* controller = site.Controller;
    tool->CurrentShirt = [controller] { return controller->TShirtController.Get(); };
    tool->FoldingSound = GameSounds::MakePlayer(tool->transform(), "fold");
    // About three relaxed back-and-forth thumb strokes fold the shirt far enough to finish by itself.
    tool->FoldDistance = 0.75f;
    tool->Haptics = site.Haptics;
    phase->FoldTool = tool;
    phase->Tutorial = site.Scene.Tutorial;
    phase->ProgressBar = site.Scene.WorkProgress;
    site.Scene.FoldPhase = phase;
    return phase;
}

// The fold phase with its tool: the player drags over the shirt to fold it.
#include "art/sounds/GameSounds.h"
#include "device/HapticManager.h"
#include "device/SoundPlay.h"
#include "level/FoldPhase.h"
#include "level/LevelController.h"
#include "scenes/level/PhaseBuilders.h"
#include "shirt/tools/FoldTool.h"

LevelPhase* PhaseBuilders::Fold(PhaseSite& site) {
    auto* phase = site.Object->AddComponent<FoldPhase>();
    auto* tool = GameObject::Create("FoldTool", site.Object->transform())->AddComponent<FoldTool>();
    LevelController* controller = site.Controller;
    tool->CurrentShirt = [controller] { return controller->TShirtController.Get(); };
    tool->FoldingSound = GameSounds::MakePlayer(tool->transform(), "fold");
    tool->Haptics = site.Haptics;
    phase->FoldTool = tool;
    phase->Tutorial = site.Scene.Tutorial;
    phase->ProgressBar = site.Scene.WorkProgress;
    site.Scene.FoldPhase = phase;
    return phase;
}

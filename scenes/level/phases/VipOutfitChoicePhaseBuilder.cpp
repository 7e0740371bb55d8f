// The VIP customer's choice of outfit and tie pattern, in two strips over the level screen.
#include "content/GameContent.h"
#include "level/VipOutiftChoicePhase.h"
#include "platform/ui/Canvas.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/screens/VipScreens.h"

LevelPhase* PhaseBuilders::VipOutfitChoice(PhaseSite& site) {
    auto* phase = site.Object->AddComponent<VipOutiftChoicePhase>();
    LevelSceneBuilder::Scene& scene = site.Scene;
    VipScreens::BuildOutfitChoice(scene.Hud.Canvas->transform(), site.GameplayUi, phase, scene.Hud.Controls,
                                 IconPicture, &site.Content.Outfits, &site.Content.Ties);
    phase->DontJump = true;  // the table is empty until the two choices merge into her shirt
    scene.VipChoice = phase;
    return phase;
}

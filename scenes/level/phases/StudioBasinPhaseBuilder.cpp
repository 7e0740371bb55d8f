// The free studio's choice of basin: a strip of the owned basins like the outfit choice's, under the
// outfit choice's instruction line.
#include "content/GameContent.h"
#include "inventory/screens/SelectorStrip.h"
#include "level/StudioBasinPhase.h"
#include "level/VipOutiftChoicePhase.h"
#include "platform/ui/Canvas.h"
#include "scenes/level/PhaseBuilders.h"

LevelPhase* PhaseBuilders::StudioBasin(PhaseSite& site) {
    auto* phase = site.Object->AddComponent<StudioBasinPhase>();
    LevelSceneBuilder::Scene& scene = site.Scene;
    SelectorStrip::Parts parts = SelectorStrip::Build(scene.Hud.Canvas->transform(), "BasinSelector", 230, 36);
    auto* selector = parts.Strip->gameObject()->AddComponent<BasinSelector>();
    selector->ItemsHolder = parts.Holder;
    selector->ScrollRect = parts.ScrollView;
    selector->IconSprite = IconPicture;
    selector->CollectionOfAllItems = &site.Content.Aquariums;
    phase->Selector = selector;
    phase->Controls = scene.Hud.Controls;
    if (scene.VipChoice) phase->InstructionsText = scene.VipChoice->InstructionsText;
    phase->DontJump = true;  // the shirt stays as the choice merged it
    return phase;
}

// The VIP customer's choice of outfit and tie pattern, in two strips over the level screen.
#include "content/GameContent.h"
#include "devtools/PhaseBot.h"
#include "inventory/progress/TovanInventory.h"
#include "inventory/screens/OutfitSelector.h"
#include "inventory/screens/TieSelector.h"
#include "platform/ui/Button.h"
#include "level/VipOutiftChoicePhase.h"
#include "platform/ui/Canvas.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/screens/VipScreens.h"

namespace {
// The bot takes an outfit first, then a tie pattern that makes a shirt with it (each other time a
// different one); the confirm button after each is the usual one.
bool Choose(VipOutiftChoicePhase* choice, BotHands& hands, const std::string& where) {
    if (!choice->OutfitSelector || !choice->TieSelector) return false;
    const auto& outfits = choice->OutfitSelector->ButtonsForAvailableItems;
    const auto& ties = choice->TieSelector->ButtonsForAvailableItems;
    if (!choice->Outfit && !outfits.empty()) {
        const size_t pick = hands.LevelsCompleted() % outfits.size();
        hands.TapAndWait(outfits[pick]->Button, "outfit card", choice, where + " to take the outfit");
        return true;
    }
    if (choice->Outfit && !choice->Tie && !ties.empty()) {
        const TovanInventory* inventory = TovanInventory::TieInstance();
        size_t pick = 0;
        for (size_t i = 0; i < ties.size(); ++i)
            if (inventory && inventory->GetTShirtControllerForOutfitAndTie(choice->Outfit, choice->TieSelector->AvailableItems[i])) {
                pick = i;
                break;
            }
        hands.TapAndWait(ties[pick]->Button, "tie pattern card", choice, where + " to take the tie pattern");
        return true;
    }
    return false;
}
}  // namespace

LevelPhase* PhaseBuilders::VipOutfitChoice(PhaseSite& site) {
    auto* phase = site.Object->AddComponent<VipOutiftChoicePhase>();
    LevelSceneBuilder::Scene& scene = site.Scene;
    VipScreens::BuildOutfitChoice(scene.Hud.Canvas->transform(), site.GameplayUi, phase, scene.Hud.Controls,
                                 IconPicture, &site.Content.Outfits, &site.Content.Ties);
    phase->DontJump = true;  // the table is empty until the two choices merge into her shirt
    scene.VipChoice = phase;
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) { return Choose(phase, hands, where); };
    return phase;
}

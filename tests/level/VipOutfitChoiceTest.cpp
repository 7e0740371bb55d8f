/*
 * Plays the VIP outfit and tie choice through its selectors and buttons and checks which shirt
 * comes out. SetUp prepares hooks before a test calls Build: wireInventory fills the collections,
 * configure makes the selectors, controls and phase, and every shirt template notes itself in
 * built when it is made. The tests then unlock items, start the VIP variant of level 1, press an
 * outfit and confirm, then press a tie and confirm. A pair with a template builds that shirt and
 * moves the level on; a pair without one builds nothing and stays in the phase.
 */
#include "LevelScene.h"
#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"
#include "inventory/screens/OutfitSelector.h"
#include "inventory/screens/TieSelector.h"
#include "level/LevelControls.h"
#include "level/VipOutiftChoicePhase.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace {
class VipOutfitChoiceTest : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        MakeCatalogue({3});
        for (auto* t : {&teeSpiral, &tankStripes}) {
            // The pointer t is captured by value, so each template records itself; a reference to
            // the loop variable would dangle once the loop is over.
            t->Build = [this, t](Transform* p) {
                built.push_back(t);
                return GameObject::Create("Shirt", p)->AddComponent<TShirtController>();
            };
            shirts.Items.push_back(t);
        }
        wireInventory = [this](TovanInventory& i) {
            // No test unlocks longSleeve, so a selector that ignored ownership would offer three
            // outfits instead of two.
            outfitsList.Items = {&tee, &tank, &longSleeve};
            tiesList.Items = {&spiral, &stripes};
            i.TShirtCollection = &shirts;
        };
        configure = [this] {
            auto strip = [this](const char* name) {
                auto* rect = Make<RectTransform>(name);
                rect->sizeDelta = {1080, 300};
                auto* holder = Make<RectTransform>("Holder", rect->transform());
                return std::pair{rect, holder};
            };
            auto [outfitRect, outfitHolder] = strip("Outfits");
            outfits = outfitRect->gameObject()->AddComponent<OutfitSelector>();
            outfits->ItemsHolder = outfitHolder;
            outfits->CollectionOfAllItems = &outfitsList;
            auto [tieRect, tieHolder] = strip("Ties");
            ties = tieRect->gameObject()->AddComponent<TieSelector>();
            ties->ItemsHolder = tieHolder;
            ties->CollectionOfAllItems = &tiesList;
            controls = Make<LevelControls>("Controls");
            controls->ConfirmButton = Make<Button>("Confirm", controls->transform());
            controls->ResetButton = Make<Button>("Reset", controls->transform());
            controls->ConfirmButtonRect = Make<RectTransform>("ConfirmRect");
            controls->ResetButtonRect = Make<RectTransform>("ResetRect");
            GameObject* o = world().CreateObject("VipOutiftChoicePhase", controller->transform());
            choice = o->AddComponent<VipOutiftChoicePhase>();
            choice->OutfitSelector = outfits;
            choice->TieSelector = ties;
            choice->Controls = controls;
            choice->ChoosenOutfitHolder = world().CreateObject("OutfitCard", nullptr);
            choice->ChoosenTieHolder = world().CreateObject("TieCard", nullptr);
            // Settle's 40 frames have to outlast this delay, because the first test checks right
            // after them that the phase has moved on.
            choice->DelayBeforeNextPhase = 0.05f;
            // Placed at the front so that the VIP variant of a level starts with the choice.
            controller->VipPhases.insert(controller->VipPhases.begin(), choice);
        };
    }
    void Press(InventorySelectorButton* b) { b->Button->Press(); }
    void Settle(int frames = 40) { Frames(frames); }

    OutfitInventoryItem tee{"outfit_tee", {}}, tank{"outfit_tank", {}}, longSleeve{"outfit_long", {}};
    TieInventoryItem spiral{"tie_spiral", {}}, stripes{"tie_stripes", {}};
    // Tee goes only with spiral and tank only with stripes; tee with stripes is the pair that has
    // no shirt.
    TShirtTemplate teeSpiral{"tee_spiral", &tee, &spiral, {}}, tankStripes{"tank_stripes", &tank, &stripes, {}};
    TShirtCollection shirts;
    OutfitInventoryItemCollection outfitsList;
    TieInventoryItemCollection tiesList;
    std::vector<const TShirtTemplate*> built;
    OutfitSelector* outfits = nullptr;
    TieSelector* ties = nullptr;
    LevelControls* controls = nullptr;
    VipOutiftChoicePhase* choice = nullptr;
};
}  // namespace

TEST_F(VipOutfitChoiceTest, OutfitThenTieMergeIntoThatShirtAndTheLevelGoesOn) {
    Build(3, 1);
    Frames(1);
    // Tank is unlocked after tee, so it takes index 0 of the outfits, and stripes is the only tie
    // owned. Pressing the first button of each therefore gives tank with stripes, which is
    // tankStripes.
    inventory->Unlock(std::vector<const IInventoryItem*>{&tee, &tank, &stripes});
    controller->SetupLevel(1, true, false);  // the VIP variant: the choice comes first
    Settle();
    ASSERT_EQ(controller->GetCurrentPhase(), choice);
    // Only owned items are offered, newest first.
    ASSERT_EQ(outfits->ButtonsForAvailableItems.size(), 2u);
    EXPECT_EQ(outfits->AvailableItems[0], &tank);
    controls->ConfirmButton->Press();  // nothing chosen yet: nothing happens
    EXPECT_TRUE(ties->ButtonsForAvailableItems.empty());

    Press(outfits->ButtonsForAvailableItems[0]);
    EXPECT_EQ(choice->Outfit, &tank);
    EXPECT_TRUE(choice->ChoosenOutfitHolder->activeSelf());
    controls->ConfirmButton->Press();
    Settle();
    ASSERT_EQ(ties->ButtonsForAvailableItems.size(), 1u);
    EXPECT_TRUE(outfits->ButtonsForAvailableItems.empty());
    Press(ties->ButtonsForAvailableItems[0]);
    controls->ConfirmButton->Press();
    Settle();
    // Checked first because back() on an empty vector is undefined.
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back(), &tankStripes);
    EXPECT_FALSE(choice->ChoosenOutfitHolder->activeSelf());
    EXPECT_NE(controller->GetCurrentPhase(), choice);  // on to the dyeing
    EXPECT_TRUE(controller->IsVip);
}

TEST_F(VipOutfitChoiceTest, APairWithoutAShirtStaysInTheChoice) {
    Build(3, 1);
    Frames(1);
    inventory->Unlock(std::vector<const IInventoryItem*>{&tee, &stripes});
    controller->SetupLevel(1, true, false);
    Settle();
    Press(outfits->ButtonsForAvailableItems[0]);
    controls->ConfirmButton->Press();
    Settle();
    Press(ties->ButtonsForAvailableItems[0]);
    // Counted just before the last confirm, so shirts built earlier in the level don't affect the
    // comparison.
    const size_t shirtsBefore = built.size();
    controls->ConfirmButton->Press();
    Settle();
    EXPECT_EQ(controller->GetCurrentPhase(), choice);  // no tee with stripes: it logs and waits
    EXPECT_EQ(built.size(), shirtsBefore);
}

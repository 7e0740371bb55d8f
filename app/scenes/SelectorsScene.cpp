// selectors: the workshop with the dye colour strip of the current level (her colours first, the first
// one picked) and, above it, the strip of owned outfits that the VIP customer chooses from.
#include <algorithm>
#include <cmath>

#include "app/AppRegistry.h"
#include "content/GameContent.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "inventory/screens/OutfitSelector.h"
#include "inventory/screens/ToolSelector.h"
#include "inventory/progress/TovanInventory.h"
#include "level/LevelController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSprites.h"
#include "ui/CanvasScaleController.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

namespace {
// A plain tee, drawn in code, for the outfit cards.
std::shared_ptr<Sprite> TeeIcon() {
    // The shape is a signed distance: negative inside the tee, zero on its outline, positive
    // outside.
    return UiSprites::FromDistance("selectors-tee", 96, [](float x, float y) {
        // Signed distance to a box given by its centre and half sizes. The hypot term counts
        // outside the box, the min term inside. For the body box, the centre (48, 42) gives -22,
        // the way to the nearest side, and (80, 42) gives 10.
        auto box = [x, y](float cx, float cy, float hw, float hh) {
            float dx = std::abs(x - cx) - hw, dy = std::abs(y - cy) - hh;
            return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
        };
        float body = box(48, 42, 22, 32), sleeves = box(48, 66, 40, 10);
        // The neck is a circle of radius 9 with its sign turned, so the max below cuts it out of
        // the joined boxes. At (48, 72) the boxes give -4 but the neck gives 3, so the point lies
        // outside the tee.
        float neck = 9 - std::hypot(x - 48, y - 78);
        return std::max(std::min(body, sleeves), neck);
    });
}

// Starts both strips once the level is set up.
class SelectorsDemo : public Behaviour {
public:
    Ref<ToolSelector> Colours;
    Ref<OutfitSelector> Outfits;
    void Start() override {
        // Unlocking comes before the strips are set up, so that the outfit strip has the whole
        // catalogue to offer and not just what was owned before.
        if (auto* inventory = TovanInventory::TieInstance(); inventory && GameContent::Current()) {
            std::vector<const OutfitInventoryItem*> all(GameContent::Current()->Outfits.Items);
            inventory->Unlock(all);
        }
        // Each routine is started on its own strip, so it belongs to that strip and not to this
        // component.
        if (Colours) Colours->StartRoutine(Colours->SetupTools());
        if (Outfits) Outfits->StartRoutine(Outfits->SetupItems());
    }
};
}  // namespace

static RegisterScene selectors("selectors", "the workshop with the colour strip and the outfit strip",
                               [](World& world, const AppOptions&) {
                                   auto scene = LevelSceneBuilder::Build(world);
                                   // The scope lasts to the end of the function, so the objects
                                   // below are created and wired within it.
                                   ConstructionScope scope(world);
                                   GameObject* root = GameObject::Create("Selectors");
                                   OwnCanvas::Add(root, CanvasOrder::EndScreens);
                                   auto colours = SelectorStrip::Build(root->transform(), "Colours");
                                   auto* tools = colours.Strip->gameObject()->AddComponent<ToolSelector>();
                                   tools->ToolsHolder = colours.Holder;
                                   tools->ScrollRect = colours.ScrollView;
                                   LevelController* controller = scene.LevelController;
                                   // The level is read at each call, not here, so the strip gets
                                   // the level that is current when it asks. The controller must
                                   // outlive the strip.
                                   tools->CurrentLevel = [controller] { return controller->CurrentLevel; };
                                   auto outfits = SelectorStrip::Build(root->transform(), "Outfits", 230, 300);
                                   auto* items = outfits.Strip->gameObject()->AddComponent<OutfitSelector>();
                                   items->ItemsHolder = outfits.Holder;
                                   items->ScrollRect = outfits.ScrollView;
                                   items->CollectionOfAllItems = &GameContent::Current()->Outfits;
                                   // The item's own icon is ignored, so each outfit card shows the
                                   // same tee.
                                   items->IconSprite = [](const ItemIcon&) { return TeeIcon(); };
                                   auto* demo = root->AddComponent<SelectorsDemo>();
                                   demo->Colours = tools;
                                   demo->Outfits = items;
                               });

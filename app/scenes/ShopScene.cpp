// The shop on its own: the workshop scene with the shop opened from its entry button once the level's
// first phase is under way (the upgrades bought so far stand in the room).
#include "app/AppRegistry.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "inventory/screens/ShopUI.h"
#include "level/LevelController.h"

namespace {
class OpenShopOnce : public Behaviour {
public:
    ShopUI* Shop = nullptr;
    void Update() override {
        LevelController* controller = LevelController::Instance();
        if (!Shop || !controller || controller->CurrentPhaseIndex < 0 ||
            !controller->GetCurrentPhase()->HasEnteredPhase)
            return;
        if (!Shop->Shown) Shop->OpenShop(false);
        Shop = nullptr;
    }
};
}  // namespace

static RegisterScene shop("shop", "the workshop with the shop open", [](World& world, const AppOptions&) {
    auto scene = LevelSceneBuilder::Build(world);
    GameObject::Create("Scripted")->AddComponent<OpenShopOnce>()->Shop = scene.Shop;
});

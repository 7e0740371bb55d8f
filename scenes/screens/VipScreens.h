#pragma once
// The screens of a VIP customer: her offer (title, bonus, the advert-backed start button and the quiet
// skip), the outfit-and-tie choice (two selector strips, two choice cards that merge into the shirt)
// and the rewards (her gift box with the bonus). Each is wired to its phase here.
#include <functional>
#include <memory>

#include "catalogue/InventoryItemCollection.h"
#include "platform/core/Math.h"

class GameObject;
class GameplayBackground;
class LevelControls;
class MoneyHolder;
class Transform;
class VipCustomerPhase;
class VipOutiftChoicePhase;
class VipRewardsPhase;
struct ItemIcon;
struct Sprite;

namespace VipScreens {
using IconSprite = std::function<std::shared_ptr<Sprite>(const ItemIcon&)>;

// The offer screen on a canvas of its own; its title and start group start hidden.
void BuildCustomerScreen(Transform* parent, VipCustomerPhase* phase);
// The strips and cards of the choice, on the level screen's canvas under `gameplayUi`.
// The strips offer the owned items among `outfits` and `ties`.
void BuildOutfitChoice(Transform* hudCanvas, Transform* gameplayUi, VipOutiftChoicePhase* phase,
                       LevelControls* controls, IconSprite icons, const OutfitInventoryItemCollection* outfits,
                       const TieInventoryItemCollection* ties);
// The gift box screen; its coins fly to `money`.
void BuildRewardsScreen(Transform* parent, VipRewardsPhase* phase, MoneyHolder* money);
// The VIP backdrop: a golden curtain behind the counter, hidden until the phases show it.
GameplayBackground* BuildBackdrop(Transform* parent, Vec3 behindHer);
}  // namespace VipScreens

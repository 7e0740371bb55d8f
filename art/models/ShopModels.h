#pragma once
// The workshop's upgrades, made in code like the rest of the room: for each of the shop's categories
// (shelves, lamps, plants, wallpaper, rugs, signs) one model per level, each richer than the one before, which
// replaces the previous level's model (the first shelves replace the room's jar shelf). Every model is
// a camera target with its own framing for the purchase animation.
#include <vector>

#include "platform/core/Scene.h"
#include "shirt/camera/ZoomData.h"

class ShopCategory;
class ShopSceneController;

namespace ShopModels {
// Where the shop screen looks from: the whole workshop wall above the panel of cards.
ZoomData ShopFraming();
// Builds the model of every level of the shop's categories under `room` (a category without models of
// its own gets plain numbered crates), and fills the controller's settings.
void Build(Transform* room, const std::vector<const ShopCategory*>& categories, ShopSceneController& controller);
}  // namespace ShopModels

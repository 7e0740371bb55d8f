#pragma once
// Icons of the garments a customer brings, drawn in code like the level screen's own icons: a white
// silhouette of the cut (tinted by the image colour), made once per size and shared.
#include <memory>
#include <string>

#include "catalogue/ItemIcon.h"

struct Sprite;

namespace OutfitSprites {
// The silhouette of "outfit_tee", "outfit_tank", "outfit_longsleeve", "outfit_crop", "outfit_hoodie" or
// "outfit_dress"; a plain tee for any other name.
std::shared_ptr<Sprite> Garment(const std::string& sprite, int size);
// The sprite of an item icon as the request bubble shows it.
std::shared_ptr<Sprite> ForIcon(const ItemIcon& icon);
}  // namespace OutfitSprites

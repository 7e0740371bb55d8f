/*
 * Scales a size by a factor looked up first by outfit, then by tie, matching both by pointer
 * identity; a miss at either level leaves the size unchanged.
 */
#include "shirt/model/TShirtSizeOverride.h"

Vec3 TShirtSizeOverride::OverrideSize(const OutfitInventoryItem* outfit, const TieInventoryItem* tie,
                                      const Vec3& originalSize) const {
    auto forOutfit = SizeOverrideForType.find(outfit);
    if (forOutfit == SizeOverrideForType.end()) return originalSize;
    auto forTie = forOutfit->second.find(tie);
    return forTie == forOutfit->second.end() ? originalSize : originalSize * forTie->second;
}

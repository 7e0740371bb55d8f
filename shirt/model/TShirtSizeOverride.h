#pragma once
// Shirt holder scale factors authored for particular outfit and tie combinations.
#include <map>

#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"
#include "platform/core/Math.h"

class TShirtSizeOverride {
public:
    std::map<const OutfitInventoryItem*, std::map<const TieInventoryItem*, float>> SizeOverrideForType;

    // originalSize times the factor stored for the outfit and tie when both are present, else originalSize.
    Vec3 OverrideSize(const OutfitInventoryItem* outfit, const TieInventoryItem* tie,
                      const Vec3& originalSize) const;
};

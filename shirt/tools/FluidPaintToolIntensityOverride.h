#pragma once
// Drop sizes authored for particular outfit and tie combinations.
#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"
#include "shirt/tools/ToolIntensityData.h"

#include <map>

class FluidPaintToolIntensityOverride {
public:
    std::map<const OutfitInventoryItem*, std::map<const TieInventoryItem*, ToolIntensityData>>
        IntensityOverrideForType;

    // The record stored for the outfit and tie when both are present, else `starting` itself.
    const ToolIntensityData& OverrideIntensity(const OutfitInventoryItem* outfit, const TieInventoryItem* tie,
                                               const ToolIntensityData& starting) const;
};

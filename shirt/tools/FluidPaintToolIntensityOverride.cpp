/*
 * Picks the pouring strength stored for an outfit and tie, or the starting one if either lookup
 * fails.
 */
#include "shirt/tools/FluidPaintToolIntensityOverride.h"

// The result refers to the map entry or to starting itself, so neither may be destroyed while it
// is in use.
const ToolIntensityData& FluidPaintToolIntensityOverride::OverrideIntensity(
    const OutfitInventoryItem* outfit, const TieInventoryItem* tie, const ToolIntensityData& starting) const {
    auto forOutfit = IntensityOverrideForType.find(outfit);
    if (forOutfit == IntensityOverrideForType.end()) return starting;
    auto forTie = forOutfit->second.find(tie);
    return forTie == forOutfit->second.end() ? starting : forTie->second;
}

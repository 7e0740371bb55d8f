#pragma once
// The wash basins, made in code: three bodies (tin, wood, marble) in eight finishes (tin, copper, enamel;
// wood, cedar; marble, jade, rose quartz): a tub sunk into the work table at the shirt's
// place, with a rim, water that ripples, sloshes (Wobbble), splashes and takes the dye, a trigger volume
// below the water's surface, and the "DripPlane" the shirt's drip lands on.
#include <string>

#include "platform/core/Scene.h"

class AquariumController;
class TemplateRegistry;

namespace BasinTemplates {
enum class Style { Tin, Wood, Marble, Copper, Enamel, Cedar, Jade, Rose };

// The size of the basin's mouth (x, z) and how far the water lies below the rim's foot.
inline constexpr float MouthWidth = 2.7f;
inline constexpr float MouthDepth = 2.1f;
inline constexpr float WaterLevel = -0.34f;
inline constexpr float Floor = -1.45f;
// The trigger volume's layer (no ray of the dye tool looks for it).
inline constexpr int WaterLayer = 10;

Template<AquariumController> Build(Style style);
// Registers "basin_tin", "basin_wood", "basin_marble", "basin_copper", "basin_enamel", "basin_cedar",
// "basin_jade" and "basin_rose".
void Register(TemplateRegistry& registry);
}  // namespace BasinTemplates

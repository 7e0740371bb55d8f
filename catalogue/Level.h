#pragma once
// One authored level: the shirt to dye, the customer, what completing it unlocks and what follows it.
#include <string>
#include <vector>

#include "catalogue/IDisplayableInventoryItem.h"

struct TShirtTemplate;
struct GirlTemplate;
class PaintToolData;

class Level {
public:
    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    std::string Name;                                        // the asset's name (level select labels)
    const TShirtTemplate* Model = nullptr;                   // the shirt to spawn
    const GirlTemplate* Girl = nullptr;                      // the normal customer
    const IDisplayableInventoryItem* LevelReward = nullptr;  // unlocked on completion; may be none
    bool VipClientAfterLevel = false;
    const GirlTemplate* VipGirl = nullptr;
    bool ToolBoxAfterLevel = false;
    // The dyes the customer asks for, in request order; empty: she asks for none.
    std::vector<const PaintToolData*> RequiredColors;

    // Authoring check: a level followed by a VIP customer needs a VIP customer template.
    bool ValidateVipGirl(const GirlTemplate* vipGirl) const {
        return !VipClientAfterLevel || vipGirl != nullptr;
    }
};

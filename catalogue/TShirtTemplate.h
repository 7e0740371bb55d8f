#pragma once
// A shirt template: the outfit and tie pattern it is made of, and how to build it.
#include <string>
#include <vector>

#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"
#include "platform/core/Scene.h"

class TShirtController;

struct TShirtTemplate {
    std::string Id;
    const OutfitInventoryItem* Outfit = nullptr;
    const TieInventoryItem* Tie = nullptr;
    Template<TShirtController> Build;
};

struct TShirtCollection {
    std::vector<const TShirtTemplate*> Items;
};

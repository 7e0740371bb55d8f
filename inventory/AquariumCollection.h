/*
 * Holds plain pointers to the basin templates, so destroying the collection leaves the templates
 * themselves alone.
 */
#pragma once
// Every wash basin template.
#include <vector>

#include "inventory/AquariumInventoryItem.h"
#include "inventory/ItemTemplate.h"

class AquariumController;
using AquariumTemplate = ItemTemplate<AquariumController, AquariumInventoryItem>;

struct AquariumCollection {
    std::vector<const AquariumTemplate*> Aquariums;
};

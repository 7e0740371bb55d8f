/*
 * Lists templates by raw pointer, so copying or destroying the collection never copies or frees a
 * template.
 */
#pragma once
// Every wash basin template.
#include <vector>

#include "catalogue/AquariumInventoryItem.h"
#include "catalogue/ItemTemplate.h"

class AquariumController;
using AquariumTemplate = ItemTemplate<AquariumController, AquariumInventoryItem>;

struct AquariumCollection {
    std::vector<const AquariumTemplate*> Aquariums;
};

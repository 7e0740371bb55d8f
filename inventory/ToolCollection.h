/*
 * Holds the list in which TovanInventory looks up the selected bottle's template by identifier.
 */
#pragma once
// Every dye bottle tool template.
#include <vector>

#include "inventory/BottleInventoryItem.h"
#include "inventory/ItemTemplate.h"

class ToolController;
using ToolTemplate = ItemTemplate<ToolController, BottleInventoryItem>;

struct ToolCollection {
    std::vector<const ToolTemplate*> Tools;
};

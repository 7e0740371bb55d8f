/*
 * Lists bottle tool templates by pointer without owning them, so they must outlive the list.
 */
#pragma once
// Every dye bottle tool template.
#include <vector>

#include "catalogue/BottleInventoryItem.h"
#include "catalogue/ItemTemplate.h"

class ToolController;
using ToolTemplate = ItemTemplate<ToolController, BottleInventoryItem>;

struct ToolCollection {
    std::vector<const ToolTemplate*> Tools;
};

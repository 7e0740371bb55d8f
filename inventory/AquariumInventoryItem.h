#pragma once
// Item kind: a wash basin.
#include "inventory/InventoryItem.h"

class AquariumInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

#pragma once
// Item kind: a wash basin.
#include "catalogue/InventoryItem.h"

class AquariumInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

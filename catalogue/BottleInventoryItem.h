#pragma once
// Item kind: a dye bottle model.
#include "catalogue/InventoryItem.h"

class BottleInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

#pragma once
// Item kind: a dye colour.
#include "inventory/InventoryItem.h"

class DyeInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

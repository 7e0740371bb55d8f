#pragma once
// Item kind: a dye colour.
#include "catalogue/InventoryItem.h"

class DyeInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

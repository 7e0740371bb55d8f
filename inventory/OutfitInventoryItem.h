#pragma once
// Item kind: a garment (shirt cut).
#include "inventory/InventoryItem.h"

class OutfitInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

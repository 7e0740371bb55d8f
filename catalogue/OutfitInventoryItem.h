#pragma once
// Item kind: a garment (shirt cut).
#include "catalogue/InventoryItem.h"

class OutfitInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

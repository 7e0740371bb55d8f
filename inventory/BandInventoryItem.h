#pragma once
// Item kind: a rubber-band colour.
#include "inventory/InventoryItem.h"

class BandInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

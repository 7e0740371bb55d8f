#pragma once
// Item kind: a rubber-band colour.
#include "catalogue/InventoryItem.h"

class BandInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

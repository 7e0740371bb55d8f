#pragma once
// Item kind: a tie pattern: how the shirt is folded and bound.
#include "catalogue/InventoryItem.h"

class TieInventoryItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

#pragma once
// The owned tie patterns, for the VIP customer's choice.
#include "catalogue/TieInventoryItem.h"
#include "inventory/screens/InventorySelector.h"

using TieItemEvent = InventoryItemEvent<TieInventoryItem>;

class TieSelector : public InventorySelector<TieInventoryItem> {};

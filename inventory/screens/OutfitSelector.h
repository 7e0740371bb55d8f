#pragma once
// The owned outfits, for the VIP customer's choice.
#include "catalogue/OutfitInventoryItem.h"
#include "inventory/screens/InventorySelector.h"

using OutfitItemEvent = InventoryItemEvent<OutfitInventoryItem>;

class OutfitSelector : public InventorySelector<OutfitInventoryItem> {};

#pragma once
// A button of an item selector (outfits, tie patterns); its icon is the item's.
#include "inventory/screens/SelectorButton.h"

class InventorySelectorButton : public SelectorButton {};

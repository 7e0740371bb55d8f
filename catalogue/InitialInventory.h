#pragma once
// What a new player starts with.
#include <vector>

#include "catalogue/IDisplayableInventoryItem.h"

struct InitialInventory {
    int InitialMoney = 0;
    // Owned from the start, and never shown as new.
    std::vector<const IDisplayableInventoryItem*> InitialUnlockedInventoryItems;
    // Offered from the start in the collections, claimed by watching a rewarded advert.
    std::vector<const IDisplayableInventoryItem*> InitialReadyToBeUnlockedInventoryItems;
};

/*
 * One template gives each item kind its own collection type, so a list of one kind cannot be
 * passed where another is expected.
 */
#pragma once
// Every item of one kind, in display order.
#include <vector>

#include "inventory/AquariumInventoryItem.h"
#include "inventory/BandInventoryItem.h"
#include "inventory/BottleInventoryItem.h"
#include "inventory/DyeInventoryItem.h"
#include "inventory/OutfitInventoryItem.h"
#include "inventory/TieInventoryItem.h"

template <class T>
struct InventoryItemCollection {
    // Raw pointers that the collection does not delete: the items must stay alive as long as they
    // are reached through it.
    std::vector<const T*> Items;
};

using AquariumInventoryItemCollection = InventoryItemCollection<AquariumInventoryItem>;
using BandInventoryItemCollection = InventoryItemCollection<BandInventoryItem>;
using BottleInventoryItemCollection = InventoryItemCollection<BottleInventoryItem>;
using DyeInventoryItemCollection = InventoryItemCollection<DyeInventoryItem>;
using OutfitInventoryItemCollection = InventoryItemCollection<OutfitInventoryItem>;
using TieInventoryItemCollection = InventoryItemCollection<TieInventoryItem>;

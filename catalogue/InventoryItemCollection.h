/*
 * Gives each item kind its own list type from one template, so a list of bottles cannot be passed
 * where a list of dyes is expected.
 */
#pragma once
// Every item of one kind, in display order.
#include <vector>

#include "catalogue/AquariumInventoryItem.h"
#include "catalogue/BandInventoryItem.h"
#include "catalogue/BottleInventoryItem.h"
#include "catalogue/DyeInventoryItem.h"
#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"

template <class T>
struct InventoryItemCollection {
    // The list doesn't own its items: destroying it deletes none of them, and each must outlive
    // it.
    std::vector<const T*> Items;
};

using AquariumInventoryItemCollection = InventoryItemCollection<AquariumInventoryItem>;
using BandInventoryItemCollection = InventoryItemCollection<BandInventoryItem>;
using BottleInventoryItemCollection = InventoryItemCollection<BottleInventoryItem>;
using DyeInventoryItemCollection = InventoryItemCollection<DyeInventoryItem>;
using OutfitInventoryItemCollection = InventoryItemCollection<OutfitInventoryItem>;
using TieInventoryItemCollection = InventoryItemCollection<TieInventoryItem>;

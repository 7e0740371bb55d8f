#pragma once
// The tabs of what levels unlock: dyes, outfits and tie patterns (shown only; nothing to select).
#include "catalogue/DyeInventoryItem.h"
#include "catalogue/OutfitInventoryItem.h"
#include "catalogue/TieInventoryItem.h"
#include "inventory/screens/ProgressionRewardItemCollectionPanel.h"

class DyeItemCollectionPanel : public ProgressionRewardItemCollectionPanel<DyeInventoryItem> {};
class OutfitItemCollectionPanel : public ProgressionRewardItemCollectionPanel<OutfitInventoryItem> {};
class TieItemCollectionPanel : public ProgressionRewardItemCollectionPanel<TieInventoryItem> {};

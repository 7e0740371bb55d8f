/*
 * Adapts one panel template to three item types; the overrides supply what differs: the tap
 * callback, the item selected at the start, and the labels and number used for analytics. The
 * first two reach into the shared inventory, while the analytics values are constants.
 */
#pragma once
// The three tool tabs of the collections: basins, band colours and bottles. Tapping an owned tool makes
// it the one the workshop plays with; the selected one carries the frame.
#include "catalogue/AquariumInventoryItem.h"
#include "catalogue/BandInventoryItem.h"
#include "catalogue/BottleInventoryItem.h"
#include "inventory/screens/BoxRewardItemCollectionPanel.h"

class AquariumItemCollectionPanel : public BoxRewardItemCollectionPanel<AquariumInventoryItem> {
public:
    std::function<void(const AquariumInventoryItem*)> OnItemSelectedCustomAction() override;
    // Empty when no inventory exists, so a caller must cope with an empty id.
    std::string GetInitiallySelectedItemId() const override;
    std::string GetAnalyticsTabName() const override { return "aquariums_tab"; }
    std::string GetItemCategoryForAnalytics() const override { return "aquarium"; }
    // The three panels return different base numbers: 100 for bottles, 200 here and 300 for bands,
    // so the order of the classes is not the numeric order.
    int GetBaseItemIdForAnalytics() const override { return 200; }
};

class BandsItemCollectionPanel : public BoxRewardItemCollectionPanel<BandInventoryItem> {
public:
    std::function<void(const BandInventoryItem*)> OnItemSelectedCustomAction() override;
    std::string GetInitiallySelectedItemId() const override;
    std::string GetAnalyticsTabName() const override { return "bands_tab"; }
    std::string GetItemCategoryForAnalytics() const override { return "band"; }
    int GetBaseItemIdForAnalytics() const override { return 300; }
};

class BottleItemCollectionPanel : public BoxRewardItemCollectionPanel<BottleInventoryItem> {
public:
    std::function<void(const BottleInventoryItem*)> OnItemSelectedCustomAction() override;
    std::string GetInitiallySelectedItemId() const override;
    std::string GetAnalyticsTabName() const override { return "bottles_tab"; }
    std::string GetItemCategoryForAnalytics() const override { return "bottle"; }
    int GetBaseItemIdForAnalytics() const override { return 100; }
};

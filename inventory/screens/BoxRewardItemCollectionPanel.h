#pragma once
// A tab of tools won from tool boxes (basins, bands, bottles): an earned box can be claimed here by
// watching a rewarded advert, and tapping an owned tool selects it for play. Reports the tab shown by
// the player and each tool claimed to analytics.
#include <string>

#include "device/AdsSdk.h"
#include "inventory/progress/Economy.h"
#include "inventory/screens/ItemCollectionPanel.h"

template <class T>
class BoxRewardItemCollectionPanel : public ItemCollectionPanel<T> {
public:
    using typename ItemCollectionPanel<T>::UnlockOrder;

    virtual std::string GetAnalyticsTabName() const = 0;
    virtual int GetBaseItemIdForAnalytics() const = 0;
    virtual std::string GetItemCategoryForAnalytics() const = 0;

    const UnlockOrder& GetUnlockablesInOrderUnlocked() override {
        if (!cached_) {
            if (Economy* economy = Economy::Instance(); economy && economy->Settings && economy->LevelSeries)
                order_ = economy->GetUnlockablesInOrderUnlocked<T>();
            cached_ = true;
        }
        return order_;
    }

    void OnItemUnlocked(const T* item) override {
        this->RefreshProgressBar();
        const auto cards = this->Cards();
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->GetItem() == item) {
                AdsSdk::Instance().LogCustomEvent(
                    "toolClaimed", {{"toolCategory", GetItemCategoryForAnalytics()},
                                    {"indexNumber", static_cast<int>(i) + GetBaseItemIdForAnalytics()}});
                return;
            }
    }

protected:
    void OnShow(bool preselect) override {
        this->DrawCollection();
        if (!preselect) AdsSdk::Instance().LogCustomEvent("ui_interaction", {{"button_name", GetAnalyticsTabName()}});
    }

private:
    UnlockOrder order_;
    bool cached_ = false;
};

#pragma once
// A tab of items that levels unlock (dyes, outfits, ties): shown, never selected or claimed here.
#include "catalogue/Level.h"
#include "inventory/screens/ItemCollectionPanel.h"

template <class T>
class ProgressionRewardItemCollectionPanel : public ItemCollectionPanel<T> {
public:
    using typename ItemCollectionPanel<T>::UnlockOrder;

    // Every level whose reward is one of this panel's items, in catalogue order (an item listed twice
    // keeps the later level).
    const UnlockOrder& GetUnlockablesInOrderUnlocked() override {
        if (cached_) return order_;
        cached_ = true;
        if (!this->LevelSeries || !this->CollectionOfAvailableItems) return order_;
        const auto& items = this->CollectionOfAvailableItems->Items;
        const auto& levels = this->LevelSeries->GetLevels();
        for (size_t i = 0; i < levels.size(); ++i) {
            const T* reward = dynamic_cast<const T*>(levels[i]->LevelReward);
            if (!reward || std::find(items.begin(), items.end(), reward) == items.end()) continue;
            auto it = std::find_if(order_.begin(), order_.end(), [reward](const auto& e) { return e.first == reward; });
            if (it == order_.end())
                order_.emplace_back(reward, static_cast<int>(i));
            else
                it->second = static_cast<int>(i);
        }
        return order_;
    }

    void OnItemUnlocked(const T*) override { this->RefreshProgressBar(); }

private:
    UnlockOrder order_;
    bool cached_ = false;
};

#pragma once
// Tuning of every amount the game pays and the list of tool-box rewards in the order they are earned.
#include <algorithm>
#include <utility>
#include <vector>

#include "catalogue/IDisplayableInventoryItem.h"
#include "catalogue/LevelSeries.h"

class EconomySettings {
public:
    int BaseLevelReward = 0;
    int StepLevelReward = 0;
    float DayEndMultiplier = 1.0f;
    int BaseVipReward = 0;
    int BaseStepVipReward = 0;
    int StepVipReward = 0;
    std::vector<const IDisplayableInventoryItem*> BoxRewards;

    int GetLevelReward(int levelIndex) const { return BaseLevelReward + levelIndex * StepLevelReward; }
    // The multiplier times the sum of the levels' rewards, in single precision, rounded halves to even.
    int GetDayReward(const std::vector<int>& levelIndices) const;
    int GetVipReward(int vipIndex) const {
        return BaseVipReward + vipIndex * (BaseStepVipReward + StepVipReward);
    }
    // The box reward of the last tool-box level at or before the current one; none before the first one
    // or when the list has run out.
    const IDisplayableInventoryItem* GetNextBoxReward(const std::vector<const Level*>& levels,
                                                      int currentLevelIndex) const;
    const IDisplayableInventoryItem* GetBoxRewardForIndex(int index) const;

    // Box rewards of kind T in the order they become available, each with the global index of the level
    // whose completion offers it (insertion order kept).
    template <class T>
    std::vector<std::pair<const T*, int>> GetUnlockablesInOrderUnlocked(const LevelSeries& series) const {
        std::vector<std::pair<const T*, int>> map;
        int box = 0;
        for (size_t d = 0; d < series.Days.size(); ++d) {
            const auto& levels = series.Days[d].Levels;
            for (size_t l = 0; l < levels.size(); ++l) {
                if (!levels[l]->ToolBoxAfterLevel) continue;
                const T* reward = dynamic_cast<const T*>(GetBoxRewardForIndex(box++));
                if (!reward) continue;
                int index = series.GetGlobalLevelIndex(static_cast<int>(d), static_cast<int>(l));
                auto it =
                    std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == reward; });
                if (it == map.end())
                    map.emplace_back(reward, index);
                else
                    it->second = index;
            }
        }
        return map;
    }
};

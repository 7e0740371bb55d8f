#pragma once
// Every amount the game pays and which tool-box reward a level gives, computed from the tuning and the
// level being played. Holds no state of its own.
#include <utility>
#include <vector>

#include "catalogue/ILevelPosition.h"
#include "common/SingletonBehaviour.h"
#include "inventory/progress/EconomySettings.h"
#include "platform/core/Scene.h"

class Economy : public SingletonBehaviour<Economy> {
public:
    // The level being played: the level controller.
    const ILevelPosition* LevelController = nullptr;
    const EconomySettings* Settings = nullptr;
    // The catalogue the box rewards are counted over (the controller's).
    const ::LevelSeries* LevelSeries = nullptr;

    void Awake() override { SingletonBehaviour::Awake(); }

    int GetLevelReward() const;
    int GetDayReward() const;
    int GetVipReward() const;
    const IDisplayableInventoryItem* GetNextBoxReward() const;
    const IDisplayableInventoryItem* GetBoxRewardForIndex(int index) const {
        return Settings->GetBoxRewardForIndex(index);
    }
    template <class T>
    std::vector<std::pair<const T*, int>> GetUnlockablesInOrderUnlocked() const {
        return Settings->GetUnlockablesInOrderUnlocked<T>(*LevelSeries);
    }

private:
    int CurrentIndex() const;
};

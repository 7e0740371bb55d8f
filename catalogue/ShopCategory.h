#pragma once
// A shop category: a ladder of upgrade levels, level 1 first.
#include "catalogue/ShopItem.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class ShopCategory {
public:
    std::string Name;  // the category's card (and its key in the advert-mode table)
    std::vector<const ShopItem*> Levels;

    bool IsLevelsValid() const {
        bool valid = true;
        for (const ShopItem* level : Levels) valid = (level && level->IsValid()) && valid;  // checks every level
        return valid;
    }
    bool IsValid() const { return IsLevelsValid(); }

    // The level after the highest one owned; level 1 when none is owned; none at the top of the ladder.
    const ShopItem* GetNextAvailableItem(const std::function<bool(const ShopItem&)>& isOwned) const {
        for (size_t i = Levels.size(); i-- > 0;)
            if (isOwned(*Levels[i])) return i + 1 < Levels.size() ? Levels[i + 1] : nullptr;
        return Levels.empty() ? nullptr : Levels.front();
    }
    // 1-based number shown for a level of this ladder; 0 when it is not one.
    int DisplayedLevel(const ShopItem* level) const {
        auto it = std::find(Levels.begin(), Levels.end(), level);
        return it == Levels.end() ? 0 : static_cast<int>(it - Levels.begin()) + 1;
    }
};

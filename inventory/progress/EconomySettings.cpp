#include "inventory/progress/EconomySettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

int EconomySettings::GetDayReward(const std::vector<int>& levelIndices) const {
    if (levelIndices.empty()) return 0;
    // Summed wide, so a long day of large rewards does not wrap around to a negative bonus.
    long long sum = 0;
    for (int index : levelIndices) sum += BaseLevelReward + static_cast<long long>(StepLevelReward) * index;
    float product = DayEndMultiplier * static_cast<float>(sum);
    // Round to nearest with ties to even, whatever rounding mode the thread was left in: std::round takes
    // halves away from zero, so an exact half goes to the even neighbour instead (halving is exact).
    float rounded = std::round(product);
    if (std::fabs(product - std::trunc(product)) == 0.5f) rounded = 2.0f * std::round(product * 0.5f);
    // A multiplier that is not a number pays nothing; a bonus beyond the range of money is held at its ends.
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

const IDisplayableInventoryItem* EconomySettings::GetNextBoxReward(const std::vector<const Level*>& levels,
                                                                   int currentLevelIndex) const {
    int last = std::min(currentLevelIndex, static_cast<int>(levels.size()) - 1);
    int count = 0;
    for (int i = 0; i <= last; ++i)
        if (levels[i]->ToolBoxAfterLevel) ++count;
    int index = count - 1;
    if (index < 0) return nullptr;
    return GetBoxRewardForIndex(index);
}

const IDisplayableInventoryItem* EconomySettings::GetBoxRewardForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(BoxRewards.size())) return nullptr;
    return BoxRewards[index];
}

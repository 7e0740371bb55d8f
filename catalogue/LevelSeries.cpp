/*
 * Converts between the two addresses of a level, a global index and a day plus an index within it,
 * by walking Days and adding up level counts. Searches, wrapping and lookups by global index use a
 * flattened list cached on first use, while the day conversions read Days directly. Days must be
 * complete before the first call that flattens, or the two views disagree.
 */
#include "catalogue/LevelSeries.h"

#include <algorithm>
#include <stdexcept>
#include <string>

const std::vector<const Level*>& LevelSeries::GetLevels() const {
    // The optional separates "not built yet" from "built and empty".
    if (!FlattenedLevels) {
        FlattenedLevels.emplace();
        for (const LevelDay& day : Days)
            FlattenedLevels->insert(FlattenedLevels->end(), day.Levels.begin(), day.Levels.end());
    }
    return *FlattenedLevels;
}

const Level* LevelSeries::GetLevel(int32_t globalLevelIndex) const {
    const auto& levels = GetLevels();
    if (globalLevelIndex < 0 || globalLevelIndex >= static_cast<int32_t>(levels.size()))
        throw std::out_of_range("level index " + std::to_string(globalLevelIndex) +
                                " is outside the catalogue of " + std::to_string(levels.size()) + " levels");
    return levels[globalLevelIndex];
}

const Level* LevelSeries::GetLevel(int32_t dayIndex, int32_t levelIndex) const {
    // A negative index becomes a huge unsigned value, so at() throws for it too.
    return Days.at(dayIndex).Levels.at(levelIndex);
}

const LevelDay& LevelSeries::GetDay(int32_t globalLevelIndex) const {
    // An index past the end falls back to day 0, so this throws only when there are no days.
    return Days.at(GetDayIndex(globalLevelIndex));
}

std::pair<int32_t, int32_t> LevelSeries::Locate(int32_t globalLevelIndex) const {
    int32_t sum = 0;
    for (size_t i = 0; i < Days.size(); ++i) {
        int32_t count = static_cast<int32_t>(Days[i].Levels.size());
        // With days of 3 and 2 levels, index 4 fails 4 < 3, then passes 4 < 5 with sum 3, giving
        // {1, 1}.
        if (globalLevelIndex < sum + count) return {static_cast<int32_t>(i), globalLevelIndex - sum};
        sum += count;
    }
    return {0, 0};
}

int32_t LevelSeries::GetDayIndex(int32_t globalLevelIndex) const {
    return Locate(globalLevelIndex).first;
}

int32_t LevelSeries::GetLevelIndexInDay(int32_t globalLevelIndex) const {
    return Locate(globalLevelIndex).second;
}

int32_t LevelSeries::GetGlobalLevelIndex(const Level* level) const {
    const auto& levels = GetLevels();
    auto it = std::find(levels.begin(), levels.end(), level);
    return it == levels.end() ? -1 : static_cast<int32_t>(it - levels.begin());
}

int32_t LevelSeries::GetGlobalLevelIndex(int32_t day, int32_t level) const {
    // A negative day adds nothing and a day past the end adds every day; level itself isn't
    // checked.
    int32_t limit = std::min<int32_t>(std::max(day, 0), static_cast<int32_t>(Days.size()));
    for (int32_t i = 0; i < limit; ++i) level += static_cast<int32_t>(Days[i].Levels.size());
    return level;
}

int32_t LevelSeries::GetGlobalNextLevelIndex(int32_t globalLevelIndex) const {
    int32_t count = static_cast<int32_t>(GetLevels().size());
    if (count == 0) throw std::out_of_range("the level catalogue is empty");
    // In 64 bits: a stored index of INT32_MAX still wraps instead of overflowing.
    int64_t next = (static_cast<int64_t>(globalLevelIndex) + 1) % count;
    // The remainder keeps the sign of its dividend: with 5 levels, index -3 gives -2, then 3.
    return static_cast<int32_t>(next < 0 ? next + count : next);
}

int32_t LevelSeries::GetGlobalNextLevelIndex(const Level* level) const {
    // An unknown level arrives as -1 and so leads to level 0.
    return GetGlobalNextLevelIndex(GetGlobalLevelIndex(level));
}

int32_t LevelSeries::GetDisplayableDay(int32_t dayIndex) const {
    int32_t shown = 1;
    for (int32_t i = 0; i < dayIndex && i < static_cast<int32_t>(Days.size()); ++i)
        if (!Days[i].DontShowDayUI) ++shown;
    return shown;
}

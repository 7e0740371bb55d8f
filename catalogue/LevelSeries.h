#pragma once
// The catalogue: days of levels. A level is identified by its global level index, its 0-based position
// when all days' levels are laid end to end. Read-only while the game runs.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/LevelDay.h"

class LevelSeries {
public:
    std::vector<LevelDay> Days;

    // Every day's levels in day order; built on first use, never rebuilt.
    const std::vector<const Level*>& GetLevels() const;
    // Out-of-range indices throw std::out_of_range.
    const Level* GetLevel(int32_t globalLevelIndex) const;
    const Level* GetLevel(int32_t dayIndex, int32_t levelIndex) const;
    const LevelDay& GetDay(int32_t globalLevelIndex) const;
    // 0 when no day holds the index (past the end); a negative index falls in the first day.
    int32_t GetDayIndex(int32_t globalLevelIndex) const;
    int32_t GetLevelIndexInDay(int32_t globalLevelIndex) const;
    // First position of the level, or -1.
    int32_t GetGlobalLevelIndex(const Level* level) const;
    int32_t GetGlobalLevelIndex(int32_t day, int32_t level) const;
    // The level after, wrapping to 0 after the last one (-1 gives 0).
    int32_t GetGlobalNextLevelIndex(int32_t globalLevelIndex) const;
    int32_t GetGlobalNextLevelIndex(const Level* level) const;
    // 1 + the number of days before dayIndex that show the day screens.
    int32_t GetDisplayableDay(int32_t dayIndex) const;

private:
    // Finds the day holding the index: {day, index in day}, or {0, 0} when none does.
    std::pair<int32_t, int32_t> Locate(int32_t globalLevelIndex) const;
    // Every day's levels laid end to end: absent until first asked for, then never rebuilt.
    mutable std::optional<std::vector<const Level*>> FlattenedLevels;
};

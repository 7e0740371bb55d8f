#pragma once
// One day of the catalogue.
#include <vector>

#include "catalogue/Level.h"

struct LevelDay {
    // Played without the day-start and day-end screens and not counted in the displayed day number.
    bool DontShowDayUI = false;
    std::vector<const Level*> Levels;

    bool IsLevelFirst(const Level* level) const { return !Levels.empty() && Levels.front() == level; }
    bool IsLevelLast(const Level* level) const { return !Levels.empty() && Levels.back() == level; }
};

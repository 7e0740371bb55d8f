#pragma once
// What the day-start and customer phases drive on screens that other parts of the game own: the
// gameplay backdrop, the day progress bar, the shop, the unlock progression and the input blocker's
// flash. The scene wires each to its component; an unwired hook does nothing.
#include <functional>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class LevelSeries;

struct CustomerScreenHooks {
    std::function<void(bool shown)> ShowBackground;
    std::function<void(int globalLevelIndex)> ChangeBackground;
    // The day progress bar's refresh: a routine to wait for or to let run.
    std::function<Routine(int levelInDay, int dayIndex, int levelCount, bool animate)> RefreshDayProgressBar;

    void SetBackgroundShown(bool shown) const {
        if (ShowBackground) ShowBackground(shown);
    }
    void ChangeBackgroundFor(int globalLevelIndex) const {
        if (ChangeBackground) ChangeBackground(globalLevelIndex);
    }
    // None when unwired.
    Routine DayProgressBar(int levelInDay, int dayIndex, int levelCount, bool animate) const;

    static void SetActive(GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }
};

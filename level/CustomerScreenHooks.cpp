/*
 * Gives an unwired progress bar a routine that ends at once, so callers can await it without a
 * check.
 */
#include "level/CustomerScreenHooks.h"

namespace {
Routine Nothing() {
    co_return;
}
}  // namespace

Routine CustomerScreenHooks::DayProgressBar(int levelInDay, int dayIndex, int levelCount,
                                            bool animate) const {
    if (!RefreshDayProgressBar) return Nothing();
    return RefreshDayProgressBar(levelInDay, dayIndex, levelCount, animate);
}

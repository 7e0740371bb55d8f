#pragma once
// The row of level slots of the current day: filled for the levels already served, open for the rest,
// with a star on an open slot whose level ends in a tool box still to be won. The slot of the level
// just served pops in as it fills (once per refresh, never on the first refresh after start).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class HapticPlay;
class ISoundPlay;
class LevelSeries;
class UiImage;
struct Sprite;

class DayProgressBar : public Behaviour {
public:
    // Configuration.
    std::shared_ptr<Sprite> EmptyDay;
    std::shared_ptr<Sprite> FullDay;
    std::shared_ptr<Sprite> EmptyWithStarDay;
    GameObject* DaysHolder = nullptr;
    Template<UiImage> DayTemplate;
    ISoundPlay* DayFillSound = nullptr;
    HapticPlay* DayFillHaptic = nullptr;
    const ::LevelSeries* LevelSeries = nullptr;
    // Whether the economy still has a tool box to give (its next box reward is not empty).
    std::function<bool()> HasNextBoxReward;

    // Run-time state.
    std::vector<UiImage*> DayProgress;
    bool FirstSetupCompleted = false;
    int PreviousDaysCompleted = 0;

    Routine Refresh(int currentLevelInDayIndex, int currentDayIndex, int levelCount, bool animate);
};

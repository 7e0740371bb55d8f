#pragma once
// Puts every shop category back on money when a day ends. The category cards do it for themselves once
// they are listening, but a card only listens after its first activity, and the cards live under the
// shop panel, which may not have been opened all day (or built at all yet). This component sits on an
// object that is active from the start of the scene, so no category carries its advert mode over into
// the next day.
#include <vector>

#include "platform/core/Scene.h"

class ILevelPosition;
class LevelSeries;
class ShopCategory;

class ShopNewDay : public Behaviour {
public:
    // Scene wiring.
    const ILevelPosition* LevelController = nullptr;  // the current day
    const ::LevelSeries* LevelSeries = nullptr;       // the level after the one completed
    std::vector<const ShopCategory*> Categories;      // every category of the shop

    // True when the level after `lastCompletedLevelIndex` is not one of the current day's levels: a new
    // day is about to begin.
    static bool Begins(const ::LevelSeries& series, const ILevelPosition& position, int lastCompletedLevelIndex);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelCompleted(int lastCompletedLevelIndex);
    int levelToken_ = 0;
    bool listening_ = false;
};

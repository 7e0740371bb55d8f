#pragma once
// The level's title on screen: the displayed day and the level within it (or the VIP customer, or the
// free studio),
// refreshed whenever the controller moves to another level or the language changes.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class LevelController;
class UiText;

class LevelHud : public Behaviour {
public:
    Ref<::LevelController> LevelController;  // default: the one instance
    Ref<UiText> DayText;
    Ref<UiText> LevelText;

    // After the frame's routines, which is where phases end levels and the next one is set up: the frame
    // drawn always names the level being played.
    void LateUpdate() override { Refresh(); }
    // Sets the texts when what they show changed.
    void Refresh();

    // The two texts for a level (day shown 1-based, level within the day 0-based).
    static std::string DayLabel(int displayedDay);
    static std::string LevelLabel(int levelInDay, bool isVip);

private:
    std::string shownKey_;
};

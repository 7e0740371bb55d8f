// The day start phase: the day banner over the screen, its start button, and the workshop window's
// time of day for the level.
#include "art/models/WorkshopBackdrop.h"
#include "art/sounds/GameSounds.h"
#include "devtools/PhaseBot.h"
#include "level/DayStartPhase.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "scenes/level/PhaseBuilders.h"
#include "ui/GameplayBackground.h"

LevelPhase* PhaseBuilders::DayStart(PhaseSite& site) {
    const CustomerScreens::Screens& screens = site.Scene.Screens;
    DayStartPhase* day = site.Scene.DayStart = site.Object->AddComponent<DayStartPhase>();
    HideWithArrival(*day, site);
    day->DayStartUI = screens.DayStartUI;
    day->DayText = screens.DayText;
    day->InstantEnterTransition = true;  // the banner takes over the screen at once
    // Each level shows its own time of day through the workshop's window.
    if (GameObject* window = site.Object->world().FindObject(WorkshopBackdrop::WindowViewName))
        if (auto* view = window->GetComponent<GameplayBackground>())
            day->Screens.ChangeBackground = [view](int levelIndex) { view->ChangeBG(levelIndex); };
    screens.DayStartButton->onClick.AddListener([day] { day->StartDay(); });
    GameSounds::Theme(screens.DayStartButton);
    // The bot taps the banner's start button.
    PhaseBot* bot = AddBot(day);
    bot->EndButton = [day]() -> Button* {
        return day->DayStartUI ? day->DayStartUI->GetComponentInChildren<Button>() : nullptr;
    };
    bot->EndButtonName = "day's start button";
    return day;
}

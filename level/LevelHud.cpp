/*
 * Builds the day and level titles from the controller's state and writes them only when they
 * differ from the last ones shown, so a call every frame leaves unchanged texts alone.
 */
#include "level/LevelHud.h"

#include "device/Phrases.h"
#include "level/LevelController.h"
#include "platform/core/Format.h"
#include "platform/ui/UiText.h"

std::string LevelHud::DayLabel(int displayedDay) {
    return Text::Format(Phrases::Get("day_w_placeholder"), displayedDay);
}

// Index 0 reads as level 1; a VIP round ignores the index.
std::string LevelHud::LevelLabel(int levelInDay, bool isVip) {
    return isVip ? Phrases::Get("vip_customer")
                 : Text::Format(Phrases::Get("level_w_placeholder"), levelInDay + 1);
}

void LevelHud::Refresh() {
    ::LevelController* controller = LevelController ? LevelController.Get() : ::LevelController::Instance();
    if (!controller || !controller->CurrentLevel) return;
    std::string day = DayLabel(controller->GetDisplayableCurrentDay());
    // The free studio names itself where the level stands.
    std::string level = controller->InStudio ? Phrases::Get("studio_open")
                                             : LevelLabel(controller->GetCurrentLevelInDayIndex(), controller->IsVip);
    // Made from the translated texts, so a change of language changes the key as well.
    std::string key = day + "\n" + level;
    if (key == shownKey_) return;
    shownKey_ = key;
    if (DayText) DayText->text = day;
    if (LevelText) LevelText->text = level;
}

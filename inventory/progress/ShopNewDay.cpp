#include "inventory/progress/ShopNewDay.h"

#include <algorithm>

#include "catalogue/ILevelPosition.h"
#include "catalogue/LevelDay.h"
#include "catalogue/LevelSeries.h"
#include "catalogue/ShopCategory.h"
#include "inventory/progress/Inventory.h"
#include "inventory/progress/ShopCategoryRVTable.h"

bool ShopNewDay::Begins(const ::LevelSeries& series, const ILevelPosition& position,
                        int lastCompletedLevelIndex) {
    const Level* next = series.GetLevel(series.GetGlobalNextLevelIndex(lastCompletedLevelIndex));
    const LevelDay* day = position.GetCurrentDay();
    return !day || std::find(day->Levels.begin(), day->Levels.end(), next) == day->Levels.end();
}

// Listening from creation rather than from the first frame puts this listener ahead of every card and
// badge, so they redraw from the table as the new day has it.
void ShopNewDay::Awake() {
    if (Inventory* inventory = Inventory::Instance()) {
        levelToken_ = inventory->OnLevelCompleted.AddListener([this](int level) { OnLevelCompleted(level); });
        listening_ = true;
    }
}

void ShopNewDay::OnDestroy() {
    if (Inventory* inventory = Inventory::Instance(); inventory && listening_)
        inventory->OnLevelCompleted.RemoveListener(levelToken_);
}

void ShopNewDay::OnLevelCompleted(int lastCompletedLevelIndex) {
    if (!LevelSeries || !LevelController || !Begins(*LevelSeries, *LevelController, lastCompletedLevelIndex))
        return;
    for (const ShopCategory* category : Categories)
        if (category) ShopCategoryRVTable::SetWatchRV(category->Name, false);
}

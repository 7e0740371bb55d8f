/*
 * Redraws the row of level slots: it collects the images under DaysHolder, adds or hides slots to
 * fit the level count and picks each sprite. FirstSetupCompleted and PreviousDaysCompleted carry
 * over from the refresh before and decide which slot pops.
 */
#include "level/DayProgressBar.h"

#include <algorithm>

#include "catalogue/LevelSeries.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "platform/core/Tween.h"
#include "platform/ui/UiImage.h"

Routine DayProgressBar::Refresh(int currentLevelInDayIndex, int currentDayIndex, int levelCount, bool animate) {
    DayProgress.clear();
    if (DaysHolder)
        for (Transform* child : DaysHolder->transform()->children())
            if (auto* image = child->gameObject()->GetComponent<UiImage>()) DayProgress.push_back(image);
    // The larger count serves both cases: with 5 images and 3 levels, slots 3 and 4 are hidden;
    // with 3 images and 5 levels, two are created.
    const int max = std::max(static_cast<int>(DayProgress.size()), levelCount);
    for (int i = 0; i < max; ++i) {
        if (i >= static_cast<int>(DayProgress.size())) {
            if (!DayTemplate || !DaysHolder) break;
            DayProgress.push_back(Instantiate(DayTemplate, DaysHolder->transform()));
        }
        UiImage* slot = DayProgress[i];
        if (i >= levelCount) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        if (i < currentLevelInDayIndex) {
            slot->sprite = FullDay;
            // Going from 2 served levels to 3 pops slot 2. After a jump from 1 to 3, slot 1 pops
            // and slot 2 just fills.
            if (animate && FirstSetupCompleted && PreviousDaysCompleted < currentLevelInDayIndex &&
                i == PreviousDaysCompleted) {
                if (DayFillSound) DayFillSound->Play();
                if (DayFillHaptic) DayFillHaptic->Play();
                Transform* t = slot->transform();
                t->localScale = Vec3(0.5f);
                Sequence pop = Tweens::Sequence();
                pop.Append(DOScale(t, 1.35f, 0.2f)).Append(DOScale(t, 1.0f, 0.1f));
                // The loop pauses here, so later slots are updated only after the pop.
                co_await WaitForTween(pop);
            }
        } else {
            const Level* level = LevelSeries ? LevelSeries->GetLevel(currentDayIndex, i) : nullptr;
            const bool star = level && level->ToolBoxAfterLevel && HasNextBoxReward && HasNextBoxReward();
            slot->sprite = star ? EmptyWithStarDay : EmptyDay;
        }
    }
    FirstSetupCompleted = true;
    // Stored after the loop, because the pop test needs the earlier count.
    PreviousDaysCompleted = currentLevelInDayIndex;
}

/*
 * Measures how far the last completed level lies between two reward-carrying levels and shows it
 * as a bar, a percentage and a tinted icon. Refresh finds both ends of that stretch, then either
 * sets the display directly or starts Fill, which moves it from the previous level's value. Both
 * ways end in ApplyIconState, which relies on the item tint Refresh stored beforehand.
 */
#include "inventory/screens/ProgressionController.h"

#include "catalogue/Level.h"
#include "device/HapticPlay.h"
#include "device/SoundPlay.h"
#include "inventory/progress/Inventory.h"
#include "platform/core/Format.h"
#include "platform/core/Tween.h"
#include "platform/ui/TextGraphic.h"
#include "platform/ui/UiImage.h"
#include "ui/AnimatedCounter.h"
#include "ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace {
// Equal as the engine compares floats: within 1e-6 of the larger magnitude, or a tiny absolute floor.
bool Approximately(float a, float b) {
    // The floor lets two zeros pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8);
}

// Truncation keeps 100 for a really full bar: 0.999 gives 99.
int WholePercent(float p) {
    return static_cast<int>(std::trunc(p * 100.0f));
}
}  // namespace

void ProgressionController::Awake() {
    if (Progress) Progress->Hide();
}

int ProgressionController::FindNextLevelWithUnlocks(const std::vector<const Level*>& levels, int lastCompleted,
                                                    const std::function<bool(const Level&)>& rewardUnlocked) {
    // Starts at the completed level itself, so a reward just reached but not yet unlocked still
    // counts as next and can show 100%. Once it is unlocked, the search moves past it.
    for (int i = std::max(lastCompleted, 0); i < static_cast<int>(levels.size()); ++i) {
        const Level* level = levels[static_cast<size_t>(i)];
        if (level && level->LevelReward && !rewardUnlocked(*level))
            return static_cast<int>(std::find(levels.begin(), levels.end(), level) - levels.begin());
    }
    return -1;
}

int ProgressionController::FindPreviousLevelWithUnlocks(const std::vector<const Level*>& levels, int lastCompleted,
                                                        int next) {
    // Skipping next matters when the completed level is next: with rewards on 2 and 5 and level 5
    // completed, this gives 2. An empty list starts at -1 and falls through.
    for (int i = std::min(std::max(lastCompleted, 0), static_cast<int>(levels.size()) - 1); i >= 0; --i)
        if (i != next && levels[static_cast<size_t>(i)]->LevelReward) return i;
    return -1;
}

// Returns a fraction, not a percentage: x 4 between 2 and 5 gives 2/3. The two ends must differ,
// which FindPreviousLevelWithUnlocks ensures by leaving out next.
float ProgressionController::GetCompletionPercent(int x, int prev, int next) {
    return static_cast<float>(std::max(x, -1) - prev) / static_cast<float>(next - prev);
}

void ProgressionController::Refresh(const std::vector<const Level*>& levels, int lastCompletedLevelIndex, bool animate) {
    Inventory* inventory = Inventory::Instance();
    // Without an inventory every reward counts as locked.
    auto unlocked = [inventory](const Level& level) { return inventory && inventory->IsUnlocked(level.LevelReward); };
    const int L = lastCompletedLevelIndex;
    const int next = FindNextLevelWithUnlocks(levels, L, unlocked);
    if (next < 0) {
        if (Progress) Progress->Hide();
        return;
    }
    const int prev = FindPreviousLevelWithUnlocks(levels, L, next);
    if (Progress) Progress->Show();
    const float completion = GetCompletionPercent(L, prev, next);
    const IDisplayableInventoryItem* reward = levels[static_cast<size_t>(next)]->LevelReward;
    itemTint_ = reward->GetIcon().Tint;
    if (ItemImage && IconSprite) ItemImage->sprite = IconSprite(reward->GetIcon());
    if (animate) {
        // Measures the level before against the same two ends. With rewards on 2 and 5 and level 4
        // completed, the text counts from 33% to 66% while the bar fills over the same duration.
        const float current = GetCompletionPercent(L - 1, prev, next);
        if (ProgressText)
            StartRoutine(
                ProgressText->Count(WholePercent(current), WholePercent(completion), AnimatedFillDuration, Ease, "{0}%"));
        StartRoutine(Fill(current, completion));
    } else {
        ApplyIconState(completion);
        if (ProgressText && ProgressText->Text) ProgressText->Text->text = Text::Format("{0}%", WholePercent(completion));
        if (Progress) Progress->Fill(completion);
    }
}

Routine ProgressionController::Fill(float current, float completion) {
    // Puts icon and bar at the starting value before the sound and the wait, so the finished state
    // does not show early.
    ApplyIconState(current);
    if (Progress) {
        Progress->Ease = Ease;
        Progress->Fill(current);
    }
    if (ProgressFillSound) ProgressFillSound->Play();
    if (Progress) co_await Progress->AnimateFillAndWait(completion, AnimatedFillDuration);
    // The end sound and haptic need a rise that reaches full; a bar that was already full stays
    // quiet.
    if (current < completion && Approximately(completion, 1.0f)) {
        if (ProgressEndSound) ProgressEndSound->Play();
        if (ProgressEndHaptic) ProgressEndHaptic->Play();
    }
    ApplyIconState(completion);
}

void ProgressionController::ApplyIconState(float p) {
    const bool full = Approximately(p, 1.0f);
    if (ItemImage) {
        const Color state = full ? TintEnabledItemColor : TintDisabledItemColor;
        // Multiplies the item's own colour by the state tint, so an item tint with alpha 1 drops
        // to 0.45 under the default disabled tint.
        ItemImage->color = Color(itemTint_.r * state.r, itemTint_.g * state.g, itemTint_.b * state.b, itemTint_.a * state.a);
        // Runs on any call with a full value, so a Refresh without animation shakes the icon too.
        if (full) DOShakeScale(ItemImage->transform(), ItemUnlockedWobbleDuration, Vec3(0.2f), 10, 0, true);
    }
    if (SparclesEffect) SparclesEffect->SetActive(full);
}

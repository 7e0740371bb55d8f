#pragma once
// How close the player is to the next item a level unlocks: that item's icon, a bar and a percentage.
// The customer screen shows it at once; the selfie card animates it from before to after the level.
#include "platform/core/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <vector>

class AnimatedCounter;
class HapticPlay;
class Level;
class ProgressBar;
class SoundPlay;
class UiImage;
struct ItemIcon;
struct Sprite;

class ProgressionController : public Behaviour {
public:
    float AnimatedFillDuration = 0.8f;
    ::Ease Ease = ::Ease::OutQuad;
    float ItemUnlockedWobbleDuration = 0.5f;
    ProgressBar* Progress = nullptr;
    UiImage* ItemImage = nullptr;
    GameObject* SparclesEffect = nullptr;
    AnimatedCounter* ProgressText = nullptr;
    SoundPlay* ProgressEndSound = nullptr;
    SoundPlay* ProgressFillSound = nullptr;
    HapticPlay* ProgressEndHaptic = nullptr;
    Color TintDisabledItemColor{1, 1, 1, 0.45f};
    Color TintEnabledItemColor = Color::White();
    // The picture of an item's icon (the scene gives the drawn icons).
    std::function<std::shared_ptr<Sprite>(const ItemIcon&)> IconSprite;

    void Awake() override;
    void Refresh(const std::vector<const Level*>& levels, int lastCompletedLevelIndex, bool animate);

    // The first level at or after the last completed one whose reward is not unlocked yet; -1 when none.
    static int FindNextLevelWithUnlocks(const std::vector<const Level*>& levels, int lastCompleted,
                                        const std::function<bool(const Level&)>& rewardUnlocked);
    // The nearest level at or before it, other than `next`, that carries a reward; -1 when none.
    static int FindPreviousLevelWithUnlocks(const std::vector<const Level*>& levels, int lastCompleted, int next);
    static float GetCompletionPercent(int x, int prev, int next);

private:
    Routine Fill(float current, float completion);
    void ApplyIconState(float p);
    Color itemTint_ = Color::White();
};

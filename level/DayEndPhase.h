#pragma once
// The close of a day, after its last level: the day-complete screen with the day's tips in the tip jar,
// which the player collects only by watching a rewarded advert ("TipJar"), or skips and loses. Days
// played without day screens, and every level but a day's last, pass it by.
#include <functional>

#include "level/LevelPhase.h"

class Button;
class GreyOutEffect;
class ISoundPlay;
class RewardScreenAnimation;
class SkipRVLoader;
class SpriteFlyier;
class TextGraphic;

class DayEndPhase : public LevelPhase {
public:
    static constexpr const char* TipJarPlacement = "TipJar";

    // Configuration.
    ::RewardScreenAnimation* RewardTips = nullptr;
    TextGraphic* MoneyText = nullptr;
    TextGraphic* DayCompleteText = nullptr;
    GreyOutEffect* WatchButtonUnavailable = nullptr;
    SpriteFlyier* MoneySpriteFlyer = nullptr;
    ::SkipRVLoader* SkipRVLoader = nullptr;
    Button* WatchButton = nullptr;  // scene wiring: bound to WatchRV
    Button* SkipButton = nullptr;   // scene wiring: under the skip text, bound to Skip
    ISoundPlay* SuccessRVSound = nullptr;
    ISoundPlay* MoneyCountingSound = nullptr;

    // Run-time state.
    int MoneyToAward = 0;
    bool ControlUsed = false;  // watch or skip has acted on this showing

    bool ShouldSkip(bool isRestart) override;
    Routine OnEnter() override;
    Routine OnExit() override;
    bool ShouldHandleAndroirBackButton() override { return false; }

    // The screen's controls.
    void WatchRV();
    void Skip();
    void OnNextLevel(int moneyToAward);

    Routine AwardPlayer(int moneyToAward);

protected:
    void Reset() override;
};

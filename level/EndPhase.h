#pragma once
// The end screen of a normal level: the shirt is put away, the mission is reported completed and the
// selfie card shows the photo, likes, scores and money. The player doubles the money with a rewarded
// advert ("DoubleCoinsReward"), goes on without it (an interstitial at "postLevel" first) or replays the
// level (an interstitial at "restartLevel"). Awarding stores the shirt in the album, pays the money,
// unlocks the level's reward item, flies the coins, shows the item reward screen and, after a tool-box
// level, the tool-box offer, then moves on. Each control acts once per showing of the card.
#include <functional>
#include <memory>

#include "level/LevelPhase.h"

class IDisplayableInventoryItem;
class ISoundPlay;
class RvSingleRewardScreen;
class Screenshot;
class SelfieFrame;
class SelfieTool;
class SingleRewardScreen;
class SpriteFlyier;
class Texture2D;
class TextGraphic;

class EndPhase : public LevelPhase {
public:
    static constexpr const char* DoubleCoinsPlacement = "DoubleCoinsReward";
    static constexpr const char* PostLevelPlacement = "postLevel";
    static constexpr const char* RestartLevelPlacement = "restartLevel";

    // Configuration.
    int RvMoneyModifier = 2;
    float RvMoneyWobbleDuration = 0.5f;
    ::SelfieTool* SelfieTool = nullptr;
    ::SelfieFrame* SelfieFrame = nullptr;
    GameObject* MoneyUI = nullptr;
    SpriteFlyier* MoneySpriteFlyer = nullptr;
    SingleRewardScreen* RewardScreen = nullptr;
    RvSingleRewardScreen* ToolBoxRewardScreen = nullptr;
    ISoundPlay* MoneyCountingSound = nullptr;
    ISoundPlay* MoneyParticlesSound = nullptr;
    Screenshot* WearScreenshot = nullptr;

    // Run-time state: a control has acted on this showing of the card (the others are ignored until the
    // card shows again).
    bool ControlUsed = false;

    Routine OnEnter() override;
    Routine OnExit() override;
    bool ShouldHandleAndroirBackButton() override { return false; }

    // The card's controls.
    void ShowRV();
    void SkipRV();
    void ReplayLevel();
    void OnNextLevel(int moneyToAward, bool rvModified);

    // The award in its order (album, money, reward item, coins, reward screen, tool-box offer), then
    // the next phase. Public for tests; the controls start it.
    Routine AwardPlayer(int moneyToAward, bool rvModified);
    void SavePhotoForAlbum();
    static void ReportToolUnlockedToAnalytics(const IDisplayableInventoryItem* item);
    static void ReportToolClaimedToAnalytics(const IDisplayableInventoryItem* item);

protected:
    void Reset() override;

private:
    // Takes the control for this showing; false when one has acted already.
    bool TakeControl();
    int SelfieMoney() const;
    Routine CountDoubledMoney(int moneyToAward);
};

#pragma once
// The end of a VIP level: she shows off her shirt, the player taps the gift box open, the VIP bonus is
// counted into the balance with flying coins and the shirt goes into the album as a VIP entry. Then the
// next level of the catalogue follows (never another VIP customer).
#include <functional>
#include <memory>

#include "level/LevelPhase.h"

class Animator;
class Button;
class GameplayBackground;
class HapticPlay;
class ISoundPlay;
class Screenshot;
class SelfieTool;
class SpriteFlyier;
class Texture2D;
class TextGraphic;

class VipRewardsPhase : public LevelPhase {
public:
    // Scene references.
    GameObject* VipRewardsUI = nullptr;
    GameObject* MoneyHolder = nullptr;  // the money display
    SpriteFlyier* MoneySpriteFlyer = nullptr;
    Animator* GiftBoxAnimator = nullptr;  // trigger "Open"
    GameplayBackground* Background = nullptr;
    TextGraphic* RewardText = nullptr;
    Screenshot* WearScreenshot = nullptr;
    ::SelfieTool* SelfieTool = nullptr;
    ISoundPlay* BoxOpeningSound = nullptr;
    ISoundPlay* SuccessSound = nullptr;
    ISoundPlay* MoneyCountingSound = nullptr;
    ISoundPlay* ShowVipDesignSound = nullptr;
    HapticPlay* BoxOpeningHaptic = nullptr;
    Button* GiftBoxButton = nullptr;  // scene wiring: the gift box, bound to ClaimVipReward

    // Run-time state: the gift box was opened on this showing (a second tap does nothing).
    bool ControlUsed = false;

    // Bound to the gift box.
    void ClaimVipReward();
    // The album entry, the amount, the box opening, the money and its coins, then the next level.
    Routine AwardPlayer(int moneyToAward);

    Routine OnEnter() override;
    Routine OnExit() override;
    bool ShouldHandleAndroirBackButton() override { return false; }

protected:
    void Reset() override;
};

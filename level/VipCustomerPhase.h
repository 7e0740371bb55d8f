#pragma once
// The VIP customer's arrival after a level that calls for her: the normal customer leaves, the VIP walks
// in against her own backdrop and offers a bonus for a shirt of her choosing. The player takes the job by
// watching a rewarded advert ("Vip") or skips it, which abandons the VIP level and sets up the next one.
#include <string>

#include "level/NextCustomerPhase.h"
#include "platform/core/Math.h"

class Button;
class DayProgressBar;
class GameplayBackground;
class GreyOutEffect;
class InputBlocker;
class ISoundPlay;
class SkipRVLoader;
class UiText;

class VipCustomerPhase : public NextCustomerPhase {
public:
    static constexpr const char* VipPlacement = "Vip";

    // Scene references.
    GameObject* GameplayUI = nullptr;
    GameObject* MoneyHolder = nullptr;  // the money display
    GameObject* VipUI = nullptr;
    GreyOutEffect* StartButtonUnavailable = nullptr;  // on while no rewarded advert is ready
    UiText* StartVipTextBonus = nullptr;
    Color TextBonusColor = Color::FromHex(0xFFC93C);
    ::InputBlocker* InputBlocker = nullptr;
    GameplayBackground* Background = nullptr;
    GameObject* GirlHolder = nullptr;
    ISoundPlay* VipEnterSound = nullptr;
    ::SkipRVLoader* SkipRVLoader = nullptr;
    GameObject* StartGameVIPHolder = nullptr;
    GameObject* VIPTitleHolder = nullptr;
    ::DayProgressBar* DayProgressBar = nullptr;
    Button* StartButton = nullptr;  // scene wiring: bound to StartServingVip
    Button* SkipButton = nullptr;   // scene wiring: under the skip text, bound to SkipVip

    // The controls of the VIP screen.
    void StartServingVip();
    void SkipVip();

    // "Bonus <color=#RRGGBB>$amount</color>" in the player's language.
    static std::string BonusText(Color color, int amount);

    Routine OnExit() override;
    bool DoesAndroidBackQuitGame() override { return true; }

protected:
    void Reset() override;
    Routine DoBeforeWalkOut() override;
    Routine DoAfterWalkIn() override;

public:
    // Run-time state: start or skip has acted on this showing (a second tap does nothing).
    bool ControlUsed = false;

private:
    // The screen's controls act only while this phase is the one in focus, and one of them once.
    bool IsServing() const;
};

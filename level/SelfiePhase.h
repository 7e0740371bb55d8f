#pragma once
// The payoff of a level: the customer puts on the finished shirt and steps into the photo booth, the
// level-end banner plays (and, on the configured level, the rate-us prompt shows); one tap takes the
// wear snapshot and the selfie together behind a white flash, and the level end follows. The tapping
// hand shows over her while the phase waits for the tap (at once the first time, later after a pause).
#include <functional>

#include "level/LevelPhase.h"
#include "platform/core/Math.h"

class Animator;
class GameplayBackground;
class HapticPlay;
class ISoundPlay;
class InputBlocker;
class Screenshot;
class SelfieTool;
class Transform;
class Tutorial;

class SelfiePhase : public LevelPhase {
public:
    // Configuration.
    GameplayBackground* Background = nullptr;
    ::SelfieTool* SelfieTool = nullptr;
    GameObject* EndLevelConfetti = nullptr;
    Screenshot* WearScreenshot = nullptr;
    GameObject* PhotoBoothGirlHolder = nullptr;
    Animator* LevelEndAnimator = nullptr;
    ::InputBlocker* InputBlocker = nullptr;
    ::HapticPlay* HapticPlay = nullptr;
    ::HapticPlay* BeforeAwesomeHaptic = nullptr;
    ISoundPlay* SoundPlay = nullptr;
    ::Tutorial* Tutorial = nullptr;
    // Where the tapping hand stands, from the middle of the hint layer (reference canvas units): on her.
    Vec2 HintPosition{0, -240};
    // The player's tap; unset: a release inside the safe area, not over the interface.
    std::function<bool()> TapReleased;

    // Run-time state.
    bool HasTriggeredEnd = false;

    Routine OnEnter() override;
    Routine OnExit() override;
    void Update() override;

protected:
    void Reset() override;

private:
    void SetBannerActive(bool active);
    void ShowHint();
    void HideHint();
    Routine TakePictures();
    Routine Wear();

    // Where the hints stood before the selfie moved them off the shirt, which she now wears.
    Transform* hintTarget_ = nullptr;
    bool hinting_ = false;
};

#pragma once
// The unfold: one tap unties every band at once; the shirt springs open with confetti (two bursts of
// sound and haptic) while the phase slides away with the untied bands, then the selfie follows.
#include <functional>

#include "level/LevelPhase.h"

class HapticPlay;
class ISoundPlay;
class Tutorial;
class Zoomable;

class UnfoldPhase : public LevelPhase {
public:
    // Configuration.
    ::Tutorial* Tutorial = nullptr;
    GameObject* EndLevelConfetti = nullptr;
    ::HapticPlay* HapticPlay = nullptr;
    ISoundPlay* UntyingSound = nullptr;
    ISoundPlay* UnwrapingSound = nullptr;
    ISoundPlay* ConfettiSound = nullptr;
    ::HapticPlay* ConfettiHaptic = nullptr;
    ISoundPlay* ConfettiSecondSound = nullptr;
    ::HapticPlay* ConfettiSecondHaptic = nullptr;
    float ConfettiSecondDelay = 0.35f;
    // The camera's framing of the open shirt, taken as it springs open (none: the phase's own stays).
    ::Zoomable* RevealZoomable = nullptr;
    float RevealZoomDuration = 0.6f;
    // The player's tap; unset: a release inside the safe area, not over the interface.
    std::function<bool()> TapReleased;

    // Run-time state.
    bool HasTriggeredEnd = false;

    Routine OnEnter() override;
    void Update() override;

protected:
    void Reset() override;

private:
    Routine Unfold();
    Routine Confetti();
};

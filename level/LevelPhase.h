#pragma once
// One phase of a level (customer, fold, bands, paint, ...). A phase waits off-screen to the right while
// inactive, slides into view when the controller chooses it, does its work, ends itself by calling
// LevelController::TriggerNextPhase once, and slides out to the left when the next phase comes in.
#include <functional>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class LevelController;
class Zoomable;

class LevelPhase : public Behaviour {
public:
    // Configuration.
    bool DontJump = false;                // entering does not make the shirt jump
    bool DontWobble = false;              // the jump lands without wobble, sound and haptic
    bool ShowIndicator = false;           // has a step in the phase progress strip
    bool InstantEnterTransition = false;  // the transition into this phase takes no time
    bool SkipWhenRestart = false;  // skipped on a restart while it stands before the first phase that runs
    std::function<void()> EnterSound;  // played when the phase starts to come into view; may be empty

    // Run-time state.
    bool HasEnteredPhase = false;
    ::LevelController* LevelController = nullptr;
    ::Zoomable* Zoomable = nullptr;  // the camera framing on this object, taken on creation (may be none)

    // Takes the Zoomable of its own object.
    void Awake() override;

    virtual Routine OnEnter();
    virtual Routine OnExit();
    virtual void OnSkip() {}
    virtual bool ShouldSkip(bool isRestart) { return isRestart && SkipWhenRestart; }
    virtual bool DoesAndroidBackQuitGame() { return false; }
    virtual bool ShouldHandleAndroirBackButton() { return true; }
    virtual void Enable();
    virtual void Disable();
    // The level screen's confirm and reset buttons while this phase is current: true when the phase took
    // the press (a reset the phase does not take restarts the level).
    virtual bool OnConfirmPressed() { return false; }
    virtual bool OnResetPressed() { return false; }

    // Whether the level controller has this phase on (the controller's GetCurrentPhase() is this).
    bool IsCurrent() const;

    void SetLevelController(::LevelController* levelController);
    // Back to the start of a level: at +distance on X, not entered, own state reset.
    void Reset(float distanceFromOutOfScreen);
    // Slides to X = 0 (and reframes the camera) over the duration.
    Routine MoveToFocus(float appearDuration);
    // Slides to X = -distance over the duration.
    Routine MoveOutOfFocus(float disappearDuration, float distanceFromOutOfScreen);

protected:
    virtual void OnLevelControllerSet() {}
    virtual void Reset() = 0;
};

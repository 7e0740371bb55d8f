#pragma once
// The gesture hints: looping hand animations that show what a phase expects (fold, tie the bands, swipe
// down, swipe up). The first time a phase shows a hint it appears at once; on every later play of that
// phase it waits TutorialDelay and fades in, so a player who knows what to do is not disturbed. Which
// phases have shown a hint is stored under the name of the phase's object.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class Animator;
class CanvasGroup;
class RectTransform;

class Tutorial : public Behaviour {
public:
    // Configuration.
    float TutorialDelay = 4.0f;
    float TutorialFadeTime = 0.4f;
    CanvasGroup* TutorialCanvasGroup = nullptr;  // the hint layer's opacity
    Animator* FoldAnimator = nullptr;
    Animator* RubberBandsAnimator = nullptr;
    Animator* SwipeDownAnimator = nullptr;
    Animator* SwipeUpAnimator = nullptr;
    // Where the hints stand: over this object as the main camera sees it (none: where they were built).
    Transform* Target = nullptr;
    RectTransform* HintsRoot = nullptr;  // moved over Target every frame

    // The hint layer on a canvas of its own (above the level screen, below popups), its four hand
    // animations made in code.
    static Tutorial* Create(Transform* parent = nullptr);

    void Awake() override;
    void LateUpdate() override;

    void ShowFold(const Behaviour* levelPhase) { ShowTutorial(levelPhase, FoldAnimator); }
    void HideFold() { Hide(FoldAnimator); }
    void ShowRubberBands(const Behaviour* levelPhase) { ShowTutorial(levelPhase, RubberBandsAnimator); }
    void HideRubberBands() { Hide(RubberBandsAnimator); }
    void ShowSwipeDownTutorial(const Behaviour* levelPhase) { ShowTutorial(levelPhase, SwipeDownAnimator); }
    void HideSwipeDownTutorial() { Hide(SwipeDownAnimator); }
    void ShowSwipeUpTutorial(const Behaviour* levelPhase) { ShowTutorial(levelPhase, SwipeUpAnimator); }
    void HideSwipeUpTutorial() { Hide(SwipeUpAnimator); }
    void ShowTutorial(const Behaviour* levelPhase, Animator* tutorialAnimator);

    // True when the phase's object has shown a hint before; the first question marks it as shown.
    bool HasTutorialBeenShown(const Behaviour* levelPhase);

private:
    static void ShowStep(Animator* animator);
    void Hide(Animator* animator);
    Routine ShowDelayed(Animator* animator);
};

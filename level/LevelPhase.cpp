/*
 * Holds the motion and default steps that phases share: Reset parks a phase at +distance,
 * MoveToFocus brings it to X = 0 and MoveOutOfFocus takes it on to -distance.
 */
#include "level/LevelPhase.h"

#include "level/LevelController.h"
#include "level/PhaseMotion.h"
#include "shirt/camera/Zoomable.h"

void LevelPhase::Awake() {
    Zoomable = GetComponent<::Zoomable>();
}

// The bounds are tested first because GetCurrentPhase throws outside the list; between a reset and
// the first transition the answer is false.
bool LevelPhase::IsCurrent() const {
    return LevelController && LevelController->CurrentPhaseIndex >= 0 &&
           static_cast<size_t>(LevelController->CurrentPhaseIndex) < LevelController->CurrentLevelPhases.size() &&
           LevelController->GetCurrentPhase() == this;
}

Routine LevelPhase::OnEnter() {
    co_await NextFrame{};
}

Routine LevelPhase::OnExit() {
    co_await NextFrame{};
}

void LevelPhase::Enable() {
    gameObject()->SetActive(true);
}

void LevelPhase::Disable() {
    gameObject()->SetActive(false);
}

void LevelPhase::SetLevelController(::LevelController* levelController) {
    LevelController = levelController;
    // Called after the pointer is stored, so an override can already use LevelController.
    OnLevelControllerSet();
}

void LevelPhase::Reset(float distanceFromOutOfScreen) {
    Vec3 p = transform()->position();
    transform()->SetPosition({distanceFromOutOfScreen, p.y, p.z});
    HasEnteredPhase = false;
    // The phase's own reset runs last, with position and flag already back at the start.
    Reset();
}

Routine LevelPhase::MoveToFocus(float appearDuration) {
    Sequence sequence = Tweens::Sequence();
    sequence.Append(DOMoveX(transform(), 0.0f, appearDuration));
    if (Zoomable) sequence.Join(Zoomable->Zoom(appearDuration));
    co_await PhaseMotion::Play(sequence, appearDuration);
}

Routine LevelPhase::MoveOutOfFocus(float disappearDuration, float distanceFromOutOfScreen) {
    co_await PhaseMotion::Play(DOMoveX(transform(), -distanceFromOutOfScreen, disappearDuration),
                               disappearDuration);
}

#include "level/LevelPhaseIndicator.h"

void LevelPhaseIndicator::SetCurrent() {
    if (CurrentPhaseIndicatorImage) CurrentPhaseIndicatorImage->SetActive(true);
}

void LevelPhaseIndicator::SetCompleted() {
    IsCompleted = true;
    if (ShowCompletedSprite) ShowCompletedSprite();
    HideCurrentPhaseIndicator();
}

void LevelPhaseIndicator::HideCurrentPhaseIndicator() {
    if (CurrentPhaseIndicatorImage) CurrentPhaseIndicatorImage->SetActive(false);
}

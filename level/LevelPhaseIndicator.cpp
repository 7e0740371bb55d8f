/*
 * Switches one step between current and completed by toggling its marker and swapping its sprite.
 */
#include "level/LevelPhaseIndicator.h"

#include "platform/ui/UiImage.h"

void LevelPhaseIndicator::SetCurrent() {
    if (CurrentPhaseIndicatorImage) CurrentPhaseIndicatorImage->SetActive(true);
}

void LevelPhaseIndicator::SetCompleted() {
    IsCompleted = true;
    if (IndicatorBackgroundImage && CompletedPhaseSprite)
        IndicatorBackgroundImage->sprite = CompletedPhaseSprite;
    // A completed step is no longer current: IsCurrent turns false here.
    HideCurrentPhaseIndicator();
}

void LevelPhaseIndicator::HideCurrentPhaseIndicator() {
    if (CurrentPhaseIndicatorImage) CurrentPhaseIndicatorImage->SetActive(false);
}

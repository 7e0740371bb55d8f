/*
 * Loops a grow and a shrink tween of Duration each, resetting the scale on enable because
 * disabling can stop it mid-pulse.
 */
#include "ui/Breathe.h"

void Breathe::OnEnable() {
    transform()->localScale = Vec3(1.0f);
    sequence_ = Tweens::Sequence();
    sequence_.Append(DOScale(transform(), MaxScale, Duration).SetEase(Ease::OutQuad));
    sequence_.Append(DOScale(transform(), Vec3(1.0f), Duration).SetEase(Ease::InQuad));
    sequence_.SetLoops(-1, LoopType::Restart);
}

void Breathe::OnDisable() {
    sequence_.Kill(false);
    sequence_ = Sequence();
}

#include "level/PhaseMotion.h"

namespace {
// Kills the tween when the routine waiting for it is stopped first (a level set up in the middle of a
// transition), so that nothing keeps moving the phase, the camera or the shirt afterwards.
struct KillOnStop {
    Tween tween;
    ~KillOnStop() { tween.Kill(); }
};
}  // namespace

Routine PhaseMotion::Play(Tween tween, float duration) {
    if (duration <= 0) {
        tween.Complete();
        co_return;
    }
    KillOnStop guard{tween};
    co_await WaitForTween(tween);
}

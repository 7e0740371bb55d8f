#include "level/PhaseMotion.h"

Routine PhaseMotion::Play(Tween tween, float duration) {
    if (duration <= 0) {
        tween.Complete();
        co_return;
    }
    co_await WaitForTween(tween);
}

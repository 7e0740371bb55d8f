/*
 * Runs the number tween and the scale shake side by side in one sequence and suspends the routine
 * until it finishes. Without a text, Count ends at once.
 */
#include "ui/AnimatedCounter.h"

#include "common/TweenExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Tween.h"
#include "platform/ui/TextGraphic.h"

void AnimatedCounter::Awake() {
    Text = GetComponent<TextGraphic>();
}

Routine AnimatedCounter::Count(int from, int to, float duration, ::Ease ease, std::string format) {
    if (!Text) co_return;
    Transform* t = Text->transform();
    // A new count replaces one still under way, from the scale that one started at.
    if (counting_.IsActive()) {
        // The scale must be restored before it is read again below; otherwise a mid-shake scale
        // would become the new resting scale.
        counting_.Kill();
        t->localScale = restScale_;
    }
    const Vec3 scale = restScale_ = t->localScale;
    Sequence sequence = counting_ = Tweens::Sequence();
    sequence.Append(TweenExtensions::DOCount(Text, from, to, duration, format).SetEase(ease));
    sequence.Join(DOShakeScale(t, duration, Vec3(0.2f), 10, 0.0f, true).OnKill([t, scale] {
        t->localScale = scale;
    }));
    co_await WaitForTween(sequence);
}

void AnimatedCounter::Reset(const std::string& format) {
    if (Text) Text->text = Text::Format(format, 0);
}

#include "shirt/Fold.h"

#include "platform/animation/Animator.h"
#include "platform/core/Tween.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shirt/RubberBandsTool.h"

void Fold::Start() {
    SetFold(0);
    SetMeshCollider();
}

void Fold::SetFold(float percent) {
    progress_ = percent;
    if (Animator) Animator->SetFloat("Progress", percent);
}

float Fold::GetFold() const {
    return Animator ? Animator->GetFloat("Progress") : progress_;
}

Routine Fold::AnimateFold(float fillPercent, float animatedFillDuration) {
    Tween tween = Tweens::To([this] { return GetFold(); }, [this](float v) { SetFold(v); }, fillPercent,
                             animatedFillDuration)
                      .BindTo(this);
    co_await WaitForTween(tween);
}

void Fold::SetMeshCollider() {
    if (Renderer && MeshCollider) RubberBandsTool::BakeCollider(transform(), *Renderer, *MeshCollider);
}

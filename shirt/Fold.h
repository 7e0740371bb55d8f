#pragma once
// The fold of a shirt: the shirt animator's float "Progress", 0 flat .. 1 fully folded, and the collider
// that the dye tool's rays hit, baked from the folded shape.
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class Animator;
class MeshCollider;
class SkinnedMeshRenderer;

class Fold : public Behaviour {
public:
    ::Animator* Animator = nullptr;
    SkinnedMeshRenderer* Renderer = nullptr;
    ::MeshCollider* MeshCollider = nullptr;

    void Start() override;

    void SetFold(float percent);
    float GetFold() const;
    // Tweens the fold from where it is to `fillPercent` over the duration; ends with the tween.
    Routine AnimateFold(float fillPercent, float animatedFillDuration);
    // Bakes the current shape into the collider.
    void SetMeshCollider();

private:
    float progress_ = 0;  // without an animator
};

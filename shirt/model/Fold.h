#pragma once
// The fold of a shirt: the shirt animator's float "Progress" (0 flat .. 1 fully folded), which the cloth
// renderer bends the mesh by, and the collider the dye tool's pour rays hit, baked from the bent mesh.
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class Animator;
class MeshCollider;
class SkinnedMeshRenderer;

class Fold : public Behaviour {
public:
    Ref<::Animator> Animator;
    Ref<SkinnedMeshRenderer> Renderer;
    Ref<::MeshCollider> MeshCollider;

    // "Progress" := percent (callers pass 0..1).
    void SetFold(float percent);
    // The current "Progress" (0 without an animator).
    float GetFold() const;
    // Tweens the fold from GetFold() to fillPercent over the duration (default easing); ends with it.
    Routine AnimateFold(float fillPercent, float animatedFillDuration);
    // Bakes the mesh in its current pose into a new mesh for the collider, at unit world scale.
    void SetMeshCollider();
    // Bakes a skinned mesh in its current pose into a new mesh ("Baked <name>") for the collider, at unit
    // world scale (the collider applies the transform's scale again), leaving the scale as it was. Also
    // serves the rubber bands.
    static void BakeCollider(Transform* scaled, SkinnedMeshRenderer& renderer, ::MeshCollider& collider);

    // When first active: "Progress" := 0, then SetMeshCollider().
    void Awake() override;
};

/*
 * Drives the shirt animator's "Progress" value, at once or through a tween, and bakes the
 * renderer's current shape into the collider. The collider follows no fold by itself: it keeps its
 * last bake until SetMeshCollider runs again.
 */
#include "shirt/model/Fold.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Tween.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"

void Fold::Awake() {
    // The fold is zeroed before the bake, so the bake does not use an older "Progress".
    SetFold(0);
    SetMeshCollider();
}

void Fold::SetFold(float percent) {
    if (Animator) Animator->SetFloat("Progress", percent);
}

float Fold::GetFold() const {
    return Animator ? Animator->GetFloat("Progress") : 0.0f;
}

Routine Fold::AnimateFold(float fillPercent, float animatedFillDuration) {
    // The tween starts from GetFold, so a fold broken off halfway goes on from there.
    Tween tween = Tweens::To([this] { return GetFold(); }, [this](float v) { SetFold(v); }, fillPercent,
                             animatedFillDuration)
                      .BindTo(this);
    co_await WaitForTween(tween);
}

void Fold::SetMeshCollider() {
    if (Renderer && MeshCollider) BakeCollider(transform(), *Renderer, *MeshCollider);
}

void Fold::BakeCollider(Transform* scaled, SkinnedMeshRenderer& renderer, ::MeshCollider& collider) {
    const Vec3 local = scaled->localScale;
    const Vec3 world = scaled->lossyScale();
    // A zero world scale (a band squashed flat) keeps that axis as it is instead of dividing by zero.
    auto unit = [](float l, float w) { return w != 0 ? l / w : l; };
    // Local 2 under a parent of scale 3 has world scale 6; 2 / 6 makes the world scale 1 while
    // baking.
    scaled->localScale = Vec3(unit(local.x, world.x), unit(local.y, world.y), unit(local.z, world.z));
    auto baked = std::make_shared<Mesh>();
    renderer.BakeMesh(*baked);
    baked->name = "Baked " + baked->name;
    collider.SetSharedMesh(std::move(baked));
    scaled->localScale = local;
}

/*
 * Folds the shirt by setting the animator's Progress, which is also where the current value is
 * read back, and bakes the posed mesh for the collider on request, so the collider does not follow
 * later folding by itself.
 */
#include "shirt/Fold.h"

#include "platform/animation/Animator.h"
#include "platform/core/Tween.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"

void Fold::Awake() {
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
    Tween tween = Tweens::To([this] { return GetFold(); }, [this](float v) { SetFold(v); }, fillPercent,
                             animatedFillDuration)
                      .BindTo(this);
    co_await WaitForTween(tween);
}

void Fold::SetMeshCollider() {
    if (!Renderer || !MeshCollider) return;
    Transform* t = transform();
    const Vec3 local = t->localScale;
    const Vec3 world = t->lossyScale();
    auto safe = [](float l, float w) { return w != 0 ? l / w : l; };
    // Dividing by the world scale cancels the parents' scale for the bake: local 2 with world 6
    // becomes 1/3, a world scale of 1.
    t->localScale = Vec3(safe(local.x, world.x), safe(local.y, world.y), safe(local.z, world.z));
    auto baked = std::make_shared<Mesh>();
    Renderer->BakeMesh(*baked);
    baked->name = "Baked " + baked->name;
    MeshCollider->SetSharedMesh(std::move(baked));
    t->localScale = local;
}

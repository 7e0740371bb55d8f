/*
 * Bends the rest cloth into the pose the shirt's animator asks for. Awake, LateUpdate and BakeMesh
 * all go through Deform, which has UpdatePose turn the animator's state, "Progress" and the bound
 * track values into Pose, then runs the fold program over the rest vertices. The last pose and the
 * source mesh's version are remembered, so unchanged cloth is not bent again.
 */
#include "shirt/model/ShirtClothRenderer.h"

#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<AnimatorController> ShirtClothRenderer::BuildController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Progress", 0);
    c->AddTrigger("Tighten");
    c->AddBool("IsTighten", false);
    c->AddTrigger("Release");
    c->AddTrigger("Wobble");

    // This clip has no tracks: UpdatePose reads "Progress" directly for the fold.
    auto fold = std::make_shared<AnimationClip>("Fold", 1.0f);
    auto tighten = std::make_shared<AnimationClip>("Tighten", 0.45f);
    tighten->AddTrack("Squeeze", {{0, 0}, {0.28f, 1.12f}, {0.45f, 1.0f}});
    auto tightened = std::make_shared<AnimationClip>("Tightened", 1.0f, true);
    // Open in about half a second, then held open: the finished shirt is the moment the player worked
    // for, so the clip leaves it lying still for well over a second before anything moves on.
    auto release = std::make_shared<AnimationClip>("Release", 2.9f);
    release->AddTrack("Open", {{0, 0}, {0.55f, 0.93f}, {0.72f, 1.04f}, {0.9f, 1.0f}, {2.9f, 1.0f}});
    auto wobble = std::make_shared<AnimationClip>("Wobble", 0.5f);
    wobble->AddTrack("Wobble", {{0, 0}, {0.07f, 0.16f}, {0.17f, -0.1f}, {0.27f, 0.06f}, {0.37f, -0.03f}, {0.5f, 0}});

    c->AddState("Fold", fold).timeParameter = "Progress";
    c->AddState("Tighten", tighten);
    c->AddState("Tightened", tightened);
    c->AddState("Release", release);
    c->AddState("Wobble", wobble);
    c->AddState("TightWobble", wobble);
    using Cond = AnimatorCondition;
    for (const char* from : {"Fold", "Tighten", "Tightened", "Wobble", "TightWobble"})
        c->AddTransition(from, "Release").When("Release");
    c->AddTransition("Fold", "Tighten").When("Tighten");
    c->AddTransition("Wobble", "Tighten").When("Tighten");
    // "IsTighten" is looked at when the squeeze ends: still set, the cloth stays tight; cleared,
    // it goes back to the loose fold.
    c->AddTransition("Tighten", "Tightened").AfterExitTime(1).When("IsTighten");
    c->AddTransition("Tighten", "Fold").AfterExitTime(1).When("IsTighten", Cond::IfNot);
    c->AddTransition("Release", "Fold").AfterExitTime(1);
    c->AddTransition("Fold", "Wobble").When("Wobble");
    c->AddTransition("Wobble", "Fold").AfterExitTime(1);
    c->AddTransition("Tightened", "TightWobble").When("Wobble");
    c->AddTransition("TightWobble", "Tightened").AfterExitTime(1).When("IsTighten");
    c->AddTransition("TightWobble", "Fold").AfterExitTime(1).When("IsTighten", Cond::IfNot);
    c->AddTransition("Tightened", "Fold").When("IsTighten", Cond::IfNot);
    return c;
}

void ShirtClothRenderer::BindAnimator(::Animator* animator) {
    Animator = animator;
    if (!animator) return;
    // The callbacks keep a bare pointer to this renderer, so it must outlive their use by the
    // animator.
    animator->Bind("Squeeze", [this](float v) { squeezeTrack_ = v; });
    animator->Bind("Open", [this](float v) { openTrack_ = v; });
    animator->Bind("Wobble", [this](float v) { wobbleTrack_ = v; });
}

void ShirtClothRenderer::UpdatePose() {
    if (!Animator || !Animator->controller) return;
    const std::string& state = Animator->currentStateName();
    const float progress = std::clamp(Animator->GetFloat("Progress"), 0.0f, 1.0f);
    if (state == "Release") {
        const float open = openTrack_;
        // Goes from the fold held before the release to the present "Progress". From 1 to 0, an
        // open value of 0.93 gives 0.07; the overshoot of 1.04 gives -0.04, which is clamped to 0.
        Pose.Fold = std::clamp(releaseFold_ + (progress - releaseFold_) * open, 0.0f, 1.0f);
        Pose.Squeeze = std::max(0.0f, releaseSqueeze_ * (1 - open));
        Pose.Wobble = 0;
        return;
    }
    // The unfold sets "Progress" to 0 in the frame it asks for "Release": hold the pose until it opens.
    if (Animator->GetBool("Release")) return;
    const bool tight = state == "Tighten" || state == "Tightened" || state == "TightWobble";
    // Recorded in each update that gets this far, so when "Release" begins these fields hold the
    // last pose before it. The squeeze is kept likewise below.
    Pose.Fold = releaseFold_ = progress;
    if (state == "Tighten")
        Pose.Squeeze = squeezeTrack_;
    else
        Pose.Squeeze = tight ? 1.0f : 0.0f;
    Pose.Wobble = (state == "Wobble" || state == "TightWobble") ? wobbleTrack_ : 0;
    releaseSqueeze_ = Pose.Squeeze;
}

void ShirtClothRenderer::Deform() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    if (!sharedMesh) {
        // Emptying the mesh also makes the vertex counts differ, so when the same cloth returns
        // with an unchanged pose it is still rebuilt.
        mesh->Clear();
        return;
    }
    UpdatePose();
    // A shirt lying still costs nothing.
    if (deformedOnce_ && Pose.Fold == deformedPose_.Fold && Pose.Squeeze == deformedPose_.Squeeze &&
        Pose.Wobble == deformedPose_.Wobble && deformedFrom_ == sharedMesh->version() &&
        mesh->vertexCount() == sharedMesh->vertexCount())
        return;
    deformedOnce_ = true;
    deformedPose_ = Pose;
    deformedFrom_ = sharedMesh->version();
    // Bending moves vertices and nothing else, so triangles and UVs are copied over just when the
    // triangle counts differ.
    if (mesh->triangles().size() != sharedMesh->triangles().size()) {
        mesh->SetTriangles(sharedMesh->triangles());
        mesh->SetUVs(sharedMesh->uv());
        mesh->name = sharedMesh->name;
    }
    if (Program)
        Program->Deform(sharedMesh->vertices(), Pose, deformed_);
    else
        deformed_ = sharedMesh->vertices();
    mesh->SetVertices(deformed_);
    // The rest normals no longer fit once the cloth is bent.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
}

void ShirtClothRenderer::Awake() {
    Deform();
}

void ShirtClothRenderer::LateUpdate() {
    Deform();
}

void ShirtClothRenderer::BakeMesh(Mesh& out) {
    // Bends first, so a bake taken between frames has the "Progress" just set and not the shape of
    // the last LateUpdate.
    Deform();
    MeshRenderer::BakeMesh(out);
}

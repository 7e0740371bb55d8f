#pragma once
// The shirt's cloth: a skinned mesh renderer whose "bones" are the tie's fold program. Each frame (after
// the animators have run) it bends the rest cloth into the pose the shirt's animator gives, and BakeMesh
// gives that shape for the collider the dye is poured on.
//
// The shirt animator (ShirtClothRenderer::BuildController) has the float "Progress" (the fold), the
// triggers "Tighten", "Release" and "Wobble" and the bool "IsTighten". Its states: "Fold" (the default;
// its normalised time is "Progress"), "Tighten" (the squeeze of the bands), "Tightened", "Release" (the
// cloth springs open from wherever it was to the current "Progress"), "Wobble" and "TightWobble" (the
// squash of a landing, loose or tight).
#include "platform/render/SkinnedMeshRenderer.h"
#include "shirt/model/ShirtFold.h"

#include <memory>

class Animator;
class AnimatorController;

class ShirtClothRenderer : public SkinnedMeshRenderer {
public:
    std::shared_ptr<const ShirtFoldProgram> Program;
    // Drives Pose each frame when set; without it Pose stays as it is set.
    ::Animator* Animator = nullptr;
    ShirtPose Pose;

    static std::shared_ptr<AnimatorController> BuildController();
    // Connects the controller's tracks to this renderer (call once the animator has the controller).
    void BindAnimator(::Animator* animator);
    // Pose from the animator now, then bends the cloth.
    void Deform();

    void Awake() override;
    void LateUpdate() override;
    void BakeMesh(Mesh& out) override;

private:
    void UpdatePose();
    float squeezeTrack_ = 0, openTrack_ = 0, wobbleTrack_ = 0;
    float releaseFold_ = 0, releaseSqueeze_ = 0;  // where the cloth was when it began to open
    std::vector<Vec3> deformed_;
    bool deformedOnce_ = false;
    ShirtPose deformedPose_;
    uint64_t deformedFrom_ = 0;
};
